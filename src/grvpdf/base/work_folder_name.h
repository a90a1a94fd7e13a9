// grvpdf's private work folders are "grvpdf-PID-XXXXXX" (host/work_folder.h).
#pragma once

#include <string_view>

namespace grv {

inline constexpr std::string_view kWorkFolderName = "grvpdf";

}  // namespace grv
