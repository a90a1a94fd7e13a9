/*
 * Checks how the display switches are read, then starts whole sessions in scratch folders to see
 * what appears up to the main screen or the end of the program. A test sets up the data files and
 * queues its keys before calling run, which returns true when the program ended and false when it
 * was left waiting with no key. Screens that a later window or the final clear would wipe are
 * copied by the beforeEachKey hook, where the number of keys already taken tells which wait it is.
 */
#include <gtest/gtest.h>

#include "harness/session_fixture.h"
#include "mainscreen/startup.h"

namespace grv::test {
namespace {

namespace fs = std::filesystem;

// /C gives -1 even where hasColor is false, and /M beats it: "/c /M" gives 0. Switches match in
// either case and in the middle of other text, as x/Mx shows. /NOS does not count as /S, since no
// slash stands before its S, but a separate /S beside it still sets noSnow to 0.
TEST(Switches, PrecedenceAndCase) {
  struct Case {
    const char* line;
    bool hasColor;
    int colorMode, noSnow;
  } cases[] = {
      {"", true, -1, 1},        {"", false, 0, 1},           {"/m", true, 0, 1},  {"/C", false, -1, 1},
      {"/c /M", true, 0, 1},    {"x/Mx", true, 0, 1},        {"/s", true, -1, 0}, {"/NOS", true, -1, 1},
      {"/nos /S", true, -1, 0}, {"  /C   /s", false, -1, 0},
  };
  for (const auto& c : cases) {
    DisplaySwitches d = readSwitches(c.line, c.hasColor);
    EXPECT_EQ(d.colorMode, c.colorMode) << c.line;
    EXPECT_EQ(d.noSnow, c.noSnow) << c.line;
  }
}

TEST(StartUp, PausesOnTheTitleAndCreatesTheSettingsFile) {
  SessionFixture f;
  smithFamily().write(f.dir.path());
  EXPECT_FALSE(f.run());  // waits at " Press any key "
  EXPECT_EQ(f.h.text(25, 33, 15), " Press any key ");
  EXPECT_DOUBLE_EQ(f.h.clock.waited, 1.0);
  // prtopt.grv is created with the defaults on the first start.
  std::string prtopt = readText(f.dir / "prtopt.grv");
  // clang-format off
  EXPECT_EQ(prtopt.substr(0, 17), "\"\x1b@\",\"\x1b" "E\",\"\x1b" "F\",0,");
  // clang-format on
  EXPECT_NE(prtopt.find("\r\n1,4\r\n"), std::string::npos);
}

TEST(StartUp, TitleBoxMovesUpOverThePattern) {
  SessionFixture f;
  smithFamily().write(f.dir.path());
  std::vector<std::string> rows;
  std::vector<int> attrs;
  f.h.keys.beforeEachKey = [&](std::size_t) {
    rows = f.h.snapshot();
    attrs = {f.h.attr(1, 1), f.h.attr(3, 5), f.h.attr(4, 9), f.h.attr(13, 4), f.h.attr(25, 33)};
  };
  f.run();
  ASSERT_EQ(rows.size(), 25u);
  std::string pattern;
  // The character takes three bytes in UTF-8, so the row cannot be filled by repeating a single
  // char.
  for (int c = 0; c < 80; ++c) pattern += "║";
  // snapshot gives one byte for each screen cell, so substr can count columns, but the row must be
  // converted before it is compared with UTF-8 literals.
  EXPECT_EQ(toUtf8(rows[0]), pattern);
  EXPECT_EQ(toUtf8(rows[17]), pattern);  // row 18, where the box stood before it moved
  EXPECT_EQ(toUtf8(rows[2].substr(0, 4)), "║║║║");
  EXPECT_EQ(toUtf8(rows[3].substr(8, 3)), "╔══");  // the lettering from column 9 of row 4
  EXPECT_EQ(rows[24].substr(32, 15), " Press any key ");
  EXPECT_EQ(attrs[0], attribute(9, 1));
  EXPECT_EQ(attrs[1], attribute(15, 1));
  EXPECT_EQ(attrs[3], 0);  // the shadow moved with the box
  EXPECT_EQ(attrs[4], attribute(11, 7));
}

TEST(StartUp, NameFileMissingGoesStraightToTheTerminationWindow) {
  SessionFixture f;
  smithFamily().write(f.dir.path());
  std::filesystem::remove(f.dir.path() / "NAME2.DAT");
  std::vector<std::string> rows;
  f.h.keys.beforeEachKey = [&](std::size_t) { rows = f.h.snapshot(); };
  // One key is enough to end the run. Had the title screen asked for one first, x would have been
  // spent there and run would return false at the termination window.
  f.h.keys.press("x");
  EXPECT_TRUE(f.run());
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[5].substr(22, 32), "The file NAME2.DAT was not found");
  EXPECT_EQ(rows[6].substr(22, 10), "          ");
  EXPECT_EQ(rows[9].substr(21, 38), "Program terminated -  Press any key to");
  EXPECT_EQ(rows[10].substr(21, 36), "                       return to DOS");
  EXPECT_EQ(f.h.speaker.tones.size(), 0u);
  // Afterwards the screen is cleared in the text colours.
  EXPECT_EQ(f.h.row(6), std::string(80, ' '));
  EXPECT_EQ(f.h.attr(6, 1), attribute(11, 0));
}

TEST(StartUp, DriveWindowRefusesOtherKeysAndTakesALowerCaseLetter) {
  ScratchDir driveB;
  smithFamily().write(driveB.path());
  std::filesystem::remove(driveB.path() / "NAME2.DAT");
  // Gives the folder behind a drive letter, or none. It knows only a capital B while the key typed
  // is b, so the letter must be raised before the drive is looked up.
  SessionFixture f([&](char d) -> std::optional<std::string> {
    if (d == 'B') return driveB.path().string();
    return std::nullopt;
  });
  std::vector<std::string> rows;
  f.h.keys.beforeEachKey = [&](std::size_t taken) {
    if (taken == 0) rows = f.h.snapshot();
  };
  // x is refused with the one beep, b picks the drive, and the third key closes the termination
  // window that the missing name file brings up.
  f.h.keys.press({"x", "b", "any"});
  EXPECT_TRUE(f.run());
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[4].substr(11, 46), "The file INDIV2.GRV cannot be found on disk C:");
  EXPECT_EQ(rows[5].substr(11, 45), "Specify drive where this file may be found   ");
  EXPECT_EQ(f.h.speaker.beeps(), 1u);
  // Drive B has the person file but no name file.
  EXPECT_EQ(f.h.row(6), std::string(80, ' '));
}

TEST(StartUp, DriveWindowLetterWithTheFilesOpensThem) {
  ScratchDir driveD;
  smithFamily().write(driveD.path());
  SessionFixture f([&](char d) -> std::optional<std::string> {
    if (d == 'D') return driveD.path().string();
    return std::nullopt;
  });
  f.h.keys.press({"d", " "});
  EXPECT_FALSE(f.run());  // on the main screen, waiting for a command
  EXPECT_EQ(f.h.text(11, 14, 15), "     SMITH     ");
}

TEST(StartUp, EscInTheDriveWindowClearsTheScreenAndEnds) {
  SessionFixture f;
  // Esc is the only key queued, so a termination window waiting for another would make run return
  // false.
  f.h.keys.press(keys::kEsc);
  EXPECT_TRUE(f.run());
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(f.h.row(r), std::string(80, ' '));
  EXPECT_EQ(f.h.attr(12, 40), attribute(11, 0));
}

TEST(StartUp, AChosenDriveWithoutThePersonFileEndsTheProgram) {
  SessionFixture f;
  std::vector<std::string> rows;
  f.h.keys.beforeEachKey = [&](std::size_t taken) {
    // With one key taken the A has been answered, so this is the termination window; at 0 it would
    // still be the drive window.
    if (taken == 1) rows = f.h.snapshot();
  };
  f.h.keys.press({"A", " "});
  EXPECT_TRUE(f.run());
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[5].substr(23, 33), "The file INDIV2.GRV was not found");
  EXPECT_EQ(rows[7].substr(21, 38), "Program terminated -  Press any key to");
}

// Where there is no family, the folders looked in are kept for the line grv
// leaves in the shell; where one was found (here or on a drive), none.
TEST(StartUp, TheFoldersWithoutAFamilyAreNamedForTheShell) {
  ScratchDir driveB, driveD;
  smithFamily().write(driveD.path());
  auto drives = [&](char d) -> std::optional<std::string> {
    if (d == 'B') return driveB.path().string();
    if (d == 'D') return driveD.path().string();
    return std::nullopt;
  };
  SessionFixture escaped(drives);
  escaped.h.keys.press(keys::kEsc);
  EXPECT_TRUE(escaped.run());
  EXPECT_EQ(escaped.session.startUp.foldersWithoutFamily, std::vector<fs::path>{escaped.dir.path()});

  SessionFixture onB(drives);
  onB.h.keys.press({"B", " "});
  EXPECT_TRUE(onB.run());
  // The folders stand in the order they were tried, the session's own first.
  EXPECT_EQ(onB.session.startUp.foldersWithoutFamily, (std::vector<fs::path>{onB.dir.path(), driveB.path()}));
  EXPECT_EQ(noFamilyHint(onB.session.startUp.foldersWithoutFamily),
            "grv: no family here: INDIV2.GRV is not in " + onB.dir.path().string() + " nor in " +
                driveB.path().string() +
                ". Make one from a GEDCOM file with ged2paf FAMILY.ged and start grv in the folder it names, "
                "or run grvprep in a folder of PAF 2.1 files.\n");

  SessionFixture onD(drives);
  onD.h.keys.press({"D", " "});
  EXPECT_FALSE(onD.run());
  // The session's own folder had no family here either, but finding one on D leaves the list
  // empty.
  EXPECT_TRUE(onD.session.startUp.foldersWithoutFamily.empty());
}

TEST(StartUp, UnreadableSettingsAreReportedAndLeftOnDisk) {
  SessionFixture f;
  smithFamily().write(f.dir.path());
  { std::ofstream(f.dir.path() / "prtopt.grv", std::ios::binary) << "\"\x1b@\",oops\r\n"; }
  std::vector<std::string> rows;
  f.h.keys.beforeEachKey = [&](std::size_t taken) {
    if (taken == 0) rows = f.h.snapshot();
  };
  EXPECT_FALSE(f.run());
  std::string all;
  for (const auto& r : rows) all += r;
  EXPECT_NE(all.find("The file PRTOPT.GRV could not be read;"), std::string::npos);
  // The bytes are as the test wrote them: unreadable settings are not replaced by the defaults,
  // whereas a missing file is created with them.
  EXPECT_EQ(readText(f.dir / "prtopt.grv"), "\"\x1b@\",oops\r\n");
}

TEST(StartUp, QuitLeavesTheTitleScreen) {
  SessionFixture f;
  smithFamily().write(f.dir.path());
  f.h.keys.press({" ", "q"});
  EXPECT_TRUE(f.run());
  std::string pattern;
  for (int c = 0; c < 80; ++c) pattern += "║";
  EXPECT_EQ(f.h.row(1), pattern);
  EXPECT_EQ(f.h.row(25), pattern);
  EXPECT_EQ(f.h.text(4, 9, 3), "╔══");
  // The title screen alone accounts for 1.0, so going on from there to the end adds another 1.0.
  EXPECT_DOUBLE_EQ(f.h.clock.waited, 2.0);
}

}  // namespace
}  // namespace grv::test
