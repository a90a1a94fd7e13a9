// The family's names on the title page: grvtitle.txt read at start-up, the
// window on the chart printing options that edits and saves them, and the
// title page printed with them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "formats/title_names.h"
#include "harness/session_fixture.h"
#include "support/full_disk.h"

namespace grv::test {
namespace {

namespace fs = std::filesystem;

const std::string kEsc = keys::kEsc;

TEST(TitleFile, FiveLinesOrTheReasonTheyCannotBeUsed) {
  struct Case {
    std::string text;
    std::string family;  // when the text can be used
    CreditLines credit;
    std::string problem;  // when it cannot
  };
  const std::vector<Case> cases = {
      {"Smith\r\nJohn Smith\r\n\r\nLeeds\r\njohn@example.com\r\n",
       "Smith",
       {"John Smith", "", "Leeds", "john@example.com"},
       ""},
      {"Smith\nJohn\n", "Smith", {"John", "", "", ""}, ""},  // LF alone, and fewer lines
      {"", "indiv2", {}, ""},  // empty: the defaults
      {"\r\nJohn\r\n", "indiv2", {"John", "", "", ""}, ""},  // no family name: the default
      {"  van Loon  \r\n   indented   \r\n", "van Loon", {"   indented", "", "", ""}, ""},
      {"A\r\n1\r\n2\r\n3\r\n4\r\n\r\n  \r\n", "A", {"1", "2", "3", "4"}, ""},  // empty lines after the fifth
      {std::string(60, 'N') + "\r\n", std::string(60, 'N'), {}, ""},
      {std::string(61, 'N') + "\r\n", "", {}, "line 1 is longer than 60 characters"},
      {"A\r\n\r\n" + std::string(52, 'c') + "\r\n", "", {}, "line 3 is longer than 51 characters"},
      {"A\r\nM\x81ller\r\n", "", {}, "line 2 holds a character above code 127"},
      {"A\tB\r\n", "", {}, "line 1 holds a control code"},
      {"A\r\n1\r\n2\r\n3\r\n4\r\n5\r\n", "", {}, "it has more than five lines"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TitleNames names{"unchanged", {}};
    std::string problem;
    // An empty problem marks a text that can be used, so this one field gives both the result and
    // the reason expected.
    EXPECT_EQ(readTitleText(c.text, "indiv2", names, problem), c.problem.empty());
    EXPECT_EQ(problem, c.problem);
    if (!c.problem.empty()) continue;
    EXPECT_EQ(names.familyName, c.family);
    EXPECT_EQ(names.creditLines, c.credit);
  }
  // What titleFileText writes must read back as the same names, or a saved file would change or be
  // refused at the next start.
  const TitleNames full{"Thornbury", {"Ann", "12 High Street", "Leeds", "ann@example.com"}};
  TitleNames back;
  std::string problem;
  ASSERT_TRUE(readTitleText(titleFileText(full), "indiv2", back, problem));
  EXPECT_EQ(back, full);
}

// A family and its grvtitle.txt; grv is started there and runs the keys.
struct TitleSession : SessionFixture {
  // The file has to be in place before startWith, because the names are read at start-up. With
  // nullopt nothing is written, and whatever the test put there itself stays.
  void start(const std::optional<std::string>& titleFile, std::initializer_list<std::string> keys) {
    if (titleFile) writeText(dir / "grvtitle.txt", *titleFile);
    startWith(smithFamily(), keys);
  }
  std::string titleFile() const { return readText(dir / "grvtitle.txt"); }
};

TEST(TitleNamesInTheSession, TheTitlePageCentresTheFamilyNameAndPrintsTheCreditLinesInBothModes) {
  const std::string credit = "Ann Smith\r\n12 High Street\r\nLeeds LS1 4AB\r\nann@example.com\r\n";
  struct Case {
    std::string name;
    int blanks;
  };
  // The indent is half of what the name leaves of 80 columns, with halves rounded to the even
  // number: 29 characters give 25.5 and so 26 blanks, 9 give 35.5 and so 36, and 30 give exactly
  // 25.
  for (const Case& c :
       {Case{"A", 40}, Case{"SMITHSON", 36}, Case{"NINECHARS", 36}, Case{"Wolstenholme-Ash of Millbrook", 26},
        Case{"Wolstenholme-Ash of Millbrook.", 25}}) {
    for (bool postScript : {false, true}) {
      SCOPED_TRACE(c.name + (postScript ? " PostScript" : " text printer"));
      TitleSession f;
      // The extra C, O and Esc turn on PostScript output; after them the same T and C print the
      // page as on the text printer.
      if (postScript) f.start(c.name + "\r\n" + credit, {"P", "C", "O", kEsc, "T", "C", kEsc});
      else f.start(c.name + "\r\n" + credit, {"P", "T", "C", kEsc});
      const std::string& bytes = f.h.printer.bytes;
      // Gives a text as each mode sends it. The names and credit lines used here hold no
      // parentheses or backslashes, which a PostScript string would need escaped.
      auto line = [&](const std::string& text) {
        return postScript ? "(" + text + ") show\r\n" : text + "\r\n";
      };
      EXPECT_NE(bytes.find(line(std::string(c.blanks, ' ') + c.name)), std::string::npos);
      const std::string credits[] = {"Ann Smith", "12 High Street", "Leeds LS1 4AB", "ann@example.com"};
      // Each search starts where the last one matched, so the credit lines must come after the
      // heading and in this order. If one is not found, at becomes npos and every later search
      // fails too.
      std::size_t at = bytes.find("This data was compiled by");
      for (const std::string& text : credits) {
        std::size_t next = bytes.find(line(std::string(29, ' ') + text), at);
        EXPECT_NE(next, std::string::npos) << text;
        at = next;
      }
    }
  }
}

TEST(TitleNamesInTheSession, WithoutTheFileTheTitlePageIsAsBefore) {
  TitleSession f;
  f.start(std::nullopt, {"P", "T", "C", kEsc});
  // The line end in front fixes the indent at exactly 37 blanks; without it a longer run of blanks
  // would match as well.
  EXPECT_NE(f.h.printer.bytes.find("\r\n" + std::string(37, ' ') + "indiv2\r\n"), std::string::npos);
  // Empty credit lines are still printed as 29 blanks each, so the page keeps its length whatever
  // the file holds.
  EXPECT_NE(
      f.h.printer.bytes.find("\r\n\r\n" + std::string(29, ' ') + "\r\n" + std::string(29, ' ') + "\r\n"),
      std::string::npos);
  EXPECT_FALSE(fs::exists(f.dir / "grvtitle.txt"));
}

TEST(TitleNamesInTheSession, ABadFileIsReportedAtStartUpAndLeftAsItIs) {
  struct Case {
    std::string text;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {std::string(61, 'N') + "\r\n", "line 1 is longer than 60 characters"},
      {"Smith\r\nM\x81ller\r\n", "line 2 holds a character above code 127"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    TitleSession f;
    std::vector<std::string> atMessage;
    // The hook gets the number of keys already taken. At 1 the title screen has had its key and
    // the message is waiting for the "x", so this is the moment to copy the screen.
    f.h.keys.beforeEachKey = [&](std::size_t taken) {
      if (taken == 1) atMessage = f.h.snapshot();
    };
    f.start(c.text, {"x", "P", "T", "C", kEsc});
    std::string shown;
    for (const std::string& row : atMessage) shown += toUtf8(row);
    EXPECT_NE(shown.find("The file GRVTITLE.TXT cannot be used: " + c.reason.substr(0, 20)),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("Press any key"), std::string::npos);
    EXPECT_NE(f.h.printer.bytes.find(std::string(37, ' ') + "indiv2\r\n"), std::string::npos);
    EXPECT_EQ(f.titleFile(), c.text);  // nothing lost
    EXPECT_EQ(f.h.text(23, 36, 8), "Page   1");
  }
  // A folder in the file's place cannot be read either.
  TitleSession g;
  // Here the kind of thing found is refused, not its text, so the reason names no line.
  fs::create_directory(g.dir / "grvtitle.txt");
  std::vector<std::string> atMessage;
  g.h.keys.beforeEachKey = [&](std::size_t taken) {
    if (taken == 1) atMessage = g.h.snapshot();
  };
  g.start(std::nullopt, {"x"});
  std::string shown;
  for (const std::string& row : atMessage) shown += toUtf8(row);
  EXPECT_NE(shown.find("cannot be used: it is not a plain file."), std::string::npos) << shown;
}

TEST(TitleNamesInTheSession, TheWindowEditsEachLineAndSaveWritesTheFile) {
  TitleSession f;
  std::vector<std::vector<std::string>> shots;
  // shots[n] is the screen with n keys taken, before the next one is read. The key for the title
  // screen counts as the first, so P is the second key and shots[4] is the window waiting for "F".
  f.h.keys.beforeEachKey = [&](std::size_t taken) {
    if (shots.size() <= taken) shots.resize(taken + 1);
    shots[taken] = f.h.snapshot();
  };
  // The five backspaces take away the five letters of "Smith" before "Jones" is typed. Save is
  // given as a small "s" here and as a capital in the tests below; the window takes both.
  f.start("Smith\r\nAnn\r\n", {"P",  "T", "N", "F", "\b", "\b", "\b", "\b", "\b", "J", "o",  "n", "e", "s",
                               "\r", "2", "L", "e", "e",  "d",  "s",  "\r", "3",  "x", kEsc, "s", "C", kEsc});
  // Rows and columns count from 1, as on the screen. The piece is cut out before the change to
  // UTF-8, where a frame character takes three bytes and would shift the columns.
  auto at = [&](std::size_t shot, int row, int column, int n) {
    return toUtf8(shots[shot][static_cast<std::size_t>(row - 1)].substr(static_cast<std::size_t>(column - 1),
                                                                        static_cast<std::size_t>(n)));
  };
  // The window as it opened (key 4 was the first in it).
  EXPECT_EQ(at(4, 5, 1, 80),
            "┌┤Title Page Names├────────────────────────────────────────────────────────────┐");
  EXPECT_EQ(at(4, 7, 1, 31), "│ Family Name:    Smith        ");
  EXPECT_EQ(at(4, 8, 1, 31), "│ Credit Line 1:  Ann          ");
  EXPECT_EQ(at(4, 9, 1, 21), "│ Credit Line 2:     ");
  EXPECT_EQ(at(4, 13, 1, 31), "│ Save   [ESC] Cancel          ");
  EXPECT_EQ(at(4, 18, 40, 28), "Names on Title Page: Smith  ");
  // Typed at the end of the line.
  EXPECT_EQ(at(11, 7, 19, 2), "J ");
  // Back on the options after Save, with the new name.
  EXPECT_EQ(at(27, 18, 40, 27), "Names on Title Page: Jones ");
  EXPECT_EQ(at(27, 14, 2, 10), "┤Three Gen");
  // Line 3: "x" typed, then Esc keeps it as it was.
  EXPECT_EQ(f.titleFile(), "Jones\r\nAnn\r\nLeeds\r\n\r\n\r\n");
  EXPECT_EQ(f.session.title.names.familyName, "Jones");
  EXPECT_EQ(f.h.speaker.beeps(), 0u);
  // The print that followed has the new names.
  EXPECT_NE(f.h.printer.bytes.find(std::string(38, ' ') + "Jones\r\n"), std::string::npos);
  EXPECT_NE(f.h.printer.bytes.find(std::string(29, ' ') + "Leeds\r\n"), std::string::npos);
}

TEST(TitleNamesInTheSession, EscClosesTheWindowWithNothingChanged) {
  TitleSession f;
  // Both edits are finished with Enter, so the window holds new names when Esc comes. They must
  // reach neither the session nor the disk.
  f.start(std::nullopt, {"P", "T", "N", "F", "X", "\r", "1", "Y", "\r", "q", kEsc});
  EXPECT_EQ(f.h.speaker.beeps(), 1u);  // "q" is no key of the window
  EXPECT_FALSE(fs::exists(f.dir / "grvtitle.txt"));
  EXPECT_EQ(f.session.title.names, (TitleNames{"indiv2", {}}));
  EXPECT_EQ(f.h.text(18, 40, 28), "Names on Title Page: indiv2 ");
}

TEST(TitleNamesInTheSession, SavingOverABadFileKeepsItBesideTheNewOne) {
  TitleSession f;
  const std::string bad = "Smith\r\nM\x81ller\r\n";
  f.start(bad, {"x", "P", "T", "N", "1", "M", "u", "l", "l", "e", "r", "\r", "S"});
  // The family name is the default and not "Smith": one bad line makes the whole file unusable, so
  // the window opened with the defaults and Save wrote those with the one line typed.
  EXPECT_EQ(f.titleFile(), "indiv2\r\nMuller\r\n\r\n\r\n\r\n");
  EXPECT_EQ(readText(f.dir / "grvtitle.bak"), bad);
}

// A grvtitle.txt that is a link is saved where the link leads and stays a
// link; its backup is a copy. A FIFO or a folder in its place is refused as
// every file is, and left where and as it is.
TEST(TitleNamesInTheSession, SavingThroughALinkOrOverAFifoOrAFolder) {
  const std::string bad = "Smith\r\nM\x81ller\r\n";
  const std::vector<std::string> keys = {"x", "P", "T", "N", "1", "A", "\r", "S"};
  {
    TitleSession f;
    ScratchDir elsewhere;
    writeText(elsewhere / "names.txt", bad);
    fs::create_symlink(elsewhere / "names.txt", f.dir / "grvtitle.txt");
    // stat follows the link, so this is the inode of the file it leads to. It has to be taken
    // before the run, which writes to that file.
    struct stat old {};
    ASSERT_EQ(::stat((elsewhere / "names.txt").c_str(), &old), 0);
    // start takes an initializer_list, which a vector cannot be passed as, so its steps are done
    // by hand here, beginning with the key for the title screen.
    f.h.keys.press(" ");
    for (const auto& k : keys) f.h.keys.press(k);
    smithFamily().write(f.dir.path());
    EXPECT_FALSE(f.run());
    EXPECT_TRUE(fs::is_symlink(f.dir / "grvtitle.txt"));
    EXPECT_EQ(readText(elsewhere / "names.txt"), "indiv2\r\nA\r\n\r\n\r\n\r\n");
    // symlink_status does not follow links, so a backup that was itself a link would fail here
    // even if its text were right.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(f.dir / "grvtitle.bak")));
    EXPECT_EQ(readText(f.dir / "grvtitle.bak"), bad);
    struct stat backup {};
    ASSERT_EQ(::stat((f.dir / "grvtitle.bak").c_str(), &backup), 0);
    EXPECT_NE(backup.st_ino, old.st_ino);  // a copy, not the linked file moved here
  }
  for (const char* kind : {"fifo", "folder"}) {
    SCOPED_TRACE(kind);
    TitleSession f;
    const fs::path place = f.dir / "grvtitle.txt";
    if (std::string(kind) == "fifo") {
      // Opening a FIFO for reading normally waits until something opens it for writing. Nothing
      // does so here, so a run that tried to read it this way would hang instead of failing.
      ASSERT_EQ(::mkfifo(place.c_str(), 0600), 0);
    } else {
      fs::create_directory(place);
      // A file inside shows afterwards that the folder was not emptied or replaced.
      writeText(place / "inside", "kept");
    }
    std::vector<std::string> atMessage;
    f.h.keys.beforeEachKey = [&](std::size_t taken) {
      // The title screen's key and the eight in keys make nine, so "S" has been taken and the
      // message is waiting for the "x" pressed last.
      if (taken == keys.size() + 1) atMessage = f.h.snapshot();
    };
    f.h.keys.press(" ");
    for (const auto& k : keys) f.h.keys.press(k);
    f.h.keys.press("x");
    smithFamily().write(f.dir.path());
    EXPECT_FALSE(f.run());
    std::string shown;
    for (const std::string& row : atMessage) shown += toUtf8(row);
    EXPECT_NE(shown.find("The title page names could not be saved:"), std::string::npos) << shown;
    EXPECT_NE(shown.find("is not a plain file"), std::string::npos) << shown;
    EXPECT_FALSE(fs::exists(f.dir / "grvtitle.bak"));
    // For the FIFO only the type is compared, since reading it would block.
    if (std::string(kind) == "fifo") EXPECT_EQ(fs::status(place).type(), fs::file_type::fifo);
    else EXPECT_EQ(readText(place / "inside"), "kept");
    EXPECT_EQ(f.session.title.names.creditLines[0], "A");  // used for the run all the same
  }
}

// The note on a file that cannot be used is shown whole, on two lines.
TEST(TitleNamesInTheSession, TheNoteOnABadFileIsShownWhole) {
  TitleSession f;
  std::vector<std::string> window;
  f.h.keys.beforeEachKey = [&](std::size_t taken) {
    if (taken == 5) window = f.h.snapshot();
  };
  f.start("Smith\r\nM\x81ller\r\n", {"x", "P", "T", "N", kEsc});
  ASSERT_EQ(window.size(), 25u);
  // The frame starts on row 4 here, one higher than without a note. The note fills rows 5 and 6,
  // and the family name stays on row 7 as in the plain window.
  EXPECT_EQ(toUtf8(window[3]).rfind("┌┤Title Page Names├──", 0), 0u) << toUtf8(window[3]);
  EXPECT_NE(toUtf8(window[4]).find("GRVTITLE.TXT cannot be used (line 2 holds a character above code 127);"),
            std::string::npos)
      << toUtf8(window[4]);
  EXPECT_NE(toUtf8(window[5]).find("Save keeps it as GRVTITLE.BAK"), std::string::npos) << toUtf8(window[5]);
  EXPECT_EQ(toUtf8(window[6]).rfind("│ Family Name:", 0), 0u) << toUtf8(window[6]);
}

TEST(TitleNamesInTheSession, AFailedSaveSaysSoAndTheNamesStayForTheRun) {
  TitleSession f;
  std::vector<std::string> atMessage;
  std::optional<fixtures::FullDisk> full;  // the disk is full while "S" saves
  f.h.keys.beforeEachKey = [&](std::size_t taken) {
    // With 6 keys taken Enter is next and then "S", so the disk is full for both. With 8 taken the
    // save has failed and its message waits for "x"; the disk is freed before the rest of the run.
    if (taken == 6) full.emplace();
    if (taken == 8) {
      full.reset();
      atMessage = f.h.snapshot();
    }
  };
  f.start(std::nullopt, {"P", "T", "N", "1", "A", "\r", "S", "x", "C", kEsc});
  std::string shown;
  for (const std::string& row : atMessage) shown += toUtf8(row);
  EXPECT_NE(shown.find("The title page names could not be saved"), std::string::npos) << shown;
  // A failed save must not leave an empty or partly written file, which the next start would read.
  EXPECT_FALSE(fs::exists(f.dir / "grvtitle.txt"));
  EXPECT_NE(f.h.printer.bytes.find(std::string(29, ' ') + "A\r\n"), std::string::npos);
}

}  // namespace
}  // namespace grv::test
