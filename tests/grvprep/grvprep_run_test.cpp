// grvprep as the user meets it: the prompt, the two "not found" answers, the
// ways of naming the directory, the end of input, the size limit and the
// replacement of an earlier person file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "grvprep/grvprep_run.h"
#include "host/dos_files.h"
#include "host/whole_file.h"
#include "support/paf_builder.h"
#include "support/person_file.h"
#include "support/scratch_dir.h"

namespace grv::prep {
namespace {

namespace fs = std::filesystem;
using fixtures::PafBuilder;
using fixtures::ScratchDir;

// The prompt ends without a newline, because the answer is typed on the same line. The two
// refusals differ in spacing, two blanks before "Try" in one and a single blank in the other, and
// the tests compare them exactly.
const std::string kPrompt = "Enter path where PAF data files may be found (Ex: c:\\PAF\\DATA\\) ? ";
const std::string kNoIndividuals = "\nFile INDIV2.DAT not found.  Try again!\n\n";
const std::string kNoMarriages = "\nFile MARR2.DAT not found. Try again!\n\n";

// Both spouses are present and nobody marries twice, so the conversion adds no records: four
// individuals give four person records.
PafBuilder smallFamily() {
  PafBuilder paf;
  int h = paf.add({.surname = "Penrose", .given1 = "Amos", .sex = 'M'});
  int w = paf.add({.surname = "Quenby", .given1 = "Ida", .sex = 'F'});
  int a = paf.add({.surname = "Penrose", .given1 = "Ada", .sex = 'F'});
  int b = paf.add({.surname = "Penrose", .given1 = "Ben", .sex = 'M'});
  paf.marry({.husband = h, .wife = w, .children = {a, b}});
  return paf;
}

// Converts the family through the library in a directory of its own, which gives the bytes a run
// of grvprep must match. The check is an EXPECT because the ASSERT macros cannot be used in a
// function that returns a value.
std::vector<std::uint8_t> convertedBytes(PafBuilder paf) {
  ScratchDir elsewhere;
  paf.write(elsewhere.path());
  EXPECT_EQ(convertPafFiles({elsewhere / "INDIV2.DAT", elsewhere / "MARR2.DAT", elsewhere / "INDIV2.GRV"}),
            "");
  return fixtures::readBytes(elsewhere / "INDIV2.GRV");
}

// Directory iteration has no set order, so the names are sorted by byte value: a leading dot comes
// first, then capitals, then small letters. The expected lists must be written in that order.
// Names with a leading dot are included, so a forgotten temporary file shows up.
std::vector<std::string> entriesOf(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class GrvprepRunTest : public ::testing::Test {
 protected:
  // Runs grvprep with the answers typed one per line; P: is the scratch directory.
  int run(const std::string& typed, bool terminal = false) {
    // Both streams are emptied first, so a test that runs several cases sees just the output of
    // the latest one.
    std::istringstream in(typed);
    out.str("");
    err.str("");
    // P is the one drive letter that is mapped; for other letters the lookup gives no directory.
    DosFiles files(dir.path(), [this](char d) -> std::optional<std::string> {
      if (d == 'P') return dir.path().string();
      return std::nullopt;
    });
    return runGrvprep(in, out, err, files, terminal);
  }

  ScratchDir dir;
  std::ostringstream out, err;
};

TEST_F(GrvprepRunTest, AsksAgainUntilBothFilesAreFoundAndShowsNothingOnSuccess) {
  fs::create_directories(dir / "paf");
  fs::create_directories(dir / "empty");
  // An empty INDIV2.DAT counts as not found. The marriage file beside it has a byte in it, so the
  // refusal can only come from the individuals.
  fixtures::writeBytes(dir / "empty" / "INDIV2.DAT", {});
  fixtures::writeBytes(dir / "empty" / "MARR2.DAT", {1});
  fs::create_directories(dir / "halfway");
  // Here the individuals pass and the empty marriage file is refused, which shows that INDIV2.DAT
  // is checked first.
  fixtures::writeBytes(dir / "halfway" / "INDIV2.DAT", std::vector<std::uint8_t>(184, 0));
  fixtures::writeBytes(dir / "halfway" / "MARR2.DAT", {});
  smallFamily().write(dir / "paf");

  const std::string typed = "nowhere\n" + (dir / "empty").string() + "\n" + (dir / "halfway").string() +
                            "\n" + (dir / "paf").string() + "\n";
  EXPECT_EQ(run(typed), 0);
  // Four answers give four prompts. The last prompt is followed by nothing, since a successful run
  // prints no message.
  EXPECT_EQ(out.str(),
            kPrompt + kNoIndividuals + kPrompt + kNoIndividuals + kPrompt + kNoMarriages + kPrompt);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(fixtures::readBytes(dir / "paf" / "INDIV2.GRV"), convertedBytes(smallFamily()));
  EXPECT_FALSE(fs::exists(dir / "halfway" / "INDIV2.GRV"));
}

TEST_F(GrvprepRunTest, TheDirectoryMayBeNamedInEveryUsualWay) {
  fs::create_directories(dir / "Data" / "PAF");
  const std::string abs = (dir / "Data" / "PAF").string();
  // An absolute path of the host written with DOS separators must still lead to the same
  // directory.
  std::string backslashed = abs;
  std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
  // The answers cover a trailing separator, surrounding blanks with a carriage return, a relative
  // path in another case, and a drive letter with and without a separator after it. An empty
  // answer or a bare drive means the scratch directory itself.
  struct Case {
    std::string answer;
    fs::path where;
  } cases[] = {
      {abs, dir / "Data" / "PAF"},
      {abs + "/", dir / "Data" / "PAF"},
      {backslashed + "\\", dir / "Data" / "PAF"},
      {"  " + abs + " \r", dir / "Data" / "PAF"},
      {"data\\paf", dir / "Data" / "PAF"},  // relative, in any case
      {"P:\\DATA\\PAF\\", dir / "Data" / "PAF"},
      {"p:data/paf", dir / "Data" / "PAF"},
      {"", dir.path()},
      {"P:", dir.path()},
      {"P:\\", dir.path()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("answer \"" + c.answer + "\"");
    // The person files of earlier cases are removed, so the one found at the end of this case was
    // made by this case.
    fs::remove(dir / "INDIV2.GRV");
    fs::remove(dir / "Data" / "PAF" / "INDIV2.GRV");
    smallFamily().write(c.where);
    EXPECT_EQ(run(c.answer + "\n"), 0);
    EXPECT_EQ(out.str(), kPrompt);
    EXPECT_TRUE(fs::exists(c.where / "INDIV2.GRV"));
  }
}

TEST_F(GrvprepRunTest, FindsPafFilesAndAnEarlierPersonFileInAnyCase) {
  // This needs a file system that tells capitals from small letters, as does the listing below,
  // where a second INDIV2.GRV would show as an extra entry.
  smallFamily().write(dir.path(),
                      {.individuals = "indiv2.dat", .marriages = "Marr2.Dat", .names = "name2.dat"});
  fixtures::writeBytes(dir / "indiv2.grv", {1, 2, 3});
  EXPECT_EQ(run(dir.path().string() + "\n"), 0);
  EXPECT_EQ(out.str(), kPrompt);
  // The three old bytes are gone, but the file keeps the spelling it had.
  EXPECT_EQ(fixtures::readBytes(dir / "indiv2.grv"), convertedBytes(smallFamily()));
  EXPECT_EQ(entriesOf(dir.path()),
            (std::vector<std::string>{"Marr2.Dat", "indiv2.dat", "indiv2.grv", "name2.dat"}));
}

TEST_F(GrvprepRunTest, OfTwoSpellingsThePersonFileGrvOpensIsReplaced) {
  smallFamily().write(dir.path());
  fixtures::writeBytes(dir / "indiv2.grv", {1, 2, 3});
  fixtures::writeBytes(dir / "INDIV2.GRV", {4, 5, 6});
  // DosFiles decides which of the two spellings is opened, so it is asked before the run instead
  // of assuming one. The run must replace that same file, or GRV would go on reading the old data.
  auto opened = DosFiles(dir.path()).find("indiv2.grv");
  ASSERT_TRUE(opened);
  EXPECT_EQ(run(dir.path().string() + "\n"), 0);
  EXPECT_EQ(fixtures::readBytes(*opened), convertedBytes(smallFamily()));
}

TEST_F(GrvprepRunTest, ANewPersonFileIsNamedInCapitals) {
  smallFamily().write(dir.path(),
                      {.individuals = "indiv2.dat", .marriages = "marr2.dat", .names = "name2.dat"});
  // An empty answer stands for the current directory, here the scratch directory.
  EXPECT_EQ(run("\n"), 0);
  EXPECT_TRUE(fs::is_regular_file(dir / "INDIV2.GRV"));
  EXPECT_FALSE(fs::exists(dir / "indiv2.grv"));
}

TEST_F(GrvprepRunTest, TheEndOfInputEndsTheRunWithAMessage) {
  // The last two inputs differ only in the final newline: an answer cut off by the end of input
  // still counts as an answer.
  for (const std::string& typed : {std::string(""), std::string("nowhere\n"), std::string("nowhere")}) {
    SCOPED_TRACE("typed \"" + typed + "\"");
    EXPECT_EQ(run(typed), 1);
    // A refused answer adds its message and a second prompt, and the input ends at that prompt.
    // The newline after it closes the prompt's line.
    std::string answers = typed.empty() ? "" : kNoIndividuals + kPrompt;
    EXPECT_EQ(out.str(), kPrompt + answers + "\n");
    EXPECT_EQ(err.str(), typed.empty()
                             ? "grvprep: no directory given (end of input); nothing was written.\n"
                             : "grvprep: File INDIV2.DAT not found in nowhere (end of input); nothing "
                               "was written.\n");
  }
  EXPECT_TRUE(entriesOf(dir.path()).empty());
}

TEST_F(GrvprepRunTest, AtTheEndOfInputTheLastRefusalIsReported) {
  fs::create_directories(dir / "empty");
  fixtures::writeBytes(dir / "empty" / "INDIV2.DAT", {});
  fs::create_directories(dir / "half");
  fixtures::writeBytes(dir / "half" / "INDIV2.DAT", std::vector<std::uint8_t>(184, 0));
  // With several refusals the report names the latest one, so "half" then "empty" reports
  // INDIV2.DAT in empty, and the reverse order reports MARR2.DAT in half. A directory that exists
  // is shown with a closing backslash, unlike the missing "nowhere" in the test above.
  struct Case {
    std::string typed, report;
  } cases[] = {
      {"empty\n", "File INDIV2.DAT not found in empty\\"},
      {"half\nempty\n", "File INDIV2.DAT not found in empty\\"},
      {"empty\nhalf\n", "File MARR2.DAT not found in half\\"},
      {"\n", "File INDIV2.DAT not found in the current directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(run(c.typed), 1);
    EXPECT_EQ(err.str(), "grvprep: " + c.report + " (end of input); nothing was written.\n");
  }
}

TEST_F(GrvprepRunTest, ClearsTheScreenOnlyOnATerminal) {
  smallFamily().write(dir.path());
  EXPECT_EQ(run("\n", true), 0);
  // ESC[2J clears the screen and ESC[H moves the cursor to the top left corner, both before the
  // prompt.
  EXPECT_EQ(out.str(), "\x1b[2J\x1b[H" + kPrompt);
  EXPECT_EQ(run("\n", false), 0);
  EXPECT_EQ(out.str(), kPrompt);
}

TEST_F(GrvprepRunTest, RunningTwiceGivesTheSameBytes) {
  smallFamily().write(dir.path());
  ASSERT_EQ(run("\n"), 0);
  auto first = fixtures::readBytes(dir / "INDIV2.GRV");
  ASSERT_EQ(run("\n"), 0);
  EXPECT_EQ(fixtures::readBytes(dir / "INDIV2.GRV"), first);
  EXPECT_EQ(first.size(), 4u * kPersonRecordSize);
}

TEST_F(GrvprepRunTest, TooManyRecordsAreRefusedAndAnEarlierFileSurvives) {
  // Each empty marriage needs two placeholders. 32000 + 2 * 383 = 32766 fits, while 32000 + 2 *
  // 384 = 32768 is over 32767, the largest number a 16-bit signed link can hold. The last case is
  // over the limit with the individuals alone, so its message does not mention marriages.
  struct Case {
    int individuals;
    int emptyMarriages;  // neither husband nor wife: two added records each
    bool fits;
    std::string message;
  } cases[] = {
      {32000, 383, true, ""},
      {32000, 384, false,
       "grvprep: INDIV2.DAT holds 32000 individuals and MARR2.DAT calls for 768 added records: 32768 person "
       "records in all, more than the 32767 a person file can number. Nothing was written.\n"},
      {32768, 0, false,
       "grvprep: INDIV2.DAT holds 32768 individuals, more than the 32767 a person file can number. "
       "Nothing was written.\n"},
  };
  const std::vector<std::uint8_t> earlier = {'e', 'a', 'r', 'l', 'i', 'e', 'r'};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.individuals << " individuals, " << c.emptyMarriages
                                    << " empty marriages");
    PafBuilder paf;
    paf.addBlank(c.individuals);
    for (int m = 0; m < c.emptyMarriages; ++m) paf.marry({});
    paf.write(dir.path());
    // An earlier person file is put back for every case, so a refusal can be shown to leave its
    // bytes alone.
    fixtures::writeBytes(dir / "INDIV2.GRV", earlier);
    EXPECT_EQ(run("\n"), c.fits ? 0 : 1);
    EXPECT_EQ(err.str(), c.message);
    if (c.fits) {
      EXPECT_EQ(fs::file_size(dir / "INDIV2.GRV"), 32766u * kPersonRecordSize);
    } else {
      EXPECT_EQ(fixtures::readBytes(dir / "INDIV2.GRV"), earlier);
    }
    // The listing is checked after success and refusal alike: no temporary file may stay behind.
    EXPECT_EQ(entriesOf(dir.path()),
              (std::vector<std::string>{"INDIV2.DAT", "INDIV2.GRV", "MARR2.DAT", "NAME2.DAT"}));
  }
}

TEST_F(GrvprepRunTest, AMarriageFileBeyondPafsNumbersIsRefusedFromItsSize) {
  PafBuilder paf;
  paf.add({.given1 = "Ann"});
  paf.write(dir.path());
  // At 28 bytes a marriage, 100,000,000 bytes make 3571428 marriages, and the 16 bytes left over
  // are not counted.
  fs::resize_file(dir / "MARR2.DAT", 100'000'000);  // sparse: nothing to read
  EXPECT_EQ(run("\n"), 1);
  EXPECT_EQ(
      err.str(),
      "grvprep: MARR2.DAT holds 3571428 marriages, more than the 32767 PAF can number. Nothing was written.\n");
  EXPECT_FALSE(fs::exists(dir / "INDIV2.GRV"));
}

TEST_F(GrvprepRunTest, AFailedReplacementLeavesTheEarlierFileAsItWas) {
  // A name so long that no temporary name can be made beside it.
  const fs::path longName = dir / std::string(250, 'x');
  const std::vector<std::uint8_t> earlier = {1, 2, 3, 4};
  fixtures::writeBytes(longName, earlier);
  // File names are commonly limited to 255 bytes. A temporary name adds a leading dot and
  // ".new-PID-N", at least 9 characters, so 250 becomes 259 or more and the file cannot be
  // created.
  EXPECT_FALSE(replaceFileWhole(longName, std::string(105, '\x09')));
  EXPECT_EQ(fixtures::readBytes(longName), earlier);

  // A person file that is a directory cannot be replaced; nothing is left behind.
  smallFamily().write(dir.path());
  // The directory is not empty, so a rename cannot take its place. The failure therefore comes at
  // the very end, when the new contents are already written and have to be cleaned up.
  fs::create_directories(dir / "INDIV2.GRV" / "inside");
  EXPECT_EQ(run("\n"), 1);
  EXPECT_NE(err.str().find("The person file was not changed."), std::string::npos) << err.str();
  EXPECT_TRUE(fs::is_directory(dir / "INDIV2.GRV" / "inside"));
  EXPECT_EQ(entriesOf(dir.path()), (std::vector<std::string>{"INDIV2.DAT", "INDIV2.GRV", "MARR2.DAT",
                                                             "NAME2.DAT", longName.filename().string()}));
}

// The number of a process that has ended.
int endedProcess() {
  // The child leaves through _exit, which skips the exit handlers and stream buffers it inherited
  // from the test program. The parent then waits for it, because an ended child that is not waited
  // for still holds its process number and would look alive.
  pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return static_cast<int>(child);
}

TEST_F(GrvprepRunTest, TheLeftoversOfKilledRunsAreRemoved) {
  smallFamily().write(dir.path());
  // Temporary names have the form .TARGET.new-PID-N, and the process number tells whether the run
  // that made the file can still be using it.
  const std::string ended = ".INDIV2.GRV.new-" + std::to_string(endedProcess()) + "-3";
  const std::string running = ".INDIV2.GRV.new-1-0";  // init never ends
  // Of the four, only the first may go. The others belong to a live process, carry no process
  // number, or belong to another target file.
  for (const std::string& name :
       {ended, running, std::string(".INDIV2.GRV.new-x"), std::string(".OTHER.new-2-0")})
    fixtures::writeBytes(dir / name, {1, 2, 3});
  EXPECT_EQ(run("\n"), 0);
  EXPECT_EQ(entriesOf(dir.path()),
            (std::vector<std::string>{".INDIV2.GRV.new-1-0", ".INDIV2.GRV.new-x", ".OTHER.new-2-0",
                                      "INDIV2.DAT", "INDIV2.GRV", "MARR2.DAT", "NAME2.DAT"}));
}

TEST_F(GrvprepRunTest, APersonFileThatIsALinkHasItsTargetReplaced) {
  smallFamily().write(dir.path());
  fs::create_directories(dir / "kept");
  fixtures::writeBytes(dir / "kept" / "family.grv", {'o', 'l', 'd'});
  // The link's text is relative, so it is resolved from the directory that holds the link.
  fs::create_symlink("kept/family.grv", dir / "INDIV2.GRV");
  EXPECT_EQ(run("\n"), 0);
  // Renaming over INDIV2.GRV itself would have put a plain file in place of the link and left
  // family.grv with the old contents.
  EXPECT_TRUE(fs::is_symlink(dir / "INDIV2.GRV"));
  EXPECT_EQ(fixtures::readBytes(dir / "kept" / "family.grv"), convertedBytes(smallFamily()));
  // The temporary file must not be left in the target's directory either.
  EXPECT_EQ(entriesOf(dir / "kept"), (std::vector<std::string>{"family.grv"}));
}

TEST_F(GrvprepRunTest, LinksPlantedAtTemporaryNamesAreNeverWrittenThrough) {
  smallFamily().write(dir.path());
  fixtures::writeBytes(dir / "victim", {'m', 'i', 'n', 'e'});
  // runGrvprep runs inside the test process, so this is the number its temporary names carry.
  const std::string pid = std::to_string(::getpid());
  std::vector<std::string> planted;
  // Links occupy the names with counters 0 to 99. Their process is alive, so they are not removed
  // as leftovers, and the run has to find a name that is free.
  for (int n = 0; n < 100; ++n) planted.push_back(".INDIV2.GRV.new-" + pid + "-" + std::to_string(n));
  for (const std::string& name : planted) fs::create_symlink("victim", dir / name);
  EXPECT_EQ(run("\n"), 0);
  EXPECT_EQ(fixtures::readBytes(dir / "victim"), (std::vector<std::uint8_t>{'m', 'i', 'n', 'e'}));
  // Had a link been taken for the temporary file and renamed into place, the person file would now
  // be a link to victim.
  EXPECT_FALSE(fs::is_symlink(dir / "INDIV2.GRV"));
  EXPECT_EQ(fixtures::readBytes(dir / "INDIV2.GRV"), convertedBytes(smallFamily()));
  for (const std::string& name : planted) EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
}

TEST_F(GrvprepRunTest, AReplacedFileKeepsItsPermissions) {
  smallFamily().write(dir.path());
  fixtures::writeBytes(dir / "INDIV2.GRV", {});
  // Mode 0640 differs from the 0644 that a new file gets under the common umask of 022, so a file
  // made afresh without copying the mode would be noticed.
  fs::permissions(dir / "INDIV2.GRV", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(run("\n"), 0);
  EXPECT_EQ(fs::status(dir / "INDIV2.GRV").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The earlier file was empty, so the size shows that the contents were replaced while the mode
  // stayed.
  EXPECT_EQ(fs::file_size(dir / "INDIV2.GRV"), 4u * kPersonRecordSize);
}

}  // namespace
}  // namespace grv::prep
