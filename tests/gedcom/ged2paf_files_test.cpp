// How ged2paf replaces the four files of a family's folder: a rename that
// fails at any step, or a run killed between two renames, never leaves a
// person file beside the name file of another import; the message says
// which files were replaced. Links to PAF files stay links, links planted
// at temporary names are never written through, the leftovers of killed
// runs go, and a stem of "." or ".." names no folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <regex>
#include <sstream>

#include "gedcom/ged2paf_run.h"
#include "gedcom/paf/file_set_output.h"
#include "gedcom_fixture.h"
#include "harness/session_fixture.h"

namespace grv::gedcom::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const char* const kOldFamily =
    "0 @I1@ INDI\n1 NAME Hans /Vik/\n1 SEX M\n1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Eva /Lund/\n1 SEX F\n1 FAMS @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 PLAC Springfield, Sangamon\n";
const char* const kNewFamily =
    "0 @I1@ INDI\n1 NAME Abraham /Lincoln/\n1 SEX M\n1 FAMS @F1@\n1 BIRT\n2 PLAC Hodgenville\n"
    "0 @I2@ INDI\n1 NAME Mary /Todd/\n1 SEX F\n1 FAMS @F1@\n"
    "0 @I3@ INDI\n1 NAME Robert /Lincoln/\n1 SEX M\n1 FAMC @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n";

const char* const kNames[] = {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT", "INDIV2.GRV"};

struct FamilyFiles {
  explicit FamilyFiles(const char* records) {
    const GedcomImport r = importGedcom(bytesOf(gedcomFile(records)));
    EXPECT_EQ(r.failure, "");
    bytes = {r.individualFile, r.marriageFile, r.nameFile, r.personFile};
  }
  std::vector<Bytes> bytes;  // in the order of kNames
};

std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Which import each of the four files holds: 'o' old, 'n' new, '-' none.
std::string importsIn(const fs::path& folder, const FamilyFiles& old, const FamilyFiles& fresh) {
  std::string out;
  for (std::size_t k = 0; k < 4; ++k) {
    const fs::path file = folder / kNames[k];
    if (!fs::exists(file)) {
      out += '-';
      continue;
    }
    const Bytes b = fixtures::readBytes(file);
    out += b == old.bytes[k] ? 'o' : b == fresh.bytes[k] ? 'n' : '?';
  }
  return out;
}

// A rename that fails once, at the count-th call, as for an immutable file
// (or at each of the calls counted, as in a folder that stops taking renames).
FileCalls renameFailingAt(std::vector<int> counts) {
  FileCalls calls;
  auto seen = std::make_shared<int>(0);
  calls.rename = [counts, seen](const char* from, const char* to) {
    if (std::find(counts.begin(), counts.end(), ++*seen) != counts.end()) {
      errno = EPERM;
      return -1;
    }
    return ::rename(from, to);
  };
  return calls;
}

class Ged2pafFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder);
    for (std::size_t k = 0; k < 4; ++k) fixtures::writeBytes(folder / kNames[k], old.bytes[k]);
  }
  std::string replace(const FileCalls& calls = {}) {
    return replaceFamilyFiles({{folder / kNames[0], fresh.bytes[0]},
                               {folder / kNames[1], fresh.bytes[1]},
                               {folder / kNames[2], fresh.bytes[2]}},
                              {folder / kNames[3], fresh.bytes[3]}, folder, calls);
  }
  std::string inWords(std::string message) const {
    return std::regex_replace(message, std::regex(folder.string()), "DIR");
  }
  // What grv shows on starting in a folder that holds these files.
  std::string grvStartsWith(const fs::path& from) {
    grv::test::SessionFixture f;
    for (const auto& e : fs::directory_iterator(from)) fs::copy(e.path(), f.dir / e.path().filename());
    f.h.keys.press(" ");
    f.run();
    std::string screen;
    for (int r = 1; r <= kScreenRows; ++r) screen += f.h.row(r) + "\n";
    return screen;
  }

  fixtures::ScratchDir dir;
  fs::path folder = dir / "family";
  FamilyFiles old{kOldFamily}, fresh{kNewFamily};
};

TEST_F(Ged2pafFiles, ARenameThatFailsLeavesNoMixedSetAndSaysWhatWasReplaced) {
  const std::string unchanged = "; the files in DIR were not changed";
  struct Case {
    int failingRename;  // 1 the old person file put aside, 2 to 4 PAF's files, 5 the new person file
    std::string message;
    std::string imports;
  } cases[] = {
      {1, "cannot replace DIR/INDIV2.GRV: Operation not permitted" + unchanged, "oooo"},
      {2, "cannot replace DIR/INDIV2.DAT: Operation not permitted" + unchanged, "oooo"},
      {3,
       "cannot replace DIR/MARR2.DAT: Operation not permitted; INDIV2.DAT was replaced, MARR2.DAT and NAME2.DAT "
       "were not, and INDIV2.GRV was removed so that grv shows no names of another import (in DIR); run ged2paf "
       "again",
       "noo-"},
      {4,
       "cannot replace DIR/NAME2.DAT: Operation not permitted; INDIV2.DAT and MARR2.DAT were replaced, NAME2.DAT "
       "was not, and INDIV2.GRV was removed so that grv shows no names of another import (in DIR); run ged2paf "
       "again",
       "nno-"},
      {5,
       "cannot replace DIR/INDIV2.GRV: Operation not permitted; INDIV2.DAT, MARR2.DAT and NAME2.DAT in DIR were "
       "replaced and the old INDIV2.GRV was removed; grvprep makes INDIV2.GRV from them",
       "nnn-"},
      {6, "", "nnnn"},  // no rename fails
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failingRename);
    SetUp();
    EXPECT_EQ(inWords(replace(renameFailingAt({c.failingRename}))), c.message);
    EXPECT_EQ(importsIn(folder, old, fresh), c.imports);
    // Nothing is left beside the four files.
    std::vector<std::string> expected;
    for (std::size_t k = 0; k < 4; ++k)
      if (c.imports[k] != '-') expected.push_back(kNames[k]);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(folder), expected);
  }
}

// The first of PAF's files cannot be replaced, and the old person file
// cannot be put back either: no PAF file changed, and the message says so.
TEST_F(Ged2pafFiles, APersonFileThatCannotBePutBackIsNamedAsSuch) {
  EXPECT_EQ(
      inWords(replace(renameFailingAt({2, 3}))),
      "cannot replace DIR/INDIV2.DAT: Operation not permitted; INDIV2.DAT, MARR2.DAT and NAME2.DAT were "
      "not replaced, but the old INDIV2.GRV could not be put back (in DIR); run ged2paf again");
  EXPECT_EQ(importsIn(folder, old, fresh), "ooo-");
}

TEST_F(Ged2pafFiles, ARunKilledBetweenTwoRenamesLeavesGrvSayingThePersonFileIsMissing) {
  const pid_t child = ::fork();
  if (child == 0) {
    FileCalls killedAtTheNameFile;
    auto seen = std::make_shared<int>(0);
    killedAtTheNameFile.rename = [seen](const char* from, const char* to) {
      if (++*seen == 4) ::_exit(9);
      return ::rename(from, to);
    };
    replace(killedAtTheNameFile);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
  EXPECT_EQ(importsIn(folder, old, fresh), "nno-");
  EXPECT_GT(entries(folder).size(), 3u);  // the killed run's own files are left

  // grv says the person file is missing rather than show the old names
  // with the new records.
  EXPECT_NE(grvStartsWith(folder).find("The file INDIV2.GRV cannot be found on disk"), std::string::npos);

  // The next import puts everything right and removes what the killed run left.
  EXPECT_EQ(replace(), "");
  EXPECT_EQ(importsIn(folder, old, fresh), "nnnn");
  EXPECT_EQ(entries(folder),
            (std::vector<std::string>{"INDIV2.DAT", "INDIV2.GRV", "MARR2.DAT", "NAME2.DAT"}));
}

class Ged2pafRun : public Ged2pafFiles {
 protected:
  int run(const std::vector<std::string>& args, const fs::path& where) {
    std::ostringstream out, err;
    int status = runGed2paf(args, out, err, where, CivilDay{2026, 1, 1});
    this->err = err.str();
    return status;
  }
  void writeNewGedcom(const fs::path& file) { fixtures::writeBytes(file, bytesOf(gedcomFile(kNewFamily))); }
  std::string err;
};

TEST_F(Ged2pafRun, LinksPlantedAtTemporaryNamesAreNeverWrittenThrough) {
  writeNewGedcom(dir / "family.ged");
  fixtures::writeBytes(dir / "victim", bytesOf("someone else's file"));
  const std::string pid = std::to_string(::getpid());
  std::vector<std::string> planted;
  for (const char* name : kNames) {
    planted.push_back("." + std::string(name) + ".ged2paf-" + pid);
    for (int n = 0; n < 10; ++n)
      planted.push_back("." + std::string(name) + ".new-" + pid + "-" + std::to_string(n));
  }
  for (const std::string& name : planted) fs::create_symlink("../victim", folder / name);
  ASSERT_EQ(run({"family.ged"}, dir.path()), 0) << err;
  EXPECT_EQ(fixtures::readBytes(dir / "victim"), bytesOf("someone else's file"));
  EXPECT_EQ(importsIn(folder, old, fresh), "nnnn");
  for (const char* name : kNames) EXPECT_FALSE(fs::is_symlink(folder / name)) << name;
  for (const std::string& name : planted) EXPECT_TRUE(fs::is_symlink(folder / name)) << name;
}

TEST_F(Ged2pafRun, PafFilesThatAreLinksStayLinksAndAreReplacedWhereTheyLead) {
  writeNewGedcom(dir / "family.ged");
  fs::create_directories(dir / "kept");
  for (const char* name : kNames) {
    fs::rename(folder / name, dir / "kept" / name);
    fs::create_symlink(fs::path("..") / "kept" / name, folder / name);
  }
  fs::permissions(dir / "kept" / "NAME2.DAT", fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(run({"family.ged"}, dir.path()), 0) << err;
  for (const char* name : kNames) EXPECT_TRUE(fs::is_symlink(folder / name)) << name;
  EXPECT_EQ(importsIn(dir / "kept", old, fresh), "nnnn");
  EXPECT_EQ(fs::status(dir / "kept" / "NAME2.DAT").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(entries(dir / "kept"),
            (std::vector<std::string>{"INDIV2.DAT", "INDIV2.GRV", "MARR2.DAT", "NAME2.DAT"}));
}

TEST_F(Ged2pafRun, TheLeftoversOfKilledRunsAreRemoved) {
  writeNewGedcom(dir / "family.ged");
  pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  for (const char* name : kNames) {
    const std::string hidden = "." + std::string(name);
    fixtures::writeBytes(folder / (hidden + ".new-" + std::to_string(ended) + "-0123456789abcdef"),
                         bytesOf("half"));
    fixtures::writeBytes(folder / (hidden + ".ged2paf-" + std::to_string(ended)),
                         bytesOf("half"));  // as before
  }
  ASSERT_EQ(run({"family.ged"}, dir.path()), 0) << err;
  // The four files and the family's title page names, nothing else.
  EXPECT_EQ(entries(folder),
            (std::vector<std::string>{"INDIV2.DAT", "INDIV2.GRV", "MARR2.DAT", "NAME2.DAT", "grvtitle.txt"}));
}

TEST_F(Ged2pafRun, AStemOfOneOrTwoDotsNamesNoFolder) {
  fs::create_directories(dir / "here");
  const std::vector<std::string> names = {"...ged", "..ged"};
  for (const std::string& name : names) writeNewGedcom(dir / "here" / name);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(run({name}, dir / "here"), 2);
    EXPECT_EQ(err, "ged2paf: the name " + name +
                       " gives no folder of its own to write into; name one: ged2paf FILE DIR\n");
  }
  EXPECT_EQ(entries(dir / "here"), names);
  EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"family", "here"}));
  // Named outright, the folder is the user's choice.
  EXPECT_EQ(run({"...ged", "out"}, dir / "here"), 0) << err;
  EXPECT_TRUE(fs::exists(dir / "here" / "out" / "INDIV2.GRV"));
}

}  // namespace
}  // namespace grv::gedcom::test
