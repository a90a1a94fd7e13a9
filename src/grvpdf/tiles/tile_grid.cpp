/*
 * Works out how many sheets a page needs and which way the paper is turned, and names the pieces.
 * tileGrid first tries the page whole on one sheet, then compares a grid on upright paper with one
 * on turned paper.
 */
#include "grvpdf/tiles/tile_grid.h"

#include <algorithm>
#include <cmath>

namespace grv {
namespace {

TileGrid gridOn(double pageWidth, double pageHeight, double sheetWidth, double sheetHeight) {
  TileGrid grid;
  grid.sheetWidth = sheetWidth;
  grid.sheetHeight = sheetHeight;
  // On a sheet 612 by 792 a piece is 504 by 684: 108 go to margins and overlap in each direction.
  grid.pieceWidth = sheetWidth - 2 * kSheetMargin - kTileOverlap;
  grid.pieceHeight = sheetHeight - 2 * kSheetMargin - kTileOverlap;
  // A hair's breadth past a piece's edge (rounding in the PDF) needs no sheet.
  grid.columns = std::max(1, static_cast<int>(std::ceil(pageWidth / grid.pieceWidth - 1e-3)));
  grid.rows = std::max(1, static_cast<int>(std::ceil(pageHeight / grid.pieceHeight - 1e-3)));
  return grid;
}

}  // namespace

TileGrid tileGrid(double pageWidth, double pageHeight, const Paper& paper) {
  double shortSide = std::min(paper.width, paper.height), longSide = std::max(paper.width, paper.height);
  bool wide = pageWidth > pageHeight;
  double across = wide ? longSide : shortSide, down = wide ? shortSide : longSide;
  if (pageWidth * kWholePageShrink <= across && pageHeight * kWholePageShrink <= down) {
    TileGrid grid;
    grid.whole = true;
    grid.sheetWidth = across;
    grid.sheetHeight = down;
    grid.pieceWidth = pageWidth;
    grid.pieceHeight = pageHeight;
    return grid;
  }
  TileGrid upright = gridOn(pageWidth, pageHeight, shortSide, longSide);
  TileGrid turned = gridOn(pageWidth, pageHeight, longSide, shortSide);
  return turned.pieces() < upright.pieces() ? turned : upright;
}

std::string rowLetters(int row) {
  std::string letters;
  // Letters come from the last to the first, and as there is no zero digit, 1 is taken off each
  // time: row 27 starts at n = 28 and gives B, then n = 1 gives A, so "AB".
  for (int n = row + 1; n > 0; n = (n - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  return letters;
}

std::string pieceName(int row, int column) { return rowLetters(row) + std::to_string(column + 1); }

}  // namespace grv
