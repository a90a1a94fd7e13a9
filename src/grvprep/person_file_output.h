// Writing the person file without ever leaving a half-written one: the new
// file is written beside the old one under a temporary name and renamed over
// it only when complete.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace grv::prep {

// Empty on success, else what went wrong; the file at target is then as it was.
// A target that is a symbolic link has the file it leads to replaced. The
// temporary files of earlier runs that were killed are removed.
std::string replaceFileWhole(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes);

}  // namespace grv::prep
