/*
 * Checks DosFiles::findFirstFile on real files in a scratch directory. One test looks names up in
 * mixed case and by wildcard and expects the capitalised name back; the other expects an error
 * code and an empty name for several kinds of miss.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "harness/scratch_dir.h"
#include "host/dos_files.h"

namespace grv::test {
namespace {
namespace fs = std::filesystem;

void touch(const ScratchDir& d, const std::string& name) { std::ofstream(d / name) << "x"; }

TEST(FindFirstFile, FindsCaseInsensitivelyAndGivesTheUpperCasedName) {
  ScratchDir d;
  touch(d, "INDIV2.GRV");
  touch(d, "name2.dat");
  DosFiles files(d.path());
  FoundFile f = files.findFirstFile("indiv2.grv");
  EXPECT_EQ(f.name, "INDIV2.GRV");
  EXPECT_EQ(f.error, 0);
  EXPECT_EQ(files.findFirstFile("NAME2.DAT").name, "NAME2.DAT");
  EXPECT_EQ(files.findFirstFile("*.dat").name, "NAME2.DAT");
  EXPECT_EQ(files.findFirstFile("indiv?.*").name, "INDIV2.GRV");
}

TEST(FindFirstFile, ErrorCodes) {
  ScratchDir d;
  touch(d, "a.txt");
  fs::create_directories(d.path() / "Sub");
  DosFiles files(d.path());
  struct Case {
    std::string pattern;
    int error;
  };
  // A plain name that is missing gives kDosFileNotFound, while a wildcard that matches nothing
  // gives kDosNoMoreFiles.
  const Case cases[] = {
      {"missing.grv", kDosFileNotFound},  {"nodir\\missing.grv", kDosPathNotFound},
      {"*.grv", kDosNoMoreFiles},         {std::string(80, 'a'), kPatternTooLong},
      {"sub", kDosFileNotFound},  // a directory is no normal file
      {"q:indiv2.grv", kDosPathNotFound},  // a drive without a directory holds nothing
  };
  for (const auto& c : cases) {
    FoundFile f = files.findFirstFile(c.pattern);
    EXPECT_EQ(f.error, c.error) << c.pattern;
    EXPECT_EQ(f.name, "") << c.pattern;
  }
  // At 79 characters the length check still passes and the name is merely missing; 80 gives
  // kPatternTooLong.
  EXPECT_EQ(files.findFirstFile(std::string(79, 'a')).error, kDosFileNotFound);
}

}  // namespace
}  // namespace grv::test
