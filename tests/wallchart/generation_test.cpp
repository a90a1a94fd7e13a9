// A whole generation run as the user sees it: the preview and the status
// line, the messages of records moved off a shared cell and their count,
// the ready beep and the lines file on disk.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "collision_family.h"
#include "wall_fixture.h"

namespace grv::test {
namespace {

class Generation : public ::testing::Test, public WallFixture {};

std::uint8_t square() { return static_cast<std::uint8_t>(cp437("■")[0]); }

TEST_F(Generation, ThePreviewShowsEachPlacedCellAndTheReadyBeepEndsIt) {
  load(familyWithChildren(3));
  ASSERT_TRUE(generate(kDesc));
  const int text = attribute(colors.textColor, colors.textBack);
  for (int r = 1; r <= 24; ++r)
    for (int c = 1; c <= 80; ++c) {
      const bool placed = (r == 1 && c <= 2) || (r == 2 && c <= 3);
      ASSERT_EQ(h.video.at(r, c).ch, placed ? square() : std::uint8_t{' '}) << r << "," << c;
      ASSERT_EQ(h.video.at(r, c).attr, text) << r << "," << c;
    }
  EXPECT_EQ(h.row(25), std::string(80, ' '));
  EXPECT_EQ(h.attr(25, 1), attribute(colors.barColor, colors.barBack));
  EXPECT_EQ(h.speaker.beeps(), 1u);
  EXPECT_EQ(h.screen.depth(), 1);  // the full-screen window stays
  EXPECT_EQ(h.keys.remaining(), 0u);
}

TEST_F(Generation, InsertedRowsScrollThePreviewDown) {
  FamilyFile f = familyWithChildren(3);
  // Ola's wife and two children; Per's wife and child meet them.
  f.person(6, "Kari", "", "Berg", 'F');
  f.person(7, "Barn1", "", "Vik", 'M');
  f.person(8, "Barn2", "", "Vik", 'M');
  f.person(9, "Ane", "", "Dahl", 'F');
  f.person(10, "Barn3", "", "Vik", 'M');
  f.marry(3, 6, {7, 8});
  f.marry(4, 9, {10});
  load(f);
  ASSERT_TRUE(generate(kDesc));
  for (const auto& [record, cell] : cells())
    EXPECT_EQ(h.video.at(cell.first, cell.second).ch, square()) << record;
  int squares = 0;
  for (int r = 1; r <= 24; ++r)
    for (int c = 1; c <= 80; ++c) squares += h.video.at(r, c).ch == square();
  EXPECT_EQ(squares, static_cast<int>(cells().size()));
}

// Rows 20 to 25 of the screen (UTF-8), as a message window over the
// preview's last rows shows them.
std::vector<std::string> bottomRows(const Harness& h) {
  std::vector<std::string> rows;
  for (int r = 20; r <= 25; ++r) rows.push_back(h.row(r));
  return rows;
}

// A shared-cell message window of these lines, ending at row 24, over the
// rows of the preview above it (blank here), and the keys on row 25.
std::vector<std::string> messageRows(const std::vector<std::string>& lines, const std::string& which) {
  std::vector<std::string> rows(3 - lines.size(), std::string(80, ' '));
  rows.push_back("┌" + repeated("─", 78) + "┐");
  for (const std::string& line : lines)
    rows.push_back("│ " + line + std::string(77 - line.size(), ' ') + "│");
  rows.push_back("└" + repeated("─", 78) + "┘");
  const std::string keysLeft = " Key: next  Esc: skip these  A: skip all";
  rows.push_back(keysLeft + std::string(80 - keysLeft.size() - which.size(), ' ') + which);
  return rows;
}

TEST_F(Generation, EachMoveOffASharedCellIsToldByNameWithItsBeepAndWaitsForAKey) {
  load(hanoverFamily());
  std::vector<std::vector<std::string>> seen;
  std::vector<int> keyAttrs, windowAttrs;
  h.keys.beforeEachKey = [&](std::size_t taken) {
    seen.push_back(bottomRows(h));
    if (taken == 0) {
      for (int col = 1; col <= 80; ++col) keyAttrs.push_back(h.attr(25, col));
      for (int r = 21; r <= 24; ++r) windowAttrs.push_back(h.attr(r, 40));
    }
  };
  h.keys.press({"x", "y", "z"});
  ASSERT_TRUE(generate(kAll));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0],
            messageRows({"William HANOVER 1690 and Augusta GOTHA 1689 share a cell; moved to column", "3"},
                        "1 of 2 "));
  EXPECT_EQ(seen[1], messageRows({"Amelia Sophia HANOVER 1711 and Henry HANOVER 1715 share a cell; moved to",
                                  "column 3"},
                                 "2 of 2 "));
  const int bar = attribute(colors.barColor, colors.barBack),
            key = attribute(colors.keyColor, colors.barBack);
  for (int col = 1; col <= 80; ++col) {
    const bool hot = (col >= 13 && col <= 15) || col == 30;  // Esc, A
    EXPECT_EQ(keyAttrs[static_cast<std::size_t>(col - 1)], hot ? key : bar) << col;
  }
  EXPECT_EQ(windowAttrs, std::vector<int>(4, bar));
  // After the lines file and the ready beep, one window says how many
  // moved (below), and its key is the last.
  EXPECT_EQ(h.keys.remaining(), 0u);
  EXPECT_EQ(h.speaker.beeps(), 3u);  // two messages, then ready
  EXPECT_EQ(h.row(25), std::string(80, ' '));
  EXPECT_EQ(h.screen.depth(), 1);  // the full-screen window stays
}

TEST_F(Generation, TheCountWindowSaysHowManyWereMovedAndHowWideTheChartIsNow) {
  load(hanoverFamily());
  std::vector<std::string> window;
  h.keys.beforeEachKey = [&](std::size_t taken) {
    if (taken == 2)
      for (int r = 9; r <= 16; ++r) window.push_back(h.row(r));
  };
  h.keys.press({"x", "y", "z"});
  ASSERT_TRUE(generate(kAll));
  const std::string blank = " │" + std::string(76, ' ') + "│ ";
  EXPECT_EQ(window, (std::vector<std::string>{
                        " ┌────────────────────────────────────────────────────────────────────────────┐ ",
                        blank,
                        " │ 2 people shared a cell with someone else and were given cells of their own │ ",
                        " │ in 1 new column. The chart is now 4 columns wide.                          │ ",
                        blank,
                        " │                               Press any key                                │ ",
                        blank,
                        " └────────────────────────────────────────────────────────────────────────────┘ ",
                    }));
}

TEST_F(Generation, MessagesAndCounts) {
  struct Case {
    std::size_t moved;
    int opened, maxCol;
    const char* text;
  };
  const Case cases[] = {
      {1, 1, 12,
       "1 person shared a cell with someone else and was given a cell of their own in 1 new column. The chart "
       "is now 12 columns wide."},
      {42, 40, 378,
       "42 people shared a cell with someone else and were given cells of their own in 40 new columns. The "
       "chart is now 378 columns wide."},
  };
  for (const Case& c : cases) EXPECT_EQ(movedCountMessage(c.moved, c.opened, c.maxCol), c.text);
  EXPECT_EQ(sharedCellMessage("Amelia Sophia HANOVER 1711", "Frederick_I HANOVER 1657", 336),
            "Amelia Sophia HANOVER 1711 and Frederick_I HANOVER 1657 share a cell; moved to column 336");
}

TEST_F(Generation, PeopleAreNamedAsTheirCellsNameThem) {
  // Without a second given name, without a year the chart prints (none,
  // or one of 1000 or less), without any name at all.
  FamilyFile f = hanoverFamily();
  f.at(5).givenName1 = 0;
  f.at(5).surname = 0;
  f.at(6).birth.date = date(987);
  f.at(4).givenName2 = 0;
  f.at(10).birth.date = PackedDate{};
  load(f);
  std::vector<std::string> rows;
  h.keys.beforeEachKey = [&](std::size_t) { rows.push_back(h.text(23, 3, 76)); };
  h.keys.press({"x", "y", "z"});
  ASSERT_TRUE(generate(kAll));
  ASSERT_EQ(rows.size(), 3u);
  auto padded = [](std::string text) { return text + std::string(76 - text.size(), ' '); };
  EXPECT_EQ(rows[0], padded("record 5 and Augusta GOTHA share a cell; moved to column 3"));
  EXPECT_EQ(rows[1], padded("Amelia HANOVER 1711 and Henry HANOVER share a cell; moved to column 3"));
}

TEST_F(Generation, ThePreviewShowsTheChartAsRepaired) {
  load(hanoverFamily());
  h.keys.press({"x", "y", "z"});
  ASSERT_TRUE(generate(kAll));
  int squares = 0;
  for (int r = 1; r <= 24; ++r)
    for (int c = 1; c <= 80; ++c) squares += h.video.at(r, c).ch == square();
  EXPECT_EQ(squares, 10);
  for (const auto& [record, cell] : cells())
    EXPECT_EQ(h.video.at(cell.first, cell.second).ch, square()) << record;
}

TEST_F(Generation, EscAtAMessageSkipsTheRemainingMessagesButNotTheCount) {
  load(hanoverFamily());
  h.keys.press({keys::kEsc, "x"});
  ASSERT_TRUE(generate(kAll));
  EXPECT_EQ(h.keys.remaining(), 0u);  // "x" answered the count window
  EXPECT_EQ(h.speaker.beeps(), 2u);
  // Every record moved all the same.
  EXPECT_EQ(cells().size(), 10u);
  EXPECT_EQ(grid.maxCol, 4);
  // The next generation reports again.
  h.keys.press({"x", "y", "z"});
  ASSERT_TRUE(generate(kAll));
  EXPECT_EQ(h.keys.remaining(), 0u);
}

TEST_F(Generation, AAtAMessageSkipsEveryMessageUntilTheWallChartIsLeft) {
  load(hanoverFamily());
  h.keys.press({"a", "x"});
  ASSERT_TRUE(generate(kAll));
  EXPECT_EQ(h.keys.remaining(), 0u);
  EXPECT_EQ(h.speaker.beeps(), 2u);  // one message, then ready
  EXPECT_TRUE(grid.collisionsSkipped);
  // A later generation shows none either, but still counts them.
  h.keys.press({"x"});
  ASSERT_TRUE(generate(kAll));
  EXPECT_EQ(h.keys.remaining(), 0u);
  EXPECT_EQ(h.speaker.beeps(), 3u);
  // Entering the wall chart again clears the choice.
  grid.collisionsSkipped = false;
  h.keys.press({"y", "A", "z"});
  ASSERT_TRUE(generate(kAll));
  EXPECT_EQ(h.keys.remaining(), 0u);  // "y" showed the second message, "A" ended them, "z" the count
  EXPECT_EQ(h.speaker.beeps(), 6u);
}

TEST_F(Generation, ALongMessageTakesMoreRowsAndAShorterOneAfterItLeavesNothingBehind) {
  FamilyFile f = hanoverFamily();
  // Name texts hold 16 characters at most.
  f.person(5, "Maximiliano-Jose", "Bartholomew-Paul", "Wolstenholme-Ash", 'M', 1690);
  f.person(6, "Wilhelmina-Maria", "Charlotta-Louise", "Saxe-Gotha-Alten", 'F', 1689);
  load(f);
  std::vector<std::vector<std::string>> seen;
  h.keys.beforeEachKey = [&](std::size_t) { seen.push_back(bottomRows(h)); };
  h.keys.press({"x", "y", "z"});
  ASSERT_TRUE(generate(kAll));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], messageRows({"Maximiliano-Jose Bartholomew-Paul WOLSTENHOLME-ASH 1690 and",
                                  "Wilhelmina-Maria Charlotta-Louise SAXE-GOTHA-ALTEN 1689 share a cell;",
                                  "moved to column 3"},
                                 "1 of 2 "));
  EXPECT_EQ(seen[1], messageRows({"Amelia Sophia HANOVER 1711 and Henry HANOVER 1715 share a cell; moved to",
                                  "column 3"},
                                 "2 of 2 "));
}

TEST_F(Generation, ThePleaseWaitLineStandsWhileTheLinesAreWritten) {
  load(familyWithChildren(3));
  std::vector<std::string> seen;
  // A run without collisions asks for no key; an unwritable lines file
  // makes its message ask for one while the line stands beneath it.
  std::filesystem::create_directory(linesPath());
  h.keys.beforeEachKey = [&](std::size_t) { seen.push_back(h.row(25)); };
  h.keys.press({"x"});
  EXPECT_FALSE(generate(kDesc, 2));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].substr(0, 41), " Drawing lines on chart, please wait.....");
  EXPECT_EQ(grid.maxRow, 2);
  EXPECT_EQ(grid.maxCol, 5);
}

TEST_F(Generation, ALinesFileThatCannotBeWrittenIsReportedAndTheRunFails) {
  load(familyWithChildren(3));
  std::filesystem::create_directory(linesPath());
  std::vector<std::vector<std::string>> screens;
  h.keys.beforeEachKey = [&](std::size_t) { screens.push_back(h.snapshot()); };
  h.keys.press({"x"});
  EXPECT_FALSE(generate(kDesc));
  ASSERT_EQ(screens.size(), 1u);
  bool named = false;
  for (const std::string& row : screens[0])
    named |= row.find("GRVLINES.TXT could not be written") != std::string::npos;
  EXPECT_TRUE(named);
  EXPECT_EQ(h.speaker.beeps(), 0u);  // no ready signal
  EXPECT_EQ(h.row(25), std::string(80, ' '));
  EXPECT_EQ(h.screen.depth(), 1);
  EXPECT_TRUE(std::filesystem::is_directory(linesPath()));
}

TEST_F(Generation, ALinkPlantedAtTheOldTemporaryNameIsNeverWrittenThrough) {
  const std::filesystem::path victim = dir.path() / "victim";
  std::ofstream(victim, std::ios::binary) << "someone else's file";
  std::filesystem::create_symlink("victim", dir.path() / "grvlines.txt.new");
  load(familyWithChildren(3));
  ASSERT_TRUE(generate(kDesc));
  EXPECT_EQ(readText(victim), "someone else's file");
  EXPECT_FALSE(std::filesystem::is_symlink(linesPath()));
  EXPECT_EQ(lineRows(), (std::vector<std::string>{"├┬┐", "   "}));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "grvlines.txt.new"));
}

TEST_F(Generation, AnOldLinesFileIsReplacedWhole) {
  {
    std::ofstream old(linesPath(), std::ios::binary);
    old << std::string(5000, 'x');
  }
  load(familyWithChildren(3));
  ASSERT_TRUE(generate(kDesc));
  EXPECT_EQ(lineRows(), (std::vector<std::string>{"├┬┐", "   "}));
  EXPECT_EQ(linesFile().size(), 6u);
  // A second generation after a new layout starts from an empty grid.
  persons.treeStart = 3;
  ASSERT_TRUE(generate(kDesc));
  EXPECT_EQ(cells(), (Cells{{3, {1, 1}}}));
  EXPECT_EQ(linesFile(), " ");
}

TEST_F(Generation, GridsOfMoreThanSixteenBitsOfCellsKeepTheirOffsets) {
  // A thousand children spaced out, and a line of twenty generations of
  // couples from the first child: more than 32767 cells.
  FamilyFile f;
  f.person(1, "Far", "", "Vik", 'M');
  f.person(2, "Mor", "", "Vik", 'F');
  std::vector<int> kids;
  for (int k = 0; k < 1000; ++k) {
    f.person(3 + k, "Barn", "", "Vik", 'M');
    kids.push_back(3 + k);
  }
  f.marry(1, 2, kids);
  int last = 3;
  for (int g = 0; g < 20; ++g) {
    const int wife = 1003 + 2 * g, child = 1004 + 2 * g;
    f.person(wife, "Kone", "", "Dahl", 'F');
    f.person(child, "Etterkommer", "", "Vik", 'M');
    f.marry(last, wife, {child});
    last = child;
  }
  load(f);
  ASSERT_TRUE(generate(kDesc, 2));
  EXPECT_EQ(grid.maxRow, 22);
  const int width = grid.maxCol;
  const std::string bytes = linesFile();
  ASSERT_GT(bytes.size(), 32767u);
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(22 * width));
  EXPECT_EQ(toUtf8(bytes.substr(0, 1)), "├");
  EXPECT_EQ(toUtf8(bytes.substr(static_cast<std::size_t>(width - 2), 2)), "─┐");
  for (int r = 2; r <= 21; ++r)
    EXPECT_EQ(toUtf8(bytes.substr(static_cast<std::size_t>((r - 1) * width), 1)), "│") << r;
  EXPECT_EQ(bytes.substr(static_cast<std::size_t>(21 * width)),
            std::string(static_cast<std::size_t>(width), ' '));
}

// Counts the paints a generation asks for (a wait of nothing paints the
// terminal) and when they come.
struct PaintCounter : FakeClock {
  void wait(double seconds) override {
    FakeClock::wait(seconds);
    if (seconds == 0) paints.push_back(std::chrono::steady_clock::now());
  }
  std::vector<std::chrono::steady_clock::time_point> paints;
};

TEST_F(Generation, ALongGenerationPaintsItsPreviewAFewDozenTimesASecondAtMost) {
  constexpr int kRecords = 20000;
  load(lineOfDescent(kRecords));
  PaintCounter counter;
  clock = &counter;
  const auto begin = std::chrono::steady_clock::now();
  ASSERT_TRUE(generate(kAll));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  EXPECT_EQ(counter.waited, 0.0);
  ASSERT_GE(counter.paints.size(), 1u);  // at least the please-wait line
  EXPECT_LE(static_cast<double>(counter.paints.size()), seconds * 25 + 2);
  // The generation paints when 40 ms have passed; the times here are taken a
  // moment after each decision, and a busy machine stretches that moment
  // unevenly, so the gaps are checked with some room to spare.
  for (std::size_t k = 1; k + 1 < counter.paints.size(); ++k)
    EXPECT_GE(counter.paints[k] - counter.paints[k - 1], std::chrono::milliseconds(30));
}

}  // namespace
}  // namespace grv::test
