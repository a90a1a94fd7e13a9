// The real ged2paf: its folder, its summary and messages, its exit status,
// and files that are replaced whole or not at all.
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "gedcom_fixture.h"
#include "grvprep/conversion.h"

namespace grv::gedcom::test {
namespace {

namespace fs = std::filesystem;

// Runs the built ged2paf through a shell and checks what a user would see: exit status, both
// output streams, the names in the output folder and the bytes of the files there. A test puts
// GEDCOM text into its scratch folder with writeGedcom, calls run, then compares. Each run
// replaces out and err, so they must be checked before the next one. Paths go into the command
// through quoted, in single quotes, so that blanks and shell characters in them stay literal.
std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

std::string textOf(const fs::path& file) {
  auto bytes = fixtures::readBytes(file);
  return std::string(bytes.begin(), bytes.end());
}

const char* const kFamily =
    "0 @I1@ INDI\n1 NAME Hans /Vik/\n1 SEX M\n1 FAMS @F1@\n1 BIRT\n2 DATE BET 1850 AND 1855\n"
    "0 @I2@ INDI\n1 NAME Eva /Lund/\n1 SEX F\n1 FAMS @F1@\n"
    "0 @I3@ INDI\n1 NAME Bo /Vik/\n1 FAMC @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I9@\n";

class Ged2pafProgram : public ::testing::Test {
 protected:
  // Runs ged2paf in the scratch folder; its output lands in out and err.
  int run(const std::string& args) {
    // The cd lets args use plain relative names and makes the default output folder land in the
    // scratch folder. The args are not quoted, so the shell splits them into words, and an empty
    // string passes no argument at all.
    std::string command = "cd " + quoted(dir.path()) + " && " + quoted(GED2PAF_PROGRAM) + " " + args + " >" +
                          quoted(dir / "out.txt") + " 2>" + quoted(dir / "err.txt");
    int status = std::system(command.c_str());
    out = textOf(dir / "out.txt");
    err = textOf(dir / "err.txt");
    // std::system returns a wait status, not an exit code; WEXITSTATUS has meaning only after a
    // normal exit. The -1 for anything else matches none of the statuses 0, 1 and 2 expected
    // below.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void writeGedcom(const std::string& name, const std::string& text) {
    fixtures::writeBytes(dir / name, bytesOf(text));
  }
  // Every entry of a folder, by name.
  std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // Directory order is unspecified, so the names are sorted. The order is by byte, capitals
    // before small letters: expected lists have "NAME2.DAT" before "grvtitle.txt".
    std::sort(names.begin(), names.end());
    return names;
  }

  // googletest builds a new fixture object for each test, so no test sees the files of another.
  fixtures::ScratchDir dir;
  std::string out, err;
};

TEST_F(Ged2pafProgram, WritesTheFourFilesIntoAFolderNamedAfterTheFile) {
  writeGedcom("vik.ged", gedcomFile(kFamily));
  ASSERT_EQ(run("vik.ged"), 0) << err;
  EXPECT_EQ(entries(dir / "vik"),
            (std::vector<std::string>{"INDIV2.DAT", "INDIV2.GRV", "MARR2.DAT", "NAME2.DAT", "grvtitle.txt"}));
  // The whole summary is compared, so an added or reworded line fails here. @I9@ is counted as a
  // missing record and not as a children link, which leaves 1 of the family's 2 CHIL lines.
  EXPECT_EQ(out,
            "vik.ged: GEDCOM 5.5.1, UTF-8\n"
            "       3  individuals\n"
            "       1  families\n"
            "       1  children links\n"
            "       3  person records\n"
            "Simplified or found in the file:\n"
            "       1  links to missing records\n"
            "       1  dates approximate (BET ... AND, FROM ... TO, INT ...), the first date kept\n"
            "Written to vik: INDIV2.DAT, MARR2.DAT, NAME2.DAT, INDIV2.GRV\n"
            "Title page names written to grvtitle.txt: the Vik family, no submitter in the file\n");
  EXPECT_EQ(err, "ged2paf: vik.ged:24: @I9@ names no individual\n");
  // The person file is the one grvprep makes from the PAF files beside it.
  const GedcomImport direct = importGedcom(bytesOf(gedcomFile(kFamily)));
  EXPECT_EQ(fixtures::readBytes(dir / "vik" / "INDIV2.GRV"), direct.personFile);
  // Converts the two PAF files as read back from disk, so the person file is checked along two
  // separate paths: the import in memory and grvprep's conversion.
  const paf::PafData paf(fixtures::readBytes(dir / "vik" / "INDIV2.DAT"),
                         fixtures::readBytes(dir / "vik" / "MARR2.DAT"));
  EXPECT_EQ(prep::convertPaf(paf).bytes(), direct.personFile);
}

TEST_F(Ged2pafProgram, VerboseListsEverySimplificationWithItsLine) {
  writeGedcom("vik.ged", gedcomFile(kFamily));
  ASSERT_EQ(run("--verbose vik.ged family"), 0) << err;
  // Only the first line of the output is compared, its line end included. Without any '\n', npos +
  // 1 wraps to 0 and the empty string fails the comparison.
  EXPECT_EQ(out.substr(0, out.find('\n') + 1), "vik.ged:12: \"BET 1850 AND 1855\" kept as its first date\n");
  EXPECT_TRUE(fs::exists(dir / "family" / "INDIV2.GRV"));
}

TEST_F(Ged2pafProgram, AnExistingFolderIsUsedAndItsOtherFilesKept) {
  writeGedcom("vik.ged", gedcomFile(kFamily));
  fs::create_directories(dir / "paf");
  fixtures::writeBytes(dir / "paf" / "notes.txt", bytesOf("mine"));
  // The small letters matter: the program has to find this file as its INDIV2.GRV whatever the
  // case, or the folder would end up with both names.
  fixtures::writeBytes(dir / "paf" / "indiv2.grv", bytesOf("old person file"));
  // Sets owner-only access, so that the check at the end shows the replacement taking over the old
  // file's permissions.
  fs::permissions(dir / "paf" / "indiv2.grv", fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(run("vik.ged paf"), 0) << err;
  // The old person file is replaced under its own name; nothing is left over.
  EXPECT_EQ(entries(dir / "paf"), (std::vector<std::string>{"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT",
                                                            "grvtitle.txt", "indiv2.grv", "notes.txt"}));
  EXPECT_EQ(textOf(dir / "paf" / "notes.txt"), "mine");
  EXPECT_EQ(fixtures::readBytes(dir / "paf" / "indiv2.grv").size(), 3u * kPersonRecordSize);
  EXPECT_EQ(fs::status(dir / "paf" / "indiv2.grv").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Ged2pafProgram, AFailedImportLeavesTheOldFilesAsTheyWere) {
  writeGedcom("vik.ged", gedcomFile(kFamily));
  ASSERT_EQ(run("vik.ged"), 0) << err;
  // Copies taken after a good run; the failed run below has to leave the same bytes.
  const auto before = fixtures::readBytes(dir / "vik" / "INDIV2.GRV");
  const auto names = fixtures::readBytes(dir / "vik" / "NAME2.DAT");
  std::string tooMany;
  for (int n = 1; n <= 32768; ++n) tooMany += "0 @I" + std::to_string(n) + "@ INDI\n";
  // The same file name is reused so that the second run aims at the same folder, vik, which
  // already holds the good files.
  writeGedcom("vik.ged", gedcomFile(tooMany));
  EXPECT_EQ(run("vik.ged"), 1);
  EXPECT_EQ(
      err,
      "ged2paf: vik.ged: the file holds 32768 individuals, more than the 32767 PAF's 16-bit record numbers "
      "can hold; nothing was written.\n");
  EXPECT_EQ(out, "");
  EXPECT_EQ(fixtures::readBytes(dir / "vik" / "INDIV2.GRV"), before);
  EXPECT_EQ(fixtures::readBytes(dir / "vik" / "NAME2.DAT"), names);
  // Four data files and the title file; a sixth entry would be a temporary file left behind by the
  // failed run.
  EXPECT_EQ(entries(dir / "vik").size(), 5u);
}

TEST_F(Ged2pafProgram, RefusalsHaveAMessageAndTheirExitStatus) {
  writeGedcom("empty.ged", "");
  writeGedcom("letter.ged", "Dear Ann,\nhere is the tree.\n");
  fs::create_directories(dir / "taken");
  writeGedcom("vik.ged", gedcomFile(kFamily));
  writeGedcom("file", "x");
  struct Case {
    const char* args;
    int status;
    std::string lastLine;
  };
  // Status 1 is for files or folders that cannot be used, 2 for a wrong command line: no file,
  // three names, an unknown option. "taken" is a folder given as input, "file" a plain file given
  // as the output folder.
  const Case cases[] = {
      {"empty.ged", 1, "ged2paf: empty.ged: the file is empty; nothing was written."},
      {"letter.ged", 1,
       "ged2paf: letter.ged: no individual found: this does not look like a GEDCOM file; nothing was written."},
      {"missing.ged", 1, "ged2paf: cannot open " + (dir / "missing.ged").string()},
      {"taken", 1, "ged2paf: taken is a folder, not a GEDCOM file"},
      {"vik.ged file", 1,
       "ged2paf: " + (dir / "file").string() +
           " exists and is not a folder; name another folder: ged2paf FILE DIR."},
      {"", 2, "2 for arguments it cannot use. See man ged2paf."},
      {"a b c", 2, "2 for arguments it cannot use. See man ged2paf."},
      {"--colour vik.ged", 2, "2 for arguments it cannot use. See man ged2paf."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(run(c.args), c.status);
    // Drops the final line end, then keeps what follows the last one left. For a message of a
    // single line rfind gives npos, and npos + 1 is 0, so the whole text is kept. The argument
    // errors are matched by their closing line alone.
    std::string last = err.substr(0, err.size() - 1);
    last = last.substr(last.rfind('\n') + 1);
    if (!c.lastLine.empty()) {
      EXPECT_EQ(last, c.lastLine);
    }
  }
  // A name that starts with a dash reaches the program as a file only after "--", which ends the
  // options.
  writeGedcom("-vik.ged", gedcomFile(kFamily));
  EXPECT_EQ(run("-- -vik.ged"), 0) << err;
  EXPECT_TRUE(fs::exists(dir / "-vik" / "INDIV2.GRV"));
  EXPECT_EQ(run("--help"), 0);
  EXPECT_EQ(out.substr(0, 68), "usage: ged2paf [--verbose] [--living private|hide] FAMILY.ged [DIR]\n");
}

TEST_F(Ged2pafProgram, ProblemsBeyondTwentyAreCountedUnlessVerbose) {
  std::string s;
  // Each person points to a family that has no record, so 30 people give 30 problems, and still
  // status 0.
  for (int n = 1; n <= 30; ++n)
    s += "0 @I" + std::to_string(n) + "@ INDI\n1 FAMC @F" + std::to_string(n) + "@\n";
  writeGedcom("odd.ged", gedcomFile(s));
  ASSERT_EQ(run("odd.ged"), 0);
  // Twenty problems and the line that counts the other 10.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 21);
  EXPECT_NE(err.find("ged2paf: 10 more problems; --verbose lists them all\n"), std::string::npos);
  ASSERT_EQ(run("--verbose odd.ged"), 0);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 30);
}

TEST_F(Ged2pafProgram, WritesTheTitleFileFromTheSubmitterAndKeepsAnExistingOne) {
  // The header is written out by hand because the submitter is named by a SUBM line inside HEAD,
  // which gedcomFile does not offer.
  const std::string withSubmitter = std::string("0 HEAD\n1 SOUR TEST\n1 SUBM @U1@\n1 GEDC\n2 VERS 5.5.1\n") +
                                    "1 CHAR UTF-8\n" + kFamily +
                                    "0 @U1@ SUBM\n1 NAME Kari Nordmann\n1 ADDR Storgata 1\n2 CONT 0150 Oslo\n"
                                    "1 EMAIL kari@example.no\n0 TRLR\n";
  writeGedcom("vik.ged", withSubmitter);
  ASSERT_EQ(run("vik.ged"), 0) << err;
  EXPECT_EQ(textOf(dir / "vik" / "grvtitle.txt"),
            "Vik\r\nKari Nordmann\r\nStorgata 1\r\n0150 Oslo\r\nkari@example.no\r\n");
  EXPECT_NE(out.find("Title page names written to grvtitle.txt: the Vik family, compiled by Kari Nordmann\n"),
            std::string::npos)
      << out;

  // The family's own names stay when the file is converted again.
  fixtures::writeBytes(dir / "vik" / "GRVTITLE.TXT", bytesOf("Vik of Bergen\r\nOla\r\n"));
  // With the small-letter file gone, only GRVTITLE.TXT is left, so the next run must recognise it
  // in capitals or write a second title file. The message still uses the small-letter name.
  fs::remove(dir / "vik" / "grvtitle.txt");
  ASSERT_EQ(run("vik.ged"), 0) << err;
  EXPECT_EQ(textOf(dir / "vik" / "GRVTITLE.TXT"), "Vik of Bergen\r\nOla\r\n");
  EXPECT_FALSE(fs::exists(dir / "vik" / "grvtitle.txt"));
  EXPECT_NE(out.find("The title page names in grvtitle.txt are kept as they were.\n"), std::string::npos)
      << out;

  // A name there that grv cannot use: said what grv will do, and left alone.
  fs::remove(dir / "vik" / "GRVTITLE.TXT");
  for (const char* kind : {"fifo", "folder", "dangling link", "device"}) {
    SCOPED_TRACE(kind);
    const fs::path place = dir / "vik" / "grvtitle.txt";
    // Removes what the previous pass left. remove_all deletes a symbolic link itself and not its
    // target, so /dev/null is untouched.
    fs::remove_all(place);
    const std::string what = kind;
    if (what == "fifo") {
      // Opening a fifo for reading waits for a writer, so a program that opened it without looking
      // at its type first would hang here.
      ASSERT_EQ(::mkfifo(place.c_str(), 0600), 0);
    }
    if (what == "folder") fs::create_directory(place);
    if (what == "dangling link") fs::create_symlink(dir / "nowhere", place);
    if (what == "device") fs::create_symlink("/dev/null", place);
    ASSERT_EQ(run("vik.ged"), 0) << err;
    EXPECT_NE(
        out.find("The title page names in grvtitle.txt cannot be used (it is not a plain file): grv shows "
                 "the usual names on the title page and says why; the file is kept as it is.\n"),
        std::string::npos)
        << out;
    // symlink_status looks at the link itself; fs::exists on the path would follow the dangling
    // link and report it missing.
    EXPECT_TRUE(fs::exists(fs::symlink_status(place)));
  }
}

}  // namespace
}  // namespace grv::gedcom::test
