// A directory of its own for each test, and the files in it read back and
// written whole (the shared ones of the test support).
#pragma once

#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace grv::test {

using fixtures::readBytes;
using fixtures::readText;
using fixtures::ScratchDir;
using fixtures::writeBytes;
using fixtures::writeText;

}  // namespace grv::test
