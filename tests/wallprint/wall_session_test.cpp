// The wall chart as grv holds it for the whole run, from the main screen's
// keys: the real layout options, generation, print run and index, and the
// way back to the chart page.
#include <gtest/gtest.h>

#include "collision_family.h"
#include "harness/session_fixture.h"
#include "index/index_fixture.h"
#include "wall_fixture.h"

namespace grv::test {
namespace {

const std::string kEsc = keys::kEsc;

// Whether every record of the person file is off the grid.
bool gridIsEmpty(PersonStore& persons) {
  for (int n = 1; n <= persons.personCount(); ++n)
    if (persons.wallRow(n) != 0 || persons.wallCol(n) != 0) return false;
  return true;
}

TEST(WallChartInTheSession, GenerateThenPrintWritesTheWholeWallChart) {
  SessionFixture f;
  f.startWith(johnAndMary(false), {"P", "W", "G", "W"});  // their son Thomas, unmarried
  // All People from record 1: the couple in row 1, Thomas under his father,
  // the band below his father holding the one line down.
  EXPECT_EQ(f.session.wallGrid.maxRow, 2);
  EXPECT_EQ(f.session.wallGrid.maxCol, 2);
  const auto expected = oneStripRun({
      "┌───────┬──┬─────────┬┬─────────┬──┬───────┐", "│Printed│  │         ││         │  │       │",
      "│15Mar91│  │    1    ││    2    │  │       │", "│10:00AM│  │         ││         │  │       │",
      "├───────┼──┴─────────┴┴─────────┴──┼───────┤", "│       │                          │       │",
      "├───────┤  ┌1────────┬┬1────────┐  ├───────┤", "│       │  │  John   ╞╡  Mary   │  │       │",
      "│   1   │  │  Henry  ╞╡         │  │   1   │", "│       │  │  SMITH  ╞╡  JONES  │  │       │",
      "├───────┤  └1900┬1970┴┴1902─────┘  ├───────┤", "│       │       │                  │       │",
      "├───────┤  ┌────┴────┐             ├───────┤", "│       │  │ Thomas  │             │       │",
      "│   2   │  │         │     ·       │   2   │", "│       │  │  SMITH  │             │       │",
      "├───────┤  └1926─────┘             ├───────┤", "│       │                          │       │",
      "├───────┼──┬─────────┬┬─────────┬──┼───────┤", "│       │  │         ││         │  │       │",
      "│       │  │    1    ││    2    │  │       │", "│       │  │         ││         │  │       │",
      "└───────┴──┴─────────┴┴─────────┴──┴───────┘",
  });
  EXPECT_EQ(splitLines(f.h.printer.bytes), expected);
  EXPECT_EQ(f.h.speaker.beeps(), 1u);  // the chart is ready
  EXPECT_EQ(f.h.text(5, 29, 27), "Wall Chart Printing Options");  // back on the printing options
}

TEST(WallChartInTheSession, TheIndexListsOnlyThePeopleOnTheGridWithTheLayoutsStamps) {
  SessionFixture f;
  f.h.clock.time = DateTime{2026, 12, 21, 13, 23, 0};
  // Descendants of John Henry: his parents William and Elizabeth and his
  // sister Alice are in the person file but not on the grid.
  f.startWith(smithFamily(), {"P", "W", "C", "G", "I", "I"});
  ASSERT_EQ(f.session.persons.wallRow(3), 0);
  IndexLines x;
  auto blankLines = [](int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += kCrLf;
    return out;
  };
  const std::string expected = commandOf({15}) + blankLines(6) + sp(16) + "INDEX" + kCrLf + sp(16) +
                               "Prepared on 21Dec26   1:23PM" + kCrLf + x.columnHeads(IndexKind::wall) +  //
                               x.heading("GREEN") + x.entry("Ruth", " 1927     2     2") +  //
                               x.heading("JONES") + x.entry("Mary Ann", " 1902     1     2") +  //
                               x.heading("SMITH") + x.entry("Jane", " 1928     2     3") +  //
                               x.entry("John Henry", " 1900     1     1") +
                               x.entry("Thomas", " 1926     2     1") +  //
                               blankLines(60 - 21) + x.footer(1) + "\f" + commandOf({27, 64});
  EXPECT_EQ(toUtf8(f.h.printer.bytes), toUtf8(expected));
  EXPECT_EQ(f.h.text(5, 29, 27), "Wall Chart Printing Options");
  EXPECT_EQ(f.session.persons.wallRow(5), 2);  // the grid stands for the next print
}

TEST(WallChartInTheSession, NewLayoutAfterAPrintStartsFromAnEmptyGrid) {
  SessionFixture f;
  bool emptyAtTheLayout = false;
  int firstMaxRow = 0;
  std::size_t firstPrint = 0;
  f.h.keys.beforeEachKey = [&](std::size_t taken) {
    if (taken == 5) {  // waiting for "N"
      firstPrint = f.h.printer.bytes.size();
      firstMaxRow = f.session.wallGrid.maxRow;
    }
    if (taken == 6) emptyAtTheLayout = gridIsEmpty(f.session.persons);  // the layout options again
  };
  // All People first (William, John's father, on the grid), then a new
  // layout of John's descendants, printed.
  f.startWith(smithFamily(), {"P", "W", "G", "W", "N", "C", "G", "W"});
  ASSERT_GT(firstPrint, 0u);
  EXPECT_NE(f.h.printer.bytes.substr(0, firstPrint).find("William"), std::string::npos);
  EXPECT_TRUE(emptyAtTheLayout);
  EXPECT_EQ(firstMaxRow, 3);  // William and Elizabeth above John
  for (int n : {3, 4, 6}) EXPECT_EQ(f.session.persons.wallRow(n), 0) << n;
  EXPECT_EQ(f.session.wallGrid.maxRow, 2);
  EXPECT_EQ(f.session.wallGrid.maxCol, 3);

  const auto lines = splitLines(f.h.printer.bytes.substr(firstPrint));
  ASSERT_EQ(lines.size(), 6u + 12u + 5u + 1u);
  EXPECT_EQ(lines[2], cp437("│15Mar91│  │    1    ││    2    ││    3    │  │       │"));
  EXPECT_EQ(lines[13], cp437("│       │  │ Thomas  ╞╡  Ruth   ││  Jane   │  │       │"));
  EXPECT_EQ(lines.back(), "\f" + kInit);
  EXPECT_EQ(f.h.printer.bytes.find("William", firstPrint), std::string::npos);
}

TEST(WallChartInTheSession, EveryoneOfAFamilyWithSharedCellsIsPrintedAndIndexedWhereTheyNowStand) {
  SessionFixture f;
  // Two messages and the count answered, the chart printed, its index.
  f.startWith(hanoverFamily(), {"P", "W", "G", "x", "x", "x", "W", "I", "I"});
  ASSERT_EQ(f.session.wallGrid.maxCol, 4);
  const std::string& bytes = f.h.printer.bytes;
  const std::size_t indexFrom = bytes.find("INDEX");
  ASSERT_NE(indexFrom, std::string::npos);
  const std::vector<std::string> chart = splitLines(bytes.substr(0, indexFrom));
  // William beside Augusta, Amelia beside Henry: every one of the ten in a
  // cell of their own, joined to their spouses and lines.
  // William beside Augusta, Amelia beside Henry: every one of the ten in a
  // cell of their own. The rule moves the lower record of a shared cell
  // whoever stays: Amelia now stands two columns right of her husband
  // George, Henry between them, and Henry's line comes down from the bar
  // that passes under Augusta.
  EXPECT_EQ(chart[13], cp437("│       │  │Frederick╞╡ Augusta ││ William ╞╡  Mary   │  │       │"));
  EXPECT_EQ(chart[16], cp437("├───────┤  └1687┬1751┴┴1689─1772┘└1690┬1765┴┴1692─1772┘  ├───────┤"));
  EXPECT_EQ(chart[17], cp437("│       │       ├──────────┐          │     ─────┐       │       │"));
  EXPECT_EQ(chart[18], cp437("├───────┤  ┌3───┴────┬┌────┴────┐┬3───┴────┐┌────┴────┐  ├───────┤"));
  EXPECT_EQ(chart[19], cp437("│       │  │ George  ╞│  Henry  │╡ Amelia  ││ Edward  │  │       │"));
  for (const char* name :
       {"George", "Sophia", "Frederick", "Amelia", "William", "Augusta", "Edward", "Mary", "Henry"})
    EXPECT_NE(bytes.substr(0, indexFrom).find(name), std::string::npos) << name;
  // The index lists each at the cell where they now stand.
  IndexLines x;
  const std::string index = bytes.substr(indexFrom);
  for (const auto& [name, figures] :
       std::vector<std::pair<std::string, std::string>>{{"Amelia Sophia", " 1711     3     3"},
                                                        {"Edward", " 1712     3     4"},
                                                        {"Frederick", " 1687     2     1"},
                                                        {"Henry", " 1715     3     2"},
                                                        {"William", " 1690     2     3"}})
    EXPECT_NE(index.find(x.entry(name, figures)), std::string::npos) << name;
  EXPECT_NE(index.find(x.entry("Augusta", " 1689     2     2")), std::string::npos);
  EXPECT_NE(index.find(x.entry("Mary", " 1692     2     4")), std::string::npos);
}

TEST(WallChartInTheSession, TheLayoutScreenCountsThePeopleUnderTheChartTypeTheLimitAndTheStopMarks) {
  SessionFixture f;
  std::vector<std::string> counts;
  f.h.keys.beforeEachKey = [&](std::size_t taken) {
    if (taken >= 7) counts.push_back(f.h.text(24, 1, 80));
  };
  // Jane, John and Mary's second child, marked where the tree stops; then
  // the layout screen through the three chart types, and Descendants of
  // one generation.
  f.startWith(smithFamily(), {"T", "C", "2", "\r", "P", "W", "c", "c", "c", "c", "L", "1", "\r", "G"});
  auto line = [](const std::string& text) {
    const std::size_t before = (80 - text.size()) / 2;
    return std::string(before, ' ') + text + std::string(80 - before - text.size(), ' ');
  };
  ASSERT_EQ(counts.size(), 9u);
  EXPECT_EQ(counts[0], line("The chart will hold 7 of the 8 people in the file."));  // All People
  EXPECT_EQ(counts[1], line("The chart will hold 4 of the 8 people in the file."));  // Descendants
  EXPECT_EQ(counts[2], line("The chart will hold 3 of the 8 people in the file."));  // Ancestors
  EXPECT_EQ(counts[3], line("The chart will hold 7 of the 8 people in the file."));
  EXPECT_EQ(counts[7], line("The chart will hold 2 of the 8 people in the file."));  // limit 1
  // And so many stand on the chart generated.
  int placed = 0;
  for (int n = 1; n <= f.session.persons.personCount(); ++n) placed += f.session.persons.wallRow(n) != 0;
  EXPECT_EQ(placed, 2);
  EXPECT_EQ(f.h.text(5, 29, 27), "Wall Chart Printing Options");
}

TEST(WallChartInTheSession, ThePeopleCountedAreIndividualsWithANameEachCountedOnce) {
  SessionFixture f;
  // Thomas married twice (two records, two cells), his second wife a
  // placeholder without a name, and Lone BERG in the file but in no
  // family: the All People chart from Thomas holds 8 of the file's 9 named
  // people, Thomas counted once.
  FamilyFile family = smithFamily();
  family.person(9, "Thomas", "", "Smith", 'M', 1926).headRecord = 5;
  family.at(5).nextRecord = 9;
  family.at(9).parent = 3;
  family.person(10, "", "", "", 'F');
  family.marry(9, 10);
  family.person(11, "Lone", "", "Berg", 'F');
  std::string count;
  f.h.keys.beforeEachKey = [&](std::size_t taken) {
    if (taken == 7) count = f.h.text(24, 1, 80);
  };
  // Jane's cell falls on her brother's wife Ruth's: a message and the count.
  f.startWith(family, {"T", "L", "1", "\r", "P", "W", "G", "x", "x"});
  ASSERT_EQ(f.session.persons.treeStart, 5);
  EXPECT_EQ(count, "               The chart will hold 8 of the 9 people in the file.               ");
  for (int n : {5, 9, 10}) EXPECT_NE(f.session.persons.wallRow(n), 0) << n;
  EXPECT_EQ(f.session.persons.wallRow(11), 0);
  EXPECT_EQ(f.h.text(5, 29, 27), "Wall Chart Printing Options");
}

// Every cell of the screen, characters and colours.
std::vector<std::pair<std::string, int>> cells(const Harness& h) {
  std::vector<std::pair<std::string, int>> out;
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) out.emplace_back(h.text(r, c, 1), h.attr(r, c));
  return out;
}

TEST(WallChartInTheSession, EscFromThePrintingOptionsDrawsTheChartPageAgain) {
  SessionFixture f;
  std::vector<std::pair<std::string, int>> page, back;
  std::string rowBehindTheOptions, menuBack;
  int depthBack = -1;
  f.h.keys.beforeEachKey = [&](std::size_t taken) {
    if (taken == 2) page = cells(f.h);  // page 2, before "P"
    if (taken == 5) rowBehindTheOptions = f.h.row(25);  // on the printing options
    if (taken == 6) back = cells(f.h), depthBack = f.h.screen.depth();  // back in the print menu
  };
  f.startWith(smithFamily(), {"N", "P", "W", "G", kEsc, kEsc});
  EXPECT_EQ(rowBehindTheOptions, std::string(80, ' '));  // the whole screen was the wall chart's
  ASSERT_EQ(back.size(), page.size());
  EXPECT_EQ(depthBack, 0);
  for (std::size_t i = 0; i < 24 * 80; ++i)
    EXPECT_EQ(back[i], page[i]) << "row " << i / 80 + 1 << " column " << i % 80 + 1;
  std::string menu;
  for (std::size_t i = 24 * 80; i < back.size(); ++i) menu += back[i].first;
  EXPECT_EQ(menu.substr(0, 20), " Three generation ch");  // the print menu stays open
  EXPECT_EQ(f.session.mainScreen.shownPage, 2);
  EXPECT_EQ(f.h.text(25, 1, 17), " Details   Jump  ");  // Esc there: the command line
}

TEST(WallChartInTheSession, AnIndexLeftWithEscDoesNotCloseThePrintMenuAfterTheWallChart) {
  SessionFixture f;
  std::string optionsAgain;
  f.h.keys.beforeEachKey = [&](std::size_t taken) {
    if (taken == 6) optionsAgain = f.h.text(5, 29, 27);  // after Esc on the index options
  };
  f.startWith(smithFamily(), {"P", "W", "G", "I", kEsc, kEsc});
  EXPECT_EQ(optionsAgain, "Wall Chart Printing Options");
  EXPECT_EQ(f.h.printer.bytes, "");
  EXPECT_EQ(f.h.text(25, 1, 20), " Three generation ch");  // the print menu stays open
  EXPECT_EQ(f.session.output.printCancelled, 0);
  EXPECT_EQ(f.h.text(23, 36, 8), "Page   1");
}

TEST(WallChartInTheSession, TheWallChartPrintsAtItsOwnFontSizeAfterTheIndex) {
  SessionFixture f;
  // PostScript on in the printer configuration; the wall chart's font size
  // 10, the index's stays 12.
  f.startWith(smithFamily(), {"P", "C", "O", kEsc, "W", "G", "F", "1", "0", "\r", "I", kEsc, "W"});
  ASSERT_EQ(f.session.settings.postScript, 1);
  ASSERT_EQ(f.session.settings.indexFontSize, 12);
  const std::string& bytes = f.h.printer.bytes;
  ASSERT_NE(bytes.find("Printed"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find(" 10  scalefont setfont"), std::string::npos);
  EXPECT_EQ(bytes.find(" 12  scalefont setfont"), std::string::npos);
  EXPECT_EQ(bytes.find(" 750  moveto"), std::string::npos);  // lines 12 points apart
  EXPECT_NE(bytes.find(" 754  moveto"), std::string::npos);  // 10 points apart
}

}  // namespace
}  // namespace grv::test
