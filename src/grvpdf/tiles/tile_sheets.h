// The sheets of a tiled PDF drawn on a cairo PDF surface: a page whole, the
// overview of a page cut into pieces, and one piece with its overlap, cut
// marks and names.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "grvpdf/base/cairo_handles.h"
#include "grvpdf/tiles/tile_grid.h"

namespace grv {

// A page of the PDF read, as drawn by poppler into a recording surface.
struct RecordedPage {
  int number = 0;  // from 1
  double width = 0, height = 0;
  CairoSurface drawing;
};

class SheetWriter {
 public:
  // pdf stays the caller's.
  SheetWriter(cairo_surface_t* pdf, std::string title);

  void wholePage(const RecordedPage& page, const TileGrid& grid);
  // inked: for each piece in reading order, whether it holds anything.
  void overview(const RecordedPage& page, const TileGrid& grid, const std::vector<bool>& inked);
  void piece(const RecordedPage& page, const TileGrid& grid, const std::vector<bool>& inked, int row,
             int column);

 private:
  void startSheet(double width, double height, const std::string& label);
  void endSheet();
  void paintPage(const RecordedPage& page);
  void cutMarks(const TileGrid& grid, bool left, bool right, bool above, bool below);
  void neighbourNames(const TileGrid& grid, const std::vector<bool>& inked, int row, int column);
  void overviewGrid(const TileGrid& grid, const std::vector<bool>& inked, double scale);
  void text(const std::string& words, double x, double y, double size, bool bold = false);
  void centredText(const std::string& words, double x, double y, double size, double angle = 0,
                   double widest = 0);

  cairo_surface_t* pdf_;
  CairoContext cr_;
  std::string title_;
};

}  // namespace grv
