// The sheets of a tiled PDF drawn on a cairo PDF surface: a page whole, the
// overview of a page cut into pieces, and one piece with its overlap, cut
// marks and names. The page is drawn by what it is: a page grvpdf read
// itself (its content, the piece a sheet shows) or a page of a finished PDF
// (poppler's drawing of it).
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "grvpdf/base/cairo_handles.h"
#include "grvpdf/text/page_drawing.h"
#include "grvpdf/tiles/tile_grid.h"

namespace grv {

// A page to put on sheets.
class SheetPage {
 public:
  int number = 0;  // from 1
  double width = 0, height = 0;  // points
  // Draws the page at the context's transformation (points on the page):
  // what the window shows, or all of it without one.
  virtual void paint(cairo_t* cr, const PageWindow* window) = 0;
  // The whole page drawn at that scale (the overview): as paint does, or,
  // where that would be finer than the scale shows, as a picture.
  virtual void paintSmall(cairo_t* cr, double) { paint(cr, nullptr); }
  // Whether anything shows on the page; and, for each piece of the grid in
  // reading order, whether anything shows in it.
  virtual bool hasInk() = 0;
  virtual std::vector<bool> inkedPieces(const TileGrid& grid) = 0;

 protected:
  ~SheetPage() = default;
};

// A page of a finished PDF, as drawn by poppler into a recording surface
// (pdf_tiles.h): the whole drawing is replayed for every sheet, and looked
// at drawn small for the ink.
struct RecordedPage final : SheetPage {
  CairoSurface drawing;
  void paint(cairo_t* cr, const PageWindow*) override {
    cairo_set_source_surface(cr, drawing.get(), 0, 0);
    cairo_paint(cr);
  }
  bool hasInk() override;
  std::vector<bool> inkedPieces(const TileGrid& grid) override;
  bool hasInkIn(double x, double y, double width, double height) const;
};

class SheetWriter {
 public:
  // pdf stays the caller's.
  SheetWriter(cairo_surface_t* pdf, std::string title);

  void wholePage(SheetPage& page, const TileGrid& grid);
  // inked: for each piece in reading order, whether it holds anything.
  void overview(SheetPage& page, const TileGrid& grid, const std::vector<bool>& inked);
  void piece(SheetPage& page, const TileGrid& grid, const std::vector<bool>& inked, int row, int column);
  // Whether cairo has run out of memory.
  bool outOfMemory() const;

 private:
  void startSheet(double width, double height, const std::string& label);
  void endSheet();
  void paintPage(SheetPage& page, const PageWindow* window);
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
