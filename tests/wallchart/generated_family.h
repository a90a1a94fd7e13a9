// A generated family of a few thousand people, converted from PAF files by
// the converter, as the wall chart's larger tests use it.
#pragma once

#include <gtest/gtest.h>

#include "grvprep/grvprep_run.h"
#include "support/scratch_dir.h"
#include "synthetic_family.h"

namespace grv::test {

inline void writeGeneratedFamily(const std::filesystem::path& dir, int individuals, unsigned seed) {
  bench::syntheticFamily(individuals, seed).write(dir);
  ASSERT_EQ(prep::convertPafFiles({dir / "INDIV2.DAT", dir / "MARR2.DAT", dir / "INDIV2.GRV"}), "");
}

}  // namespace grv::test
