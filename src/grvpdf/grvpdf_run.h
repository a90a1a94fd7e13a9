// A run of grvpdf as its command line asks for it: the plain run, or with
// --tile the tiled run; and where the program finds the DOSfont file.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "grvpdf/grvpdf_options.h"

namespace grv {

// Where the DOSfont file is: beside the program, or in ../share/grv.
std::optional<std::filesystem::path> findDosFont(const std::filesystem::path& programDir);

// The exit status of the plain run (plain_run.h) or, with tile sheets in the
// options, of the tiled run (tiled_run.h).
int runGrvpdf(const GrvpdfOptions& options, const std::optional<std::filesystem::path>& dosFontFile,
              std::ostream& out, std::ostream& err, const std::string& ghostscript = "gs");

}  // namespace grv
