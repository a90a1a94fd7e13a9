// Writing PAF's files and the person file made from them into a family's
// folder so that grv never reads a person file with the name file of
// another import without saying so: every file is first written whole
// beside its old one; then the old person file is put aside, PAF's files
// are renamed over theirs one by one and the new person file comes last.
// A run stopped in between leaves no person file, which grv reports as
// missing, rather than one whose names are of another import.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "host/whole_file.h"

namespace grv::gedcom {

struct FileToWrite {
  std::filesystem::path target;
  std::vector<std::uint8_t> bytes;
};

// Empty on success, else a sentence saying what went wrong and exactly
// which files in dir were replaced. When a file cannot be written, or the
// first rename fails, every file is left as it was.
std::string replaceFamilyFiles(const std::vector<FileToWrite>& pafFiles, const FileToWrite& personFile,
                               const std::filesystem::path& dir, const FileCalls& calls = {});

}  // namespace grv::gedcom
