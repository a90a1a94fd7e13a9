// A finished PDF (of a print only Ghostscript reads) cut into sheets of letter or A4 to tape together: every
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
#include "grvpdf/tiles/sheet_pdf.h"

namespace grv {

// Writes the sheets to out, replacing it whole; a stop signal that comes
// meanwhile ends it at the next sheet, with out left as it was.
// With progress, the sheets of each page are counted on it ("page 2 of 3:
// sheet 5 of 12", the overview the first).
TiledPdf tilePdf(const std::filesystem::path& in, const std::filesystem::path& out, const Paper& paper,
                 ProgressLine* progress = nullptr);
// The same into an open file, which stays the caller's (target: its name
// for the messages).
TiledPdf tilePdf(const std::filesystem::path& in, int output, const Paper& paper, ProgressLine* progress,
                 const std::string& target);

}  // namespace grv
