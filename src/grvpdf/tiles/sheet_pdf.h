// The PDF of sheets a tiled run writes: every page larger than the paper as
// an overview and its pieces in reading order, blank ones left out; a page
// that fits on one sheet as it is; a page with nothing on it left out. The
// sheets go into an open file as they are drawn.
#pragma once

#include <string>

#include "grvpdf/base/cairo_handles.h"
#include "grvpdf/base/paper.h"
#include "grvpdf/base/progress_line.h"
#include "grvpdf/text/cairo_pdf_output.h"
#include "grvpdf/tiles/tile_sheets.h"

namespace grv {

struct TiledPdf {
  std::string error;  // for the user; empty when the tiles were written
  int pages = 0;  // of the pages cut
  int sheets = 0;  // written, overviews included
  int overviews = 0;
  int leftOut = 0;  // blank pieces
  int blankPages = 0;  // pages with nothing on them, left out
  int stopSignal = 0;  // the stop signal that ended the tiling, or 0
  bool outOfMemory = false;
  // Adds another part's counts (the sheets of a file's prints).
  TiledPdf& operator+=(const TiledPdf& other);
};

class SheetPdf {
 public:
  // The sheets go into the open file output, which stays the caller's;
  // the title is the document's and named on every overview.
  SheetPdf(int output, const Paper& paper, const std::string& title);
  ~SheetPdf();
  SheetPdf(const SheetPdf&) = delete;
  SheetPdf& operator=(const SheetPdf&) = delete;

  // A page's sheets (number: of the pages of the file, from 1; of
  // pageCount). With progress, its sheets are counted there ("page 2 of 3:
  // sheet 5 of 12", the overview the first). False when a stop signal came
  // (between two sheets) or cairo ran out of memory: the counts say which.
  bool addPage(SheetPage& page, int pageCount, ProgressLine* progress = nullptr);
  const TiledPdf& counts() const { return counts_; }
  // Ends the PDF: empty, or why it could not be written (a stopped run or
  // one without sheets says so too).
  std::string finish(const std::string& target);

 private:
  int output_;
  Paper paper_;
  TiledPdf counts_;
  int writeError_ = 0;
  CairoPdfOutput pdf_;
  CairoSurface surface_;
  std::unique_ptr<SheetWriter> writer_;
};

}  // namespace grv
