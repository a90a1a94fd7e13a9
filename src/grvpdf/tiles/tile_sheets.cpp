/*
 * Draws the sheets on a cairo PDF surface through one context. Each kind of sheet is framed by
 * startSheet and endSheet, which save and restore the context so that no clip or shift carries
 * over to the next sheet. The order within a sheet matters: headings, names and marks in the
 * margin are drawn in sheet coordinates first, then the context is moved or scaled for the page.
 * The page itself is drawn by its SheetPage, and inked is looked up at row * columns + column.
 */
#include "grvpdf/tiles/tile_sheets.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace grv {
namespace {

constexpr double kHalfOverlap = kTileOverlap / 2;
constexpr double kLabelSize = 14;  // a piece's own name
constexpr double kNoteSize = 8;  // its neighbours' names, the overview's heading
constexpr double kMarkGap = 3, kMarkLength = 12;  // cut marks: from the printing outwards
constexpr const char* kFace = "DejaVu Sans";

}  // namespace

SheetWriter::SheetWriter(cairo_surface_t* pdf, std::string title)
    : pdf_(pdf), cr_(cairo_create(pdf)), title_(std::move(title)) {}

// The size is set before anything is drawn, as cairo requires for it to apply to this sheet. The
// save is undone in endSheet, so the two go in pairs.
void SheetWriter::startSheet(double width, double height, const std::string& label) {
  cairo_pdf_surface_set_size(pdf_, width, height);
  if (!label.empty()) cairo_pdf_surface_set_page_label(pdf_, label.c_str());
  cairo_save(cr_.get());
}

void SheetWriter::endSheet() {
  cairo_restore(cr_.get());
  cairo_show_page(cr_.get());
}

// The page's drawing at the current origin and scale.
void SheetWriter::paintPage(SheetPage& page, const PageWindow* window) {
  cairo_save(cr_.get());
  // Keeps the drawing to the page: a window at the grid's edge reaches past it, and a recorded
  // page ignores the window altogether.
  cairo_rectangle(cr_.get(), 0, 0, page.width, page.height);
  cairo_clip(cr_.get());
  cairo_set_source_rgb(cr_.get(), 0, 0, 0);
  page.paint(cr_.get(), window);
  cairo_restore(cr_.get());
}

// An error stays in a cairo context once it is set, so a look after a sheet also covers what was
// drawn before it.
bool SheetWriter::outOfMemory() const { return cairo_status(cr_.get()) == CAIRO_STATUS_NO_MEMORY; }

void SheetWriter::text(const std::string& words, double x, double y, double size, bool bold) {
  cairo_select_font_face(cr_.get(), kFace, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_.get(), size);
  cairo_move_to(cr_.get(), x, y);
  cairo_show_text(cr_.get(), words.c_str());
}

// Centred on (x, y), turned by angle (radians), and no wider than widest
// where that is given.
void SheetWriter::centredText(const std::string& words, double x, double y, double size, double angle,
                              double widest) {
  cairo_save(cr_.get());
  cairo_translate(cr_.get(), x, y);
  cairo_rotate(cr_.get(), angle);
  cairo_select_font_face(cr_.get(), kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_.get(), size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr_.get(), words.c_str(), &extents);
  if (widest > 0 && extents.x_advance > widest) {
    size *= widest / extents.x_advance;
    cairo_set_font_size(cr_.get(), size);
    cairo_text_extents(cr_.get(), words.c_str(), &extents);
  }
  cairo_move_to(cr_.get(), -extents.x_advance / 2, size / 3);
  cairo_show_text(cr_.get(), words.c_str());
  cairo_restore(cr_.get());
}

void SheetWriter::wholePage(SheetPage& page, const TileGrid& grid) {
  startSheet(grid.sheetWidth, grid.sheetHeight, std::to_string(page.number));
  // Shrinks but never enlarges: 612 by 792 on a sheet 600 by 800 is drawn at 600 / 612, about
  // 0.98, and a smaller page at 1.
  double scale = std::min({1.0, grid.sheetWidth / page.width, grid.sheetHeight / page.height});
  cairo_translate(cr_.get(), (grid.sheetWidth - page.width * scale) / 2,
                  (grid.sheetHeight - page.height * scale) / 2);
  cairo_scale(cr_.get(), scale, scale);
  paintPage(page, nullptr);
  endSheet();
}

void SheetWriter::overview(SheetPage& page, const TileGrid& grid, const std::vector<bool>& inked) {
  // Upright or turned, whichever shows the grid larger.
  double across = grid.columns * grid.pieceWidth, down = grid.rows * grid.pieceHeight;
  // Two columns of 504 and one row of 684 are 1008 across and 684 down, so the overview lies wide
  // even when the pieces' sheets stand upright.
  double shortSide = std::min(grid.sheetWidth, grid.sheetHeight),
         longSide = std::max(grid.sheetWidth, grid.sheetHeight);
  double width = across > down ? longSide : shortSide, height = across > down ? shortSide : longSide;
  startSheet(width, height, "Overview " + std::to_string(page.number));
  int kept = static_cast<int>(std::count(inked.begin(), inked.end(), true));
  std::string heading = (title_.empty() ? "" : title_ + ", ") + "page " + std::to_string(page.number) + ": " +
                        std::to_string(kept) + " sheets, rows A to " + rowLetters(grid.rows - 1) +
                        ", columns 1 to " + std::to_string(grid.columns);
  if (kept < grid.pieces())
    heading += "; " + std::to_string(grid.pieces() - kept) + " blank ones left out (crossed)";
  cairo_set_source_rgb(cr_.get(), 0, 0, 0);
  centredText(heading, width / 2, kSheetMargin / 2, kNoteSize, 0, width - 2 * kSheetMargin);
  // For a grid of 2 by 2 pieces of 504 by 684 on a sheet 612 by 792, the smaller of 540 / 1008 and
  // 720 / 1368 is taken, about 0.53.
  double scale = std::min((width - 2 * kSheetMargin) / across, (height - 2 * kSheetMargin) / down);
  cairo_translate(cr_.get(), (width - across * scale) / 2, kSheetMargin);
  cairo_save(cr_.get());
  cairo_scale(cr_.get(), scale, scale);
  // The last row and column may reach past the page, so the drawing is clipped to the page and not
  // to the grid.
  cairo_rectangle(cr_.get(), 0, 0, page.width, page.height);
  cairo_clip(cr_.get());
  cairo_set_source_rgb(cr_.get(), 0, 0, 0);
  page.paintSmall(cr_.get(), scale);
  // Back to sheet points, so that the grid's line widths are not scaled with the page.
  cairo_restore(cr_.get());
  overviewGrid(grid, inked, scale);
  endSheet();
}

// The grid over the overview's page: every piece framed and named (where
// the name fits in it), the ones left out greyed and crossed; each in one
// go, however many pieces there are.
void SheetWriter::overviewGrid(const TileGrid& grid, const std::vector<bool>& inked, double scale) {
  double w = grid.pieceWidth * scale, h = grid.pieceHeight * scale;
  double nameSize = std::clamp(std::min(w, h) / 5, 2.0, 10.0);
  cairo_t* cr = cr_.get();
  // Lines thin enough that a grid of many small pieces still shows the page.
  cairo_set_line_width(cr, std::min(0.5, std::min(w, h) / 10));
  auto blank = [&](int row, int column) {
    return !inked[static_cast<std::size_t>(row * grid.columns + column)];
  };
  for (int row = 0; row < grid.rows; ++row)
    for (int column = 0; column < grid.columns; ++column)
      if (blank(row, column)) cairo_rectangle(cr, column * w, row * h, w, h);
  cairo_set_source_rgba(cr, 0.5, 0.5, 0.5, 0.35);
  // The fill empties the path, so the crosses that follow are stroked without the rectangles'
  // outlines.
  cairo_fill(cr);
  for (int row = 0; row < grid.rows; ++row)
    for (int column = 0; column < grid.columns; ++column) {
      if (!blank(row, column)) continue;
      double x = column * w, y = row * h;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + w, y + h);
      cairo_move_to(cr, x + w, y);
      cairo_line_to(cr, x, y + h);
    }
  cairo_set_source_rgb(cr, 0.45, 0.45, 0.45);
  cairo_stroke(cr);
  // Runs to rows inclusive: 3 rows take 4 lines, the last closing the grid.
  for (int row = 0; row <= grid.rows; ++row) {
    cairo_move_to(cr, 0, row * h);
    cairo_line_to(cr, grid.columns * w, row * h);
  }
  for (int column = 0; column <= grid.columns; ++column) {
    cairo_move_to(cr, column * w, 0);
    cairo_line_to(cr, column * w, grid.rows * h);
  }
  cairo_set_source_rgb(cr, 0.8, 0, 0);
  cairo_stroke(cr);
  // A name smaller than this is no name to read.
  constexpr double kSmallestPiece = 8;
  if (std::min(w, h) < kSmallestPiece) return;
  for (int row = 0; row < grid.rows; ++row)
    for (int column = 0; column < grid.columns; ++column)
      text(pieceName(row, column), column * w + nameSize / 3, row * h + nameSize * 1.1, nameSize, true);
}

void SheetWriter::piece(SheetPage& page, const TileGrid& grid, const std::vector<bool>& inked, int row,
                        int column) {
  std::string name = pieceName(row, column);
  startSheet(grid.sheetWidth, grid.sheetHeight, name);
  cairo_set_source_rgb(cr_.get(), 0, 0, 0);
  double baseline = kSheetMargin - kMarkGap - 2;
  // The name starts just right of the left cut mark: the mark stands at x 54, the name at 57, with
  // its baseline at 31, above the printing that begins at 36.
  text(name, kSheetMargin + kHalfOverlap + kMarkGap, baseline, kLabelSize, true);
  // Showing text leaves the current point at its end, so the page number follows the name, 8
  // points on, however long the name is.
  cairo_rel_move_to(cr_.get(), kNoteSize, 0);
  cairo_set_font_size(cr_.get(), kNoteSize);
  cairo_select_font_face(cr_.get(), kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_show_text(cr_.get(), ("page " + std::to_string(page.number)).c_str());
  // A side has marks wherever the grid goes on, even when the neighbour there is blank and left
  // out.
  cutMarks(grid, column > 0, column + 1 < grid.columns, row > 0, row + 1 < grid.rows);
  neighbourNames(grid, inked, row, column);
  // The piece and half the overlap round it.
  cairo_rectangle(cr_.get(), kSheetMargin, kSheetMargin, grid.pieceWidth + kTileOverlap,
                  grid.pieceHeight + kTileOverlap);
  // Set only now, since the marks and names above lie outside it.
  cairo_clip(cr_.get());
  // For row 1, column 2 with pieces 504 by 684, the shift is 54 - 1008 across and 54 - 684 down,
  // so the page's point (1008, 684) lands at (54, 54). The window is then 990 to 1530 across and
  // 666 to 1386 down.
  cairo_translate(cr_.get(), kSheetMargin + kHalfOverlap - column * grid.pieceWidth,
                  kSheetMargin + kHalfOverlap - row * grid.pieceHeight);
  PageWindow window{column * grid.pieceWidth - kHalfOverlap, row * grid.pieceHeight - kHalfOverlap,
                    (column + 1) * grid.pieceWidth + kHalfOverlap,
                    (row + 1) * grid.pieceHeight + kHalfOverlap};
  paintPage(page, &window);
  endSheet();
}

// Short lines in the margin that carry on the piece's edges where a
// neighbour joins it: cut along them and lay the sheet over its neighbour.
void SheetWriter::cutMarks(const TileGrid& grid, bool left, bool right, bool above, bool below) {
  // On a sheet 612 wide with pieces 504 wide, the edges are at 54 and 558. The marks in the right
  // margin run from 579 to 591, 3 points clear of the printing.
  double x0 = kSheetMargin + kHalfOverlap, x1 = x0 + grid.pieceWidth;
  double y0 = kSheetMargin + kHalfOverlap, y1 = y0 + grid.pieceHeight;
  double top = kSheetMargin - kMarkGap, bottom = grid.sheetHeight - kSheetMargin + kMarkGap;
  double leftEdge = kSheetMargin - kMarkGap, rightEdge = grid.sheetWidth - kSheetMargin + kMarkGap;
  cairo_set_line_width(cr_.get(), 0.5);
  for (auto [wanted, x] : {std::pair{left, x0}, std::pair{right, x1}}) {
    if (!wanted) continue;
    cairo_move_to(cr_.get(), x, top);
    cairo_line_to(cr_.get(), x, top - kMarkLength);
    cairo_move_to(cr_.get(), x, bottom);
    cairo_line_to(cr_.get(), x, bottom + kMarkLength);
  }
  for (auto [wanted, y] : {std::pair{above, y0}, std::pair{below, y1}}) {
    if (!wanted) continue;
    cairo_move_to(cr_.get(), leftEdge, y);
    cairo_line_to(cr_.get(), leftEdge - kMarkLength, y);
    cairo_move_to(cr_.get(), rightEdge, y);
    cairo_line_to(cr_.get(), rightEdge + kMarkLength, y);
  }
  cairo_stroke(cr_.get());
}

// The names of the pieces beside this one, in the margin on their side.
void SheetWriter::neighbourNames(const TileGrid& grid, const std::vector<bool>& inked, int row, int column) {
  double middleX = grid.sheetWidth / 2, middleY = grid.sheetHeight / 2;
  double nearTop = kSheetMargin / 2 + 4, nearBottom = grid.sheetHeight - kSheetMargin / 2;
  struct Side {
    int row, column;
    const char* where;
    double x, y, angle;
  };
  // Cairo's positive angles turn clockwise on the page, so the left name reads upwards and the
  // right one downwards.
  const double quarter = std::numbers::pi / 2;
  for (const Side& side :
       {Side{row - 1, column, "above: ", middleX, nearTop, 0},
        Side{row + 1, column, "below: ", middleX, nearBottom, 0},
        Side{row, column - 1, "left: ", kSheetMargin / 2, middleY, -quarter},
        Side{row, column + 1, "right: ", grid.sheetWidth - kSheetMargin / 2, middleY, quarter}}) {
    // Has to come before the lookup below, which could read outside inked for a side off the grid.
    if (side.row < 0 || side.column < 0 || side.row >= grid.rows || side.column >= grid.columns) continue;
    bool blank = !inked[static_cast<std::size_t>(side.row * grid.columns + side.column)];
    centredText(side.where + pieceName(side.row, side.column) + (blank ? " (blank, left out)" : ""), side.x,
                side.y, kNoteSize, side.angle);
  }
}

}  // namespace grv
