// A directory of its own for each test (the shared one of the test support),
// and reading a file there back whole.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "support/scratch_dir.h"

namespace grv::test {

using fixtures::ScratchDir;

inline std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace grv::test
