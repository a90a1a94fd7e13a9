/*
 * Ties a uniquely named temporary directory to an object's lifetime.
 */
#include "support/scratch_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace grv::fixtures {

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "grv-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern then holds the real name.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch directory");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  // With an error_code, a failed removal does not throw from the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace grv::fixtures
