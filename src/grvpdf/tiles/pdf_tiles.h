// A finished PDF cut into sheets of letter or A4 to tape together: every
// page larger than the paper becomes an overview sheet (the whole page with
// the grid of sheets over it) and then its pieces in reading order, each
// with its name ("B3"), its neighbours' names, an overlap and cut marks; a
// piece with nothing on it is left out. A page that fits goes on one sheet
// as it is. The pages are drawn, not pictured: lines stay lines and names
// stay text.
#pragma once

#include <filesystem>
#include <string>

#include "grvpdf/base/paper.h"
#include "grvpdf/base/progress_line.h"

namespace grv {

struct TiledPdf {
  std::string error;  // for the user; empty when the tiles were written
  int pages = 0;  // of the PDF read
  int sheets = 0;  // written, overviews included
  int overviews = 0;
  int leftOut = 0;  // blank pieces
  int blankPages = 0;  // pages with nothing on them, left out
  int stopSignal = 0;  // the stop signal that ended the tiling, or 0
};

// Writes the sheets to out, replacing it whole; a stop signal that comes
// meanwhile ends it at the next sheet, with out left as it was.
// With progress, the sheets of each page are counted on it ("page 2 of 3:
// sheet 5 of 12", the overview the first).
TiledPdf tilePdf(const std::filesystem::path& in, const std::filesystem::path& out, const Paper& paper,
                 ProgressLine* progress = nullptr);

}  // namespace grv
