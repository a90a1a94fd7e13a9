// Replacing a file so that it is always whole on disk: the new contents are
// written beside it and renamed over it.
#pragma once

#include <filesystem>
#include <string_view>

namespace grv {

// Where a symbolic link leads, through up to 40 links; any other path as it
// is. A file that is a link is replaced where it leads, so the link stays.
std::filesystem::path linkTarget(std::filesystem::path file);

// Writes bytes as the file target (where it leads, when it is a link),
// keeping the old file's permissions. False when it could not be written;
// the old file, if any, is then left as it was.
bool replaceFileWhole(const std::filesystem::path& target, std::string_view bytes);

}  // namespace grv
