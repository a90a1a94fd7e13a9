// A whole generation run as the user sees it: the preview and the status
// line, the collision messages, the ready beep and the lines file on disk.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "wall_fixture.h"

namespace grv::test {
namespace {

class Generation : public ::testing::Test, public WallFixture {};

// Ivar's daughter Dagny marries her brother's son Knut: the All People
// chart from Ivar puts two pairs of records on one cell. Nils, who shares
// Dagny's cell, may be given a record far down the file.
FamilyFile familyWithCollisions(int nils = 14) {
  FamilyFile f;
  const char* names[] = {"",      "Arne", "Berit", "Ivar", "Ingrid", "Egil", "Eli", "Tor",
                         "Dagny", "Odd",  "Gro",   "Unni", "Knut",   "Lars", "Nils"};
  const char sexes[] = " MFMFMFMFMFFMMM";
  for (int n = 1; n <= 13; ++n) f.person(n, names[n], "", "Haug", sexes[n]);
  f.person(nils, names[14], "", "Haug", sexes[14]);
  f.marry(1, 2);
  f.marry(3, 4, {7, 8, 9});
  f.marry(5, 6);
  f.marry(7, 10, {12, 13});
  f.marry(12, 8);
  f.marry(9, 11, {nils});
  return f;
}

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

TEST_F(Generation, EachCollisionIsReportedOnceWithItsBeepAndWaitsForAKey) {
  load(familyWithCollisions());
  persons.treeStart = 3;
  std::vector<std::string> seen;
  std::vector<int> attrs;
  h.keys.beforeEachKey = [&](std::size_t) {
    seen.push_back(h.row(25));
    for (int col = 1; col <= 80; ++col) attrs.push_back(h.attr(25, col));
  };
  h.keys.press({"x", "y", "z"});
  ASSERT_TRUE(generate(kAll));
  // The keys cover the placement's figures while a message waits.
  const std::string keysLeft = " Key: next  Esc: skip these  A: skip all         ";
  EXPECT_EQ(seen, (std::vector<std::string>{keysLeft + "Collision between  8  and  14  ",
                                            keysLeft + "Collision between  9  and  10  "}));
  const int bar = attribute(colors.barColor, colors.barBack),
            key = attribute(colors.keyColor, colors.barBack);
  for (int col = 1; col <= 80; ++col) {
    const bool hot = (col >= 13 && col <= 15) || col == 30;  // Esc, A
    EXPECT_EQ(attrs[static_cast<std::size_t>(col - 1)], hot ? key : bar) << col;
  }
  EXPECT_EQ(h.keys.remaining(), 1u);
  EXPECT_EQ(h.speaker.beeps(), 3u);  // two collisions, then ready
  // Collisions are not repaired; both records keep the cell.
  EXPECT_EQ(cells()[8], cells()[14]);
  EXPECT_EQ(h.row(25), std::string(80, ' '));
}

TEST_F(Generation, EscAtACollisionSkipsTheRemainingMessages) {
  load(familyWithCollisions());
  persons.treeStart = 3;
  h.keys.press({keys::kEsc, "x"});
  ASSERT_TRUE(generate(kAll));
  EXPECT_EQ(h.keys.remaining(), 1u);
  EXPECT_EQ(h.speaker.beeps(), 2u);
  // The next generation reports again.
  h.keys.press({"x"});
  ASSERT_TRUE(generate(kAll));
  EXPECT_EQ(h.keys.remaining(), 0u);
}

TEST_F(Generation, AAtACollisionSkipsEveryMessageUntilTheWallChartIsLeft) {
  load(familyWithCollisions());
  persons.treeStart = 3;
  h.keys.press({"a", "x"});
  ASSERT_TRUE(generate(kAll));
  EXPECT_EQ(h.keys.remaining(), 1u);
  EXPECT_EQ(h.speaker.beeps(), 2u);  // one collision, then ready
  EXPECT_TRUE(grid.collisionsSkipped);
  // A later generation shows none either.
  ASSERT_TRUE(generate(kAll));
  EXPECT_EQ(h.keys.remaining(), 1u);
  EXPECT_EQ(h.speaker.beeps(), 3u);
  // Entering the wall chart again clears the choice.
  grid.collisionsSkipped = false;
  h.keys.press({"A"});
  ASSERT_TRUE(generate(kAll));
  EXPECT_EQ(h.keys.remaining(), 0u);  // "x" showed the second message, "A" ended them
  EXPECT_EQ(h.speaker.beeps(), 6u);
}

TEST_F(Generation, TheKeysStandWholeBeforeALongMessage) {
  load(familyWithCollisions(12345));
  persons.treeStart = 3;
  std::vector<std::string> seen;
  h.keys.beforeEachKey = [&](std::size_t) { seen.push_back(h.row(25)); };
  h.keys.press({"x", "y"});
  ASSERT_TRUE(generate(kAll));
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen[0], " Key: next  Esc: skip these  A: skip all       Collision between  8  and  12345 ");
}

TEST_F(Generation, CollisionMessagesOfLargeRecordNumbersEndAtTheLastColumn) {
  EXPECT_EQ(collisionMessage(8, 14), "Collision between  8  and  14 ");
  EXPECT_EQ(collisionMessage(12345, 23456), "Collision between  12345  and  23456 ");
}

TEST_F(Generation, AShorterMessageAfterALongOneLeavesNothingOfItBehind) {
  load(familyWithCollisions(1400));
  persons.treeStart = 3;
  std::vector<std::string> seen;
  h.keys.beforeEachKey = [&](std::size_t) { seen.push_back(h.row(25)); };
  h.keys.press({"x", "y"});
  ASSERT_TRUE(generate(kAll));
  const std::string keysLeft = " Key: next  Esc: skip these  A: skip all         ";
  // The first message is too long to start at column 50 and starts at 49;
  // the second stands at 50 with the blank at 49 again.
  EXPECT_EQ(seen, (std::vector<std::string>{keysLeft.substr(0, 48) + "Collision between  8  and  1400 ",
                                            keysLeft + "Collision between  9  and  10  "}));
  EXPECT_EQ(cells()[8], cells()[1400]);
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
