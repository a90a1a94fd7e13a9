// A page grvpdf read itself put on sheets straight from its content: each
// sheet draws only the characters and box pieces within its part of the
// page, found from the page's rows, so that all the sheets of a page take
// about the work of drawing the page once; and a piece with nothing in it
// is known from the rows, without drawing anything.
#pragma once

#include <cstdint>
#include <vector>

#include "grvpdf/text/page_content.h"
#include "grvpdf/text/page_drawing.h"
#include "grvpdf/tiles/tile_sheets.h"

namespace grv {

class ContentSheetPage final : public SheetPage {
 public:
  // The page and the drawer stay the caller's.
  ContentSheetPage(const PageContent& page, PageDrawer& drawer);

  void paint(cairo_t* cr, const PageWindow* window) override;
  // Where the page's type would be smaller than a point, the page as a
  // picture of its ink: every cell's share of ink in the pixel it falls in,
  // which is how its drawing looks at that scale, for a fraction of the
  // work and of the file (a viewer draws it at once).
  void paintSmall(cairo_t* cr, double scale) override;
  bool hasInk() override { return !page_.blank(); }
  // A piece holds something when a character's cell reaches into it.
  std::vector<bool> inkedPieces(const TileGrid& grid) override;

 private:
  // The rows within a band of the page (a row of sheets), each with the
  // place of its first run that a sheet to the right may still show.
  struct BandRow {
    const CharacterRow* row;
    PageContent::RunReader::Place from;
  };
  void startBand(double top, double bottom);

  const PageContent& page_;
  PageDrawer& drawer_;
  double bandTop_ = 0, bandBottom_ = -1, lastLeft_ = 0;
  std::vector<BandRow> band_;
};

}  // namespace grv
