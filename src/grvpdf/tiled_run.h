// grvpdf --tile: the PDF made by the plain run in a private folder, then cut
// into sheets (pdf_tiles.h) that replace the target whole.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "grvpdf/grvpdf_options.h"

namespace grv {

int runTiledGrvpdf(const GrvpdfOptions& options, const std::optional<std::filesystem::path>& dosFontFile,
                   std::ostream& out, std::ostream& err, const std::string& ghostscript);

// The line a tiled run reports, e.g. "1 page on 15 sheets of letter (1
// overview; 6 blank pieces left out)".
struct TiledPdf;
std::string tilesSummary(const TiledPdf& tiled, const Paper& paper);

}  // namespace grv
