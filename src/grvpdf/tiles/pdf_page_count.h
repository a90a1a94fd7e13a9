// The pages a finished PDF has, read from its own page tree with poppler:
// what a run reports, whatever the PostScript that made it did (a quit
// before its showpage, a showpage of its own).
#pragma once

#include <filesystem>
#include <optional>

namespace grv {

// Nothing when the PDF cannot be read.
std::optional<int> pdfPageCount(const std::filesystem::path& pdf);

}  // namespace grv
