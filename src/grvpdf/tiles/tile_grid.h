// How a page is cut into sheets of paper to tape together: the grid of
// pieces, the side the paper is turned to, and the names of the pieces (row
// letter and column number, "B3").
#pragma once

#include <string>

#include "grvpdf/base/paper.h"

namespace grv {

// On every sheet: a margin round the printing for the cut marks and labels
// (and the edge a home printer cannot print on), and the overlap: each
// sheet shows half of it past its piece on every side, so that neighbours
// share that much of the page to line up and tape over.
inline constexpr double kSheetMargin = 36;
inline constexpr double kTileOverlap = 36;
// A page no larger than the paper (turned either way) by this factor is
// printed whole on one sheet, scaled down that little: a letter page on A4.
inline constexpr double kWholePageShrink = 0.97;

struct TileGrid {
  bool whole = false;  // the page goes on one sheet as it is
  double sheetWidth = 0, sheetHeight = 0;  // the paper as it is turned
  int rows = 1, columns = 1;
  double pieceWidth = 0, pieceHeight = 0;  // the piece of the page each sheet holds, overlap aside
  int pieces() const { return rows * columns; }
};

// The grid for a page of that size on the paper: turned the way that needs
// fewer sheets (upright when equal).
TileGrid tileGrid(double pageWidth, double pageHeight, const Paper& paper);

// "A" for row 0 ... "Z", then "AA", "AB", ...; and the piece's whole name.
std::string rowLetters(int row);
std::string pieceName(int row, int column);

}  // namespace grv
