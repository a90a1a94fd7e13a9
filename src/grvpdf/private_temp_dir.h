// A new empty folder in the system's temporary folder, removed with all it
// holds when it goes out of scope; path is empty when none could be made.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace grv {

struct PrivateTempDir {
  std::filesystem::path path;
  PrivateTempDir() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "grvpdf-XXXXXX").string();
    if (!ec && ::mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~PrivateTempDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  PrivateTempDir(const PrivateTempDir&) = delete;
  PrivateTempDir& operator=(const PrivateTempDir&) = delete;
};

}  // namespace grv
