// One run of grvpdf: the printer file read, laid out or passed on, and made
// into the PDF by Ghostscript.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "grvpdf/grvpdf_options.h"

namespace grv {

// Where the DOSfont file is: beside the program, or in ../share/grv.
std::optional<std::filesystem::path> findDosFont(const std::filesystem::path& programDir);

// The exit status: 0 with the PDF written, 1 with a message on err and no
// PDF written (an older one left as it was).
int runGrvpdf(const GrvpdfOptions& options, const std::filesystem::path& dosFontFile, std::ostream& out,
              std::ostream& err, const std::string& ghostscript = "gs");

}  // namespace grv
