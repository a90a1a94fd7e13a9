// The wall chart dialogue through its keys: the layout options, the
// printing options with every key, and the way between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "host/keyboard.h"
#include "index/index_printing.h"
#include "wall_fixture.h"
#include "wallchart/printing/wall_chart_menu.h"

namespace grv::test {
namespace {

// The two differ in their dates, John with a death year and Mary without one, which gives the
// start line both of its forms, "(1900-1970)" and "(1902-)".
FamilyFile couple() {
  FamilyFile f;
  f.person(1, "John", "Henry", "Smith", 'M', 1900, 1970);
  f.person(2, "Mary", "", "Jones", 'F', 1902);
  f.marry(1, 2);
  return f;
}

// Stands in for the generation run: closes the layout window, puts the
// couple on a grid of the size asked for and writes its lines file.
struct Dialogue : WallFixture {
  // The hooks set here hold a pointer to this object, so a Dialogue has to stay where it was
  // built. They read rows, cols and generationWorks when called, which lets a test set those after
  // construction and before the keys run.
  explicit Dialogue(const FamilyFile& family = couple()) {
    load(family);
    wall.generateWallChart = [this] {
      ++generations;
      // Has to be read before the couple is placed below, or the grid would look filled on every
      // generation.
      gridWasEmpty.push_back(persons.wallRow(1) == 0 && persons.wallRow(2) == 0);
      // Leaves the full-screen window open underneath, and the printing options then open over it.
      // That is the depth of 2 the tests expect afterwards.
      h.screen.closeWindow();
      place(1, 1, 1);
      place(2, 1, 2);
      setGrid(rows, cols);
      return generationWorks;
    };
    wall.printWallIndex = [this](std::string_view date, std::string_view time) {
      // Date and time are joined by one blank, so a time with a leading blank of its own would
      // show two.
      indexStamps.push_back(std::string(date) + " " + std::string(time));
      indexSawGrid = persons.wallRow(1) == 1;
    };
    // The picture is taken before a key is handed out, and also when the keys have run out. Shot k
    // therefore shows the screen after k keys were handled: run({"G"}) leaves two shots, the
    // layout window in shot 0 and the printing options in shot 1.
    h.keys.beforeEachKey = [this](std::size_t) { shots.push_back(snapshot()); };
  }
  std::vector<std::string> snapshot() const {
    // The empty string at index 0 lets the screen rows keep their own numbers, 1 to 25.
    std::vector<std::string> rows{""};
    for (int r = 1; r <= 25; ++r) rows.push_back(h.row(r));
    return rows;
  }
  // Runs the dialogue on the keys given; false when it wanted more keys.
  bool run(std::initializer_list<std::string> keys) {
    // Adds to whatever is already queued, so a test can press and type keys on h.keys first and
    // then call run({}).
    h.keys.press(keys);
    try {
      wall.wallChartMenu();
      return true;
    } catch (const KeysExhausted&) {
      // The exception leaves the dialogue in the middle of its work with its windows still open.
      // This is how most tests stop: they can then look at the live screen through h.attr as well
      // as at the shots. A result of true means that the dialogue ended by itself.
      return false;
    }
  }
  // Columns c..c+n-1 of a row as the screen stood when key number k (from
  // 0) was asked for.
  std::string at(std::size_t k, int row, int c, int n) const {
    // Box characters and dots take several bytes in UTF-8, so the row is cut in code page 437,
    // where a column is one byte, and turned back afterwards. Column 1 is offset 0. A shot that
    // was never taken makes shots.at throw.
    std::string cp = cp437(shots.at(k).at(static_cast<std::size_t>(row)));
    return toUtf8(cp.substr(static_cast<std::size_t>(c - 1), static_cast<std::size_t>(n)));
  }

  WallChart wall{context};
  int rows = 20, cols = 30;
  bool generationWorks = true;
  int generations = 0;
  std::vector<bool> gridWasEmpty;
  std::vector<std::string> indexStamps;
  bool indexSawGrid = false;
  std::vector<std::vector<std::string>> shots;
};

// Screen rows 10 to 19 from column 19, 42 characters wide, with the values of a fresh Dialogue.
// Row r is compared with entry r - 10.
const char* const kLayoutWindow[] = {
    "╔════════════════════════════════════════╗", "║        Wall Chart Layout Options       ║",
    "║                                        ║", "║ Horizontal Spacing: ∙∙∙∙∙∙∙∙∙∙∙∙∙∙  No ║",
    "║ Horizontal Optimization: ∙∙∙∙∙∙∙∙∙   4 ║", "║ Chart Type: ∙∙∙∙∙∙∙∙∙∙∙∙∙∙  All People ║",
    "║ Limit Generations: not for All People  ║", "║ Generate Wall Chart                    ║",
    "║ [ESC] Cancel                           ║", "╚════════════════════════════════════════╝",
};

// The pattern put on the screen first makes the blank rows 5 and 25 mean something: they are blank
// because the dialogue cleared them.
TEST(WallLayoutOptions, WindowOverAClearedScreen) {
  Dialogue d;
  fillPattern(d.h.video);
  EXPECT_FALSE(d.run({}));
  for (int r = 10; r <= 19; ++r) EXPECT_EQ(d.at(0, r, 19, 42), kLayoutWindow[r - 10]) << r;
  EXPECT_EQ(d.at(0, 5, 1, 80), std::string(80, ' '));
  EXPECT_EQ(d.at(0, 25, 1, 80), std::string(80, ' '));
  EXPECT_EQ(d.at(0, 20, 17, 42), std::string(42, ' '));  // the shadow
  EXPECT_EQ(d.h.attr(20, 17), 0);
  EXPECT_EQ(d.h.attr(1, 1), attribute(d.colors.textColor, d.colors.textBack));
  EXPECT_EQ(d.h.attr(13, 32), attribute(d.colors.keyColor, d.colors.barBack));  // S
  EXPECT_EQ(d.h.attr(13, 33), attribute(d.colors.barColor, d.colors.barBack));
  EXPECT_EQ(d.h.attr(18, 25), attribute(d.colors.keyColor, d.colors.barBack));  // [ESC]
  EXPECT_EQ(d.h.attr(15, 50), attribute(d.colors.keyColor, d.colors.barBack));  // the chart type
}

TEST(WallLayoutOptions, StartPersonIsNamedBelowTheWindowUntilTheGeneration) {
  Dialogue d;
  std::vector<std::string> rowsAtGeneration;
  auto generate = d.wall.generateWallChart;
  d.wall.generateWallChart = [&] {
    rowsAtGeneration = {d.h.row(22), d.h.row(23)};
    return generate();
  };
  struct Case {
    // nameFrom is a screen column counted from 1. For John the sentence has 19 characters before
    // the name, 28 of name and years and a full stop, 48 in all. Centred in 80 columns it has 16
    // blanks in front, so the name starts at 16 + 19 + 1 = 36.
    int start;
    const char* row22;
    int nameFrom, nameLength;
  };
  const Case cases[] = {
      {1, "                The tree starts at John Henry SMITH (1900-1970).                ", 36, 28},
      {2, "                     The tree starts at Mary JONES (1902-).                     ", 41, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    // Without this, shot 0 would still be the first case's screen.
    d.shots.clear();
    d.persons.treeStart = c.start;
    // Running out of keys leaves the windows open for the colour checks, so they are closed by
    // hand at the end of the loop before the dialogue is entered again.
    EXPECT_FALSE(d.run({}));
    EXPECT_EQ(d.at(0, 22, 1, 80), c.row22);
    EXPECT_EQ(d.at(0, 23, 1, 80),
              "       Press T on the main screen to start the tree from another person.        ");
    const int text = attribute(d.colors.textColor, d.colors.textBack);
    const int bright = attribute(d.colors.brightColor, d.colors.brightBack);
    for (int col = 1; col <= 80; ++col) {
      // The bright part takes in the years but not the full stop: for John columns 36 to 63, with
      // column 64 back in the text colour.
      const bool name = col >= c.nameFrom && col < c.nameFrom + c.nameLength;
      EXPECT_EQ(d.h.attr(22, col), name ? bright : text) << col;
      EXPECT_EQ(d.h.attr(23, col), text) << col;
    }
    while (d.h.screen.depth() > 0) d.h.screen.closeWindow();
  }
  // The generation's preview starts on a cleared screen.
  EXPECT_FALSE(d.run({"G"}));
  EXPECT_EQ(rowsAtGeneration, std::vector<std::string>(2, std::string(80, ' ')));
}

TEST(WallLayoutOptions, HowManyPeopleTheChartWillHoldStandsBelowTheStartPerson) {
  Dialogue d;
  std::vector<int> countedTypes;
  d.wall.countPeople = [&] {
    countedTypes.push_back(d.grid.chartType);
    // The count on the chart comes first, then the count in the file. The numbers depend on the
    // chart type so that the row's text shows which count it was made from.
    return WallHeadcount{d.grid.chartType == 0 ? 2 : 1, 2};
  };
  std::string rowAtGeneration;
  auto generate = d.wall.generateWallChart;
  d.wall.generateWallChart = [&] {
    rowAtGeneration = d.h.row(24);
    return generate();
  };
  // Counted on entering and after each change of the layout, not after a
  // key that changes nothing ("x", "H" left with Esc).
  EXPECT_FALSE(d.run({"x", "c", "H", keys::kEsc, "c", "c", "G"}));
  // One count on entering, then one for each of the three "c" keys, which lead through 1 and 2
  // back to 0. A count made for "x" or for the field left with Esc would add an entry.
  EXPECT_EQ(countedTypes, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_EQ(d.at(0, 24, 1, 80),
            "                 The chart will hold all 2 people in the file.                  ");
  // Shot 2 follows "x" and the first "c", so the chart type is 1 and the hook has answered 1 of 2.
  EXPECT_EQ(d.at(2, 24, 1, 80),
            "               The chart will hold 1 of the 2 people in the file.               ");
  const int text = attribute(d.colors.textColor, d.colors.textBack);
  for (int col = 1; col <= 80; ++col) EXPECT_EQ(d.h.attr(24, col), text) << col;
  EXPECT_EQ(rowAtGeneration, std::string(80, ' '));  // the preview has the screen to itself
}

// The edges of the wording: equal counts say "all", except that a file of one has a sentence of
// its own and an empty file keeps the "0 of the 0" form. "person" or "people" follows the number
// in the file, not the number on the chart, as {0, 1} shows.
TEST(WallLayoutOptions, HeadcountTexts) {
  struct Case {
    WallHeadcount count;
    const char* text;
  };
  const Case cases[] = {
      {{1, 1}, "The chart will hold the one person in the file."},
      {{3010, 3010}, "The chart will hold all 3010 people in the file."},
      {{2950, 3010}, "The chart will hold 2950 of the 3010 people in the file."},
      {{0, 1}, "The chart will hold 0 of the 1 person in the file."},
      {{0, 0}, "The chart will hold 0 of the 0 people in the file."},
  };
  for (const Case& c : cases) EXPECT_EQ(headcountText(c.count), c.text);
}

// The limit belongs to no single chart type: the 3 typed on Descendants is still there when "c"
// goes on to Ancestors. A typed 0 means no limit and is shown as "All". On All People the row says
// that the limit doesn't apply, and "L" opens no field.
TEST(WallLayoutOptions, GenerationLimitForDescendantsAndAncestorsOnly) {
  Dialogue d;
  EXPECT_FALSE(d.run({"L", "c", "L", "3", keys::kEnter, "c", "L", "0", keys::kEnter, "c", "L", "x"}));
  const std::string row = "Limit Generations: ";
  EXPECT_EQ(d.at(0, 16, 21, 38), row + "not for All People ");
  EXPECT_EQ(d.at(2, 16, 21, 38), row + "∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙ All");  // Descendants
  EXPECT_EQ(d.at(3, 16, 56, 3), "   ");  // cleared for typing
  EXPECT_EQ(d.at(6, 16, 21, 38), row + "∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙   3");  // Ancestors
  EXPECT_EQ(d.at(9, 16, 21, 38), row + "∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙ All");
  EXPECT_EQ(d.at(10, 16, 21, 38), row + "not for All People ");  // All People again
  EXPECT_EQ(d.grid.generationLimit, 0);
  // "L" on All People and "x" beep; the limit is left as it was.
  EXPECT_EQ(d.h.speaker.beeps(), 3u);
  const int bar = attribute(d.colors.barColor, d.colors.barBack);
  const int key = attribute(d.colors.keyColor, d.colors.barBack);
  // Back on All People the letter "L" alone stands out. The text in the value's place keeps the
  // bar colour, as there is no value to change.
  EXPECT_EQ(d.h.attr(16, 21), key);
  for (int col = 22; col <= 59; ++col) EXPECT_EQ(d.h.attr(16, col), bar) << col;
  // Kept with the chart type while grv runs, not in the settings file.
  Dialogue again;
  // Set before the dialogue runs, as an earlier visit would have left them. The first screen has
  // to show them without a key.
  again.grid.chartType = 2;
  again.grid.generationLimit = 12;
  EXPECT_FALSE(again.run({}));
  EXPECT_EQ(again.at(0, 16, 21, 38), row + "∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙  12");
  // Column 56 is the first of the three in the value field, here the blank before "12". The whole
  // field takes the key colour, while the dots before it do not.
  EXPECT_EQ(again.h.attr(16, 56), key);
  EXPECT_EQ(again.h.attr(16, 40), bar);
}

TEST(WallLayoutOptions, KeysChangeTheLayoutSettings) {
  Dialogue d;
  // Small and capital letters are mixed because both have to work. Three presses of "c" come round
  // to the first chart type again, and three of "s" end on "Yes", which is stored as a spacing of
  // 2.
  EXPECT_FALSE(d.run({"c", "C", "C", "s", "S", "S", "h", "1", "2", keys::kEnter, "x"}));
  const char* types[] = {" All People", "Descendants", "  Ancestors", " All People"};
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(d.at(k, 15, 48, 11), types[k]) << k;
  EXPECT_EQ(d.at(4, 13, 56, 3), "Yes");
  EXPECT_EQ(d.at(5, 13, 56, 3), " No");
  EXPECT_EQ(d.at(6, 13, 56, 3), "Yes");
  EXPECT_EQ(d.settings.wallSpacing, 2);
  EXPECT_EQ(d.at(7, 14, 56, 3), "   ");  // the field cleared for typing
  EXPECT_EQ(d.at(10, 14, 56, 3), " 12");
  EXPECT_EQ(d.settings.wallOptimization, 12);
  EXPECT_EQ(d.grid.chartType, 0);
  EXPECT_EQ(d.h.speaker.beeps(), 1u);  // "x" has no meaning here
}

TEST(WallLayoutOptions, EscBeforeAnyGenerationLeavesTheLinesFileAndEmptiesTheGrid) {
  Dialogue d;
  d.writeLinesFile("kept as it was");
  d.place(1, 3, 4);
  d.grid.chartType = 2;
  fillPattern(d.h.video);
  auto before = d.h.snapshot();
  EXPECT_TRUE(d.run({keys::kEsc}));
  EXPECT_EQ(readText(d.dir / "grvlines.txt"), "kept as it was");
  EXPECT_EQ(d.persons.wallRow(1), 0);
  EXPECT_EQ(d.persons.wallCol(1), 0);
  EXPECT_EQ(d.generations, 0);
  EXPECT_EQ(d.grid.chartType, 2);  // kept for the next visit
  EXPECT_EQ(d.h.snapshot(), before);
  EXPECT_EQ(d.h.screen.depth(), 0);
  EXPECT_EQ(d.h.printer.bytes, "");
}

// Esc is enough to see the flag fall: no generation runs here that could have reset it.
TEST(WallLayoutOptions, EnteringClearsTheSkippedCollisions) {
  Dialogue d;
  d.grid.collisionsSkipped = true;
  EXPECT_TRUE(d.run({keys::kEsc}));
  EXPECT_FALSE(d.grid.collisionsSkipped);
}

TEST(WallLayoutOptions, StampsAreMadeOnEntering) {
  Dialogue d;
  // Year, month, day, hour, minute, second. 13:23 becomes " 1:23PM", the hour filled with a blank
  // to two places and the seconds dropped.
  d.h.clock.time = {2026, 12, 21, 13, 23, 5};
  EXPECT_TRUE(d.run({keys::kEsc}));
  EXPECT_EQ(d.wall.stamps.wallDate, "21Dec26");
  EXPECT_EQ(d.wall.stamps.wallTime, " 1:23PM");
}

TEST(WallLayoutOptions, FailedGenerationEndsTheDialogue) {
  Dialogue d;
  d.generationWorks = false;
  fillPattern(d.h.video);
  auto before = d.h.snapshot();
  EXPECT_TRUE(d.run({"G"}));
  EXPECT_EQ(d.generations, 1);
  EXPECT_EQ(d.h.screen.depth(), 0);
  EXPECT_EQ(d.h.snapshot(), before);
}

// Screen rows 4 to 23 from column 7. The sizes fit 6 lines to a grid row and 11 characters to a
// column: 66 / 6 = 11 rows and 80 / 11 = 7.27 columns a page. The grid counts 2 more each way, so
// 22 / 11 = 2.00 pages of 11 inches and 32 / 7.27 = 4.40 pages of 8 inches. The total multiplies
// the pages rounded up, 2 x 5 = 10.
const char* const kPrintingWindow[] = {
    "╔══════════════════════════════════════════════════════════════════╗",
    "║                     Wall Chart Printing Options                  ║",
    "╟──────────────────────────────────────────────────────────────────╢",
    "║ Printer Mode Command: 18                                         ║",
    "╟──────────────────────────────────────────────────────────────────╢",
    "║                                Single piece (poster)             ║",
    "║ Total Lines/Page: ∙∙∙∙∙∙∙  66  Print ...                         ║",
    "║ Usable Lines/Page: ∙∙∙∙∙∙  66   Dot In Blank Cell: ∙∙∙∙∙∙∙∙∙ Yes ║",
    "║ Page Length (inches): ∙∙∙  11   Dates: ∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙ Yes ║",
    "║ Characters/Line: ∙∙∙∙∙∙∙∙  80   Other Marriage Reference ∙∙∙ Yes ║",
    "║ Line Width (inches): ∙∙∙∙   8   Cross Reference ∙∙∙∙∙∙∙∙∙∙∙∙ Yes ║",
    "╟──────────────────────────────────────────────────────────────────╢",
    "║ Print Wall chart  Print Index  New Layout  [ESC] Cancel  View    ║",
    "╠══════════════════════════════════════════════════════════════════╣",
    "║ Printed Size Of Wall Chart                                       ║",
    "║                                          Pages   Inches          ║",
    "║   11.00  Rows/Page            Vertical    2.00    22.00          ║",
    "║    7.27  Columns/Page       Horizontal    4.40    35.20          ║",
    "║                                  Total     10                    ║",
    "╚══════════════════════════════════════════════════════════════════╝",
};

TEST(WallPrintOptions, ScreenWithThePrintedSizeOfATwentyByThirtyGrid) {
  Dialogue d;
  EXPECT_FALSE(d.run({"G"}));
  ASSERT_EQ(d.shots.size(), 2u);
  for (int r = 4; r <= 23; ++r) EXPECT_EQ(d.at(1, r, 7, 68), kPrintingWindow[r - 4]) << r;
  EXPECT_EQ(d.at(1, 24, 1, 80), std::string(80, ' '));  // the cleared full screen around it
  EXPECT_EQ(d.h.attr(7, 9), attribute(d.colors.keyColor, d.colors.barBack));
  // "P" is already the key for the row above, the printer mode, so Page Length answers to its
  // second letter and the first stays in the bar colour.
  EXPECT_EQ(d.h.attr(12, 9), attribute(d.colors.barColor, d.colors.barBack));  // P of Page
  EXPECT_EQ(d.h.attr(12, 10), attribute(d.colors.keyColor, d.colors.barBack));  // a
  EXPECT_EQ(d.h.attr(12, 40), attribute(d.colors.keyColor, d.colors.barBack));  // " D"
  EXPECT_EQ(d.h.attr(12, 41), attribute(d.colors.keyColor, d.colors.barBack));
  EXPECT_EQ(d.h.attr(13, 35), attribute(d.colors.barColor, d.colors.barBack));
  EXPECT_EQ(d.output.pageTop, kPortraitPageTop);
}

TEST(WallPrintOptions, NumberFieldsAndToggles) {
  Dialogue d;
  // Letters come in both cases. "r" is pressed twice to show that a toggle comes back, and the
  // last field is left with Esc after a digit, which must throw the digit away.
  EXPECT_FALSE(d.run({"G", "t", "7", "0",          keys::kEnter, "U", "6",       "0",          keys::kEnter,
                      "a", "1", "4", keys::kEnter, "L",          "1", "3",       keys::kEnter, "b",
                      "d", "o", "r", "r",          "T",          "5", keys::kEsc}));
  const PrinterSettings& s = d.settings;
  EXPECT_EQ(s.wallTotalLines, 70);
  EXPECT_EQ(s.wallUsableLines, 60);
  EXPECT_EQ(s.wallPageLength, 14);
  EXPECT_EQ(s.wallLineWidth, 13);
  // The toggles are stored as 0 for No and -1 for Yes, not as 1.
  EXPECT_EQ(s.wallBlankDot, 0);
  EXPECT_EQ(s.wallDates, 0);
  EXPECT_EQ(s.wallOtherMarriageRef, 0);
  EXPECT_EQ(s.wallCrossRef, -1);
  EXPECT_EQ(d.at(2, 10, 35, 3), "   ");  // cleared for typing
  EXPECT_EQ(d.h.attr(10, 35), attribute(d.colors.barColor, d.colors.barBack));
  auto last = d.shots.size() - 1;
  EXPECT_EQ(d.at(last, 10, 35, 3), " 70");  // Esc in the field keeps 70
  EXPECT_EQ(d.at(last, 11, 35, 3), " 60");
  EXPECT_EQ(d.at(last, 12, 35, 3), " 14");
  EXPECT_EQ(d.at(last, 14, 35, 3), " 13");
  EXPECT_EQ(d.at(last, 11, 70, 3), " No");
  EXPECT_EQ(d.at(last, 12, 70, 3), " No");
  EXPECT_EQ(d.at(last, 13, 70, 3), " No");
  EXPECT_EQ(d.at(last, 14, 70, 3), "Yes");
  // 60 usable lines: 10 rows per page, 22 / 10 pages of 14 inches.
  EXPECT_EQ(d.at(last, 20, 11, 5), "10.00");
  // 2.20 pages of 14 inches are 30.80, and 4.40 pages of the new 13 inch width are 57.20. Total
  // Lines, now 70, has no part in this; the rows per page come from the 60 usable lines.
  EXPECT_EQ(d.at(last, 20, 49, 15), "  2.20    30.80");
  EXPECT_EQ(d.at(last, 21, 49, 15), "  4.40    57.20");
  // Part pages count as whole ones: 2.20 becomes 3 and 4.40 becomes 5, so 15.
  EXPECT_EQ(d.at(last, 22, 51, 3), " 15");
}

TEST(WallPrintOptions, CharactersPerLineAreCappedOnATextPrinter) {
  Dialogue d;
  // The length of the mode command lowers the cap. Ten bytes leave 244 characters, and three bytes
  // leave 251 in the next test; both pairs add up to 254. The 240 typed second lies below the cap
  // and is kept as typed.
  d.settings.wallModeCommand = std::string(10, '\x1b');
  d.settings.wallCharsPerLine = 250;  // not capped when the screen opens
  EXPECT_FALSE(d.run({"G", "C", "2", "5", "0", keys::kEnter, "c", "2", "4", "0", keys::kEnter}));
  EXPECT_EQ(d.at(1, 13, 35, 3), "250");
  EXPECT_EQ(d.at(6, 13, 35, 3), "244");
  EXPECT_EQ(d.settings.wallCharsPerLine, 240);
}

TEST(WallPrintOptions, ModeKeyOnATextPrinterEditsTheCommandThenCaps) {
  Dialogue d;
  d.settings.wallCharsPerLine = 254;
  d.h.keys.press({"G", "P"});
  // The typed text is added behind the "18" already in the field, giving "18,27,27", which is
  // stored as the three bytes themselves. The command is now longer, so the characters per line
  // must be capped again, from 254 to 251.
  d.h.keys.type(",27,27");
  d.h.keys.press({keys::kEnter, "f"});
  EXPECT_FALSE(d.run({}));
  EXPECT_EQ(d.settings.wallModeCommand, "\x12\x1b\x1b");
  EXPECT_EQ(d.settings.wallCharsPerLine, 251);
  auto last = d.shots.size() - 1;
  EXPECT_EQ(d.at(last, 7, 31, 10), "18,27,27  ");
  EXPECT_EQ(d.at(last, 13, 35, 3), "251");
  EXPECT_EQ(d.h.speaker.beeps(), 1u);  // "F" only beeps on a text printer
}

// On a PostScript printer row 7 holds the orientation instead of the mode command, and "P" turns
// it over. Row 9 gains the font size, which "F" edits.
TEST(WallPrintOptions, PostScriptPrinterHasOrientationAndFontSize) {
  Dialogue d;
  d.settings.postScript = 1;
  d.settings.wallCharsPerLine = 250;
  d.settings.wallFontSize = 9;
  EXPECT_FALSE(d.run({"G", "p", "F", "7", keys::kEnter, "P"}));
  EXPECT_EQ(d.at(1, 7, 9, 35), "Portrait/Landscape Mode: Portrait  ");
  EXPECT_EQ(d.at(1, 9, 9, 29), "Font Size: ∙∙∙∙∙∙∙∙∙∙∙∙∙∙   9");
  EXPECT_EQ(d.at(2, 7, 34, 9), "Landscape");
  // The first "P" also brings the 250 characters down to 247.
  EXPECT_EQ(d.at(2, 13, 35, 3), "247");
  EXPECT_EQ(d.settings.wallLandscape, 0);
  EXPECT_EQ(d.settings.wallFontSize, 7);
  // The size goes to the settings, where it is kept, and to the printer output, which prints with
  // it.
  EXPECT_EQ(d.output.fontSize, 7);
  EXPECT_EQ(d.output.pageTop, kPortraitPageTop);  // the second "P" turned it back
  EXPECT_EQ(d.at(d.shots.size() - 1, 7, 34, 9), "Portrait ");
}

// No "P" is pressed: a landscape setting from before must reach the output as soon as the printing
// options are shown.
TEST(WallPrintOptions, LandscapeSetsThePageTopBeforeEachKey) {
  Dialogue d;
  d.settings.postScript = 1;
  d.settings.wallLandscape = -1;
  EXPECT_FALSE(d.run({"G"}));
  EXPECT_EQ(d.output.pageTop, kLandscapePageTop);
}

TEST(WallPrintOptions, PrintThenNewLayoutStartsFromAnEmptyGrid) {
  Dialogue d;
  // Small enough for one page, so two form feeds in the output mean two prints.
  d.rows = 1;
  d.cols = 2;
  EXPECT_FALSE(d.run({"G", "W", "n", "G", "w"}));
  EXPECT_EQ(d.generations, 2);
  EXPECT_EQ(d.gridWasEmpty, std::vector<bool>({true, true}));
  // Both prints are whole: mode command, 17 lines, form feed, init.
  const std::string& b = d.h.printer.bytes;
  EXPECT_EQ(std::count(b.begin(), b.end(), '\f'), 2);
  EXPECT_EQ(b.find("\x1b@"), b.find('\f') + 1);
  // The layout screen again between them, with its window over the cleared screen.
  EXPECT_EQ(d.at(3, 11, 28, 25), "Wall Chart Layout Options");
  EXPECT_EQ(d.at(3, 5, 1, 80), std::string(80, ' '));
  EXPECT_EQ(d.h.screen.depth(), 2);  // the full-screen window and the printing window
}

// Leaving from here differs from Esc in the layout window, after which the grid is empty.
TEST(WallPrintOptions, EscLeavesTheWallChartWithTheScreenRestored) {
  Dialogue d;
  fillPattern(d.h.video);
  auto before = d.h.snapshot();
  EXPECT_TRUE(d.run({"G", keys::kEsc}));
  EXPECT_EQ(d.h.screen.depth(), 0);
  EXPECT_EQ(d.h.snapshot(), before);
  EXPECT_EQ(d.persons.wallRow(1), 1);  // the grid stays for the index
}

TEST(WallPrintOptions, IndexIsPrintedWithTheStampsAndTheGrid) {
  Dialogue d;
  d.h.clock.time = {2026, 12, 21, 0, 10, 0};
  EXPECT_FALSE(d.run({"G", "i", "I"}));
  // Ten minutes past midnight is written "00:10AM", not "12:10AM". Both calls get the stamps the
  // dialogue made on entering.
  EXPECT_EQ(d.indexStamps, std::vector<std::string>({"21Dec26 00:10AM", "21Dec26 00:10AM"}));
  EXPECT_TRUE(d.indexSawGrid);
  EXPECT_EQ(d.at(3, 5, 29, 27), "Wall Chart Printing Options");
}

// John and Mary on the grid, their son Thomas left off it; "I" prints the
// index through the real index printer.
struct DialogueWithIndex : Dialogue {
  // Static because it is called to build the base's argument, before there is an object.
  static FamilyFile withSon() {
    FamilyFile f = couple();
    f.person(3, "Thomas", "", "Smith", 'M', 1926);
    return f;
  }
  DialogueWithIndex() : Dialogue(withSon()) {
    // Runs after the base's constructor and replaces its hook, so indexStamps and indexSawGrid
    // stay untouched in this fixture.
    wall.printWallIndex = [this](std::string_view date, std::string_view time) {
      index.printIndex(IndexKind::wall, date, time);
    };
  }
  // Shares settings and output with the wall chart. That is how a font size set for the index can
  // reach a chart printed later.
  IndexPrinter index{h.screen, persons, names, colors, settings, output};
};

TEST(WallPrintOptions, WallChartIndexListsOnlyThePeopleOnTheGrid) {
  DialogueWithIndex d;
  d.h.clock.time = {2026, 12, 21, 22, 5, 0};
  // The first "I" opens the index options and the second, pressed there, prints. Esc then ends the
  // dialogue from the printing options. Thomas is in the person file but has no cell, so his name
  // must not appear.
  EXPECT_TRUE(d.run({"G", "I", "I", keys::kEsc}));
  const std::string& b = d.h.printer.bytes;
  EXPECT_NE(b.find("Prepared on 21Dec26  10:05PM"), std::string::npos);
  EXPECT_NE(b.find("John Henry"), std::string::npos);
  EXPECT_NE(b.find("Mary"), std::string::npos);
  EXPECT_EQ(b.find("Thomas"), std::string::npos);
  EXPECT_EQ(d.h.screen.depth(), 0);
}

// The index options set the printer's font size to the index's; the wall
// chart printed afterwards from the same screen keeps its own size.
TEST(WallPrintOptions, WallChartAfterTheIndexPrintsInItsOwnFontSize) {
  DialogueWithIndex d;
  d.settings.postScript = 1;
  d.settings.wallFontSize = 10;
  d.settings.indexFontSize = 8;
  d.rows = 1;
  d.cols = 1;
  // Here Esc leaves the index options without printing, so the output begins with the wall chart.
  EXPECT_FALSE(d.run({"G", "I", keys::kEsc, "W"}));
  const std::string& b = d.h.printer.bytes;
  // rfind with position 0 looks at the very start alone, so this checks that the output begins
  // with the wall chart's size of 10 and not the index's 8.
  EXPECT_EQ(b.rfind("/DOSfont findfont\r\n 10  scalefont setfont\r\n18  764  moveto\r\n", 0), 0u);
  EXPECT_EQ(d.output.fontSize, 10);
}

TEST(WallPrintOptions, SinglePieceKeyPrintsThePoster) {
  struct Case {
    int postScript;
    const char* row9;
  };
  const Case cases[] = {
      {0, "║                                Single piece (poster)             ║"},
      {1, "║ Font Size: ∙∙∙∙∙∙∙∙∙∙∙∙∙∙  12  Single piece (poster)             ║"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.postScript);
    Dialogue d;
    d.settings.postScript = c.postScript;
    d.rows = 1;
    d.cols = 2;
    EXPECT_FALSE(d.run({"G", "s"}));
    EXPECT_EQ(d.at(1, 9, 7, 68), c.row9);
    EXPECT_EQ(d.h.attr(9, 40), attribute(d.colors.keyColor, d.colors.barBack));
    EXPECT_EQ(d.h.attr(9, 41), attribute(d.colors.barColor, d.colors.barBack));
    const std::string& b = d.h.printer.bytes;
    // What ends a page in the output: the showpage operator on a PostScript printer, the form feed
    // character on a text printer.
    const std::string formFeed = c.postScript == 1 ? "showpage" : "\f";
    std::size_t pages = 0;
    for (std::size_t at = 0; (at = b.find(formFeed, at)) != std::string::npos; ++at) ++pages;
    EXPECT_EQ(pages, 1u);
    // Printing in one piece must leave the page settings as they were, since the ordinary print
    // from the same screen uses them.
    EXPECT_EQ(d.settings.wallCharsPerLine, 80);
    EXPECT_EQ(d.settings.wallUsableLines, 66);
    EXPECT_EQ(d.h.screen.depth(), 2);  // the printing window stays
  }
}

TEST(WallPrintOptions, OtherKeysBeep) {
  Dialogue d;
  // A letter without a meaning, a digit outside any field and an extended key: one beep for each.
  EXPECT_FALSE(d.run({"G", "Z", "1", keys::extended(72)}));
  EXPECT_EQ(d.h.speaker.beeps(), 3u);
}

}  // namespace
}  // namespace grv::test
