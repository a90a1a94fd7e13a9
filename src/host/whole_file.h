// Replacing a file so that it is always whole on disk: the new contents are
// written beside it and renamed over it.
#pragma once

#include <filesystem>
#include <string_view>

namespace grv {

// Writes bytes as the file target, keeping the old file's permissions. False
// when it could not be written; the old file, if any, is then left as it was.
bool replaceFileWhole(const std::filesystem::path& target, std::string_view bytes);

}  // namespace grv
