// Writing a set of files so that none is left half-written: every file is
// first written whole beside its old one, and only when all are complete
// are they renamed over the old ones.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace grv::gedcom {

struct FileToWrite {
  std::filesystem::path target;
  std::vector<std::uint8_t> bytes;
};

// Empty on success, else what went wrong; when a file cannot be written
// every target is left as it was.
std::string replaceFilesWhole(const std::vector<FileToWrite>& files);

}  // namespace grv::gedcom
