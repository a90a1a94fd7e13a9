/*
 * Searches a real directory through the screen's DOS-style file lookup and checks the name or the
 * error code that comes back. Each test fills its own scratch directory first and then builds the
 * harness on it. A failed search gives an empty name together with its code.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "harness/harness.h"

namespace grv::test {
namespace {
namespace fs = std::filesystem;

// Owns a directory named after the test and the run's seed, and removes it when the test ends.
struct ScratchDir {
  ScratchDir() {
    path = fs::temp_directory_path() / ("grv-find-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run with the same name may have left.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~ScratchDir() { fs::remove_all(path); }
  void touch(const std::string& name) { std::ofstream(path / name) << "x"; }
  fs::path path;
};

TEST(FindFirstFile, FindsCaseInsensitivelyAndGivesTheUpperCasedName) {
  ScratchDir d;
  d.touch("INDIV2.GRV");
  d.touch("name2.dat");
  Harness h(d.path);
  FoundFile f = h.screen.findFirstFile(0, "indiv2.grv");
  EXPECT_EQ(f.name, "INDIV2.GRV");
  EXPECT_EQ(f.error, 0);
  EXPECT_EQ(h.screen.findFirstFile(0, "NAME2.DAT").name, "NAME2.DAT");
  EXPECT_EQ(h.screen.findFirstFile(0, "*.dat").name, "NAME2.DAT");
  EXPECT_EQ(h.screen.findFirstFile(0, "indiv?.*").name, "INDIV2.GRV");
}

TEST(FindFirstFile, ErrorCodes) {
  ScratchDir d;
  d.touch("a.txt");
  fs::create_directories(d.path / "Sub");
  Harness h(d.path);
  struct Case {
    std::string spec;
    int error;
  };
  // A pattern without a match reports a different code than a plain name that is missing.
  const Case cases[] = {
      {"missing.grv", kDosFileNotFound},
      {"nodir\\missing.grv", kDosPathNotFound},
      {"*.grv", kDosNoMoreFiles},
      {std::string(80, 'a'), kSpecTooLong},
      {"sub", kDosFileNotFound},  // a directory is no normal file
      {"q:indiv2.grv", kDosPathNotFound},  // a drive without a directory holds nothing
  };
  for (const auto& c : cases) {
    FoundFile f = h.screen.findFirstFile(0, c.spec);
    EXPECT_EQ(f.error, c.error) << c.spec;
    EXPECT_EQ(f.name, "") << c.spec;
  }
  // 79 characters are still searched for; 80 are refused as too long.
  EXPECT_EQ(h.screen.findFirstFile(0, std::string(79, 'a')).error, kDosFileNotFound);
}

}  // namespace
}  // namespace grv::test
