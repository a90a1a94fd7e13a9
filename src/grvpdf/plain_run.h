// A run of grvpdf that makes the PDF itself, untiled: the printer file read
// and cut into its prints, each made into a PDF by its own kind (a text
// printer's by grvpdf itself, PostScript by Ghostscript), joined into one
// when there are several. The tiled run cuts such a PDF into sheets.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "grvpdf/grvpdf_options.h"

namespace grv {

// The exit status: 0 with the PDF written, 1 with a message on err and no
// PDF written (an older one left as it was). The DOSfont file (none when it
// was not found) is read only for PostScript prints. The options' tile
// sheets are not looked at.
int runPlainGrvpdf(const GrvpdfOptions& options, const std::optional<std::filesystem::path>& dosFontFile,
                   std::ostream& out, std::ostream& err, const std::string& ghostscript = "gs");

}  // namespace grv
