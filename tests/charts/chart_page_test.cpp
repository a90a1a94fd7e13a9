/*
 * Checks the three-generation chart page and the details chart by drawing them on the fixture's
 * screen and reading back text and colours cell by cell. Each test builds a small family or a very
 * large one, loads it and then draws a page; the details tests draw the chart page first and the
 * details after it. Several tests draw a second page on the same screen, because what a wide name
 * or number leaves behind shows only there.
 */
#include <gtest/gtest.h>

#include "harness/chart_fixture.h"

namespace grv::test {
namespace {

// Rows 1 to 23 of the screen, 80 cells each, with row r at index r - 1. The parents' boxes have 15
// cells inside, starting at columns 5, 23, 44 and 62; the children's entries start at column 13 of
// rows 17 to 21.
const char* const kSmithPage1[23] = {
    "   ┌───────────────┐ ┌───────────────┐    ┌───────────────┐ ┌───────────────┐   ",
    "   │    William    │ │   Elizabeth   │    │               │ │               │   ",
    "   │               │ │               │    │               │ │               │   ",
    "   │     SMITH     │ │     BROWN     │    │               │ │               │   ",
    "   │ b1870   d1940 │ │ b1872   d1950 │    │               │ │               │   ",
    "   └───────┬───────┘ └───────┬───────┘    └───────┬───────┘ └───────┬───────┘   ",
    "   {  2}   └────────┬────────┘                    └────────┬────────┘           ",
    "          ╔═════════╧═════════╗                  ╔═════════╧═════════╗          ",
    "          ║       John        ║                  ║       Mary        ║          ",
    "          ║       Henry       ║                  ║        Ann        ║          ",
    "          ║       SMITH       ║                  ║       JONES       ║          ",
    "          ║ Born:        1900 ║     Marriage     ║ Born:  5 Mar 1902 ║          ",
    "          ║ Died:        1970 ║   12 Jun 1925    ║ Died:        1980 ║          ",
    "          ╚═════════╤═════════╝                  ╚═════════╤═════════╝          ",
    "                    └──────────────────┬───────────────────┘                    ",
    "          ┌────────────────────────────┴─────────────────────────────┐          ",
    "          │  1 Thomas SMITH                      b1926  d      {  3} │          ",
    "          │  2 Jane SMITH                        b1928  d      {   } │          ",
    "          │                                                          │          ",
    "          │                                                          │          ",
    "          │                                                          │          ",
    "          └──────────────────────────────────────────────────────────┘          ",
    "                                   Page   1                                     ",
};

TEST(ChartPage, WholePageAsTheScreenShowsIt) {
  ChartFixture f;
  f.load(smithFamily());
  f.chart.drawChartPage(1);
  for (int r = 1; r <= 23; ++r) EXPECT_EQ(f.h.row(r), kSmithPage1[r - 1]) << "row " << r;
  EXPECT_EQ(f.h.row(25).substr(0, 38), " Drawing tree chart, please wait..... ");
  EXPECT_EQ(f.h.attr(25, 70), attribute(1, 7));

  const int text = attribute(11, 0), bright = attribute(15, 0);
  EXPECT_EQ(f.h.attr(1, 4), text);  // frame
  EXPECT_EQ(f.h.attr(23, 36), text);  // page line
  EXPECT_EQ(f.h.attr(7, 4), bright);  // reference
  EXPECT_EQ(f.h.attr(2, 9), bright);  // a parent
  EXPECT_EQ(f.h.attr(9, 19), attribute(2, 0));  // the husband: record 1 starts the tree
  EXPECT_EQ(f.h.attr(9, 60), bright);  // the wife
  EXPECT_EQ(f.h.attr(12, 37), bright);
  EXPECT_EQ(f.h.attr(15, 11), bright);  // the blanks under the husband's box
  EXPECT_EQ(f.h.attr(17, 13), bright);
  EXPECT_EQ(f.chart.childCount, 2);
  // Children are counted from 1 and slot 0 is a filler, so slot 1 holds Thomas, record 5.
  EXPECT_EQ(f.chart.childPerson[1], 5);
}

TEST(ChartPage, QuietDrawingLeavesRow25Alone) {
  ChartFixture f;
  f.load(smithFamily());
  // A marker text stands in for a print run's progress line; drawing must not touch it.
  f.h.screen.writeDirect("progress", 25, 1, 0x17);
  f.chart.quietDrawing = true;
  f.chart.drawChartPage(1);
  EXPECT_EQ(f.h.text(25, 1, 8), "progress");
}

// The sex decides the side, not the record number: Karl is record 2 and still goes left. A name is
// centred in 15 cells with the odd blank on the right, so the four letters of LIND get 5 blanks
// before and 6 after.
TEST(ChartPage, AWifeWithTheLowerRecordNumberIsStillShownOnTheRight) {
  FamilyFile fam;
  fam.person(1, "Anna", "", "Berg", 'F', 1850);
  fam.person(2, "Karl", "", "Lind", 'M', 1848);
  fam.marry(2, 1);
  ChartFixture f;
  f.load(fam);
  f.chart.drawChartPage(1);
  EXPECT_EQ(f.h.text(11, 14, 15), "     LIND      ");
  EXPECT_EQ(f.h.text(11, 53, 15), "     BERG      ");
  EXPECT_EQ(f.chart.husbandRecord(), 2);
  EXPECT_EQ(f.chart.wifeRecord(), 1);
}

// A man with three marriages: records 1, 4 and 6 are his; each marriage a page.
FamilyFile threeMarriages() {
  FamilyFile fam;
  fam.person(1, "Peter", "", "Holt", 'M', 1800);
  fam.person(2, "Ann", "", "First", 'F');
  fam.person(3, "Beth", "", "Second", 'F');
  // Records 4 and 6 point back to record 1 as their head, and the nextRecord links below chain 1
  // to 4 to 6. Both are needed for the three records to count as one man.
  fam.person(4, "Peter", "", "Holt", 'M', 1800).headRecord = 1;
  fam.person(5, "Cora", "", "Third", 'F');
  fam.person(6, "Peter", "", "Holt", 'M', 1800).headRecord = 1;
  fam.marry(1, 2);
  fam.marry(4, 3);
  fam.marry(6, 5);
  fam.at(1).nextRecord = 4;
  fam.at(4).nextRecord = 6;
  return fam;
}

TEST(ChartPage, OtherMarriageReferencesCycleThroughEveryMarriage) {
  ChartFixture f;
  f.load(threeMarriages());
  // Pages by the lower record number: 1-2 is page 1, 3-4 page 2, 5-6 page 3.
  const char* expected[] = {"{  2}", "{  3}", "{  1}"};
  for (int page = 1; page <= 3; ++page) {
    f.chart.drawChartPage(page);
    // The reference names the page of the next marriage and wraps at the end: 1 gives 2, 2 gives
    // 3, 3 gives 1. The wives have one marriage each, so their place at column 66 stays blank.
    EXPECT_EQ(f.h.text(15, 11, 5), expected[page - 1]) << "page " << page;
    EXPECT_EQ(f.h.text(15, 66, 5), "     ") << "page " << page;
  }
}

TEST(ChartPage, HusbandWithoutParentsAndAParentWithoutSpouse) {
  FamilyFile fam;
  fam.person(1, "Ole", "", "Moe", 'M');
  fam.person(2, "Kari", "", "Dahl", 'F');
  fam.person(3, "Lars", "", "Dahl", 'M', 1820);  // Kari's father, never married
  fam.marry(1, 2);
  fam.at(2).parent = 3;
  ChartFixture f;
  f.load(fam);
  f.chart.drawChartPage(1);
  // The three boxes without a person, both of the husband's parents and the wife's mother, must be
  // blank inside.
  for (int r = 2; r <= 5; ++r) {
    EXPECT_EQ(f.h.text(r, 5, 15), std::string(15, ' '));
    EXPECT_EQ(f.h.text(r, 23, 15), std::string(15, ' '));
    EXPECT_EQ(f.h.text(r, 62, 15), std::string(15, ' '));
  }
  EXPECT_EQ(f.h.text(7, 4, 5), "     ");
  EXPECT_EQ(f.h.text(4, 44, 15), "     DAHL      ");
  EXPECT_EQ(f.h.text(5, 45, 13), "b1820   d    ");
  // A parent who is on file but has no couple page gets the number 0, whereas a side with no
  // parents at all, as at column 4, shows no reference.
  EXPECT_EQ(f.h.text(7, 73, 5), "{  0}");
}

TEST(ChartPage, MoreChildrenLabelFromSixChildren) {
  std::string line;
  // Appended piece by piece because "─" is several bytes in UTF-8, so a string of 29 single
  // characters cannot hold it.
  for (int k = 0; k < 29; ++k) line += "─";
  // Rows 17 to 21 hold five entries, so five children leave the frame line plain and the sixth
  // brings up the label. The fifth child is on row 21 in both cases.
  for (int count : {5, 6}) {
    ChartFixture f;
    f.load(familyWithChildren(count));
    f.chart.drawChartPage(1);
    if (count == 5) {
      EXPECT_EQ(f.h.text(22, 32, 29), line);
    } else {
      EXPECT_EQ(f.h.text(22, 32, 17), "┤ More children ├");
      EXPECT_EQ(f.h.attr(22, 32), attribute(11, 0));
      EXPECT_EQ(f.h.attr(22, 33), attribute(11, 7));
      // Column 34 is the M, the hot key, in the key colour; the rest of the words from column 35
      // have the bar colour.
      EXPECT_EQ(f.h.attr(22, 34), attribute(11, 7));
      EXPECT_EQ(f.h.attr(22, 35), attribute(1, 7));
      EXPECT_EQ(f.h.attr(22, 48), attribute(11, 0));
    }
    EXPECT_EQ(f.h.text(21, 13, 3), " 5 ");
  }
}

TEST(ChartPage, ChildrenEntriesAreFiftySixCharactersWithThePageAtTheEnd) {
  ChartFixture f;
  f.load(familyWithChildren(12));
  f.chart.drawChartPage(1);
  ASSERT_EQ(f.chart.childCount, 12);
  EXPECT_EQ(f.chart.childText[9].substr(0, 3), " 9 ");
  EXPECT_EQ(f.chart.childText[10].substr(0, 3), "10 ");
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(f.chart.childText[k].size(), 56u);
    EXPECT_EQ(f.chart.childText[k].substr(51, 5), "{   }");
  }
  // The widths add up to 56: 3 for the number and its blank, 33 for the name (11 letters and 22
  // blanks here), 15 for the years and 5 for the page reference, which therefore starts at offset
  // 51.
  EXPECT_EQ(f.chart.childText[10],
            "10 " + std::string("Child10 VIK") + std::string(22, ' ') + " b1910  d      {   }");
}

TEST(ChartPage, MoreThanTwentyChildrenAreAllListed) {
  ChartFixture f;
  f.load(familyWithChildren(23));
  f.chart.drawChartPage(1);
  EXPECT_EQ(f.chart.childCount, 23);
  EXPECT_EQ(f.chart.childText[23].substr(0, 3), "23 ");
}

TEST(ChartPage, StopAndStartColours) {
  ChartFixture f;
  f.load(smithFamily());
  // The marks are indexed from 0, so record r has its mark at r - 1: index 3 is record 4 and index
  // 6 is record 7. treeStart, in contrast, holds the record number itself.
  f.persons.stopMarks[3] = '\xff';  // Elizabeth, the husband's other parent
  f.persons.stopMarks[6] = '\xff';  // Jane, the second child
  f.persons.treeStart = 2;  // Mary
  f.chart.drawChartPage(1);
  EXPECT_EQ(f.h.attr(2, 23), attribute(4, 0));
  EXPECT_EQ(f.h.attr(5, 24), attribute(4, 0));
  EXPECT_EQ(f.h.attr(9, 14), attribute(15, 0));  // the husband stays bright
  EXPECT_EQ(f.h.attr(9, 53), attribute(2, 0));
  EXPECT_EQ(f.h.attr(13, 52), attribute(2, 0));
  EXPECT_EQ(f.h.attr(18, 13), attribute(4, 0));
  EXPECT_EQ(f.h.attr(17, 13), attribute(15, 0));
  // The start mark wins over a stop mark.
  f.persons.stopMarks[1] = '\xff';
  f.chart.drawChartPage(1);
  EXPECT_EQ(f.h.attr(9, 53), attribute(2, 0));
}

// The number is padded to three places and widens beyond that instead of being cut. centerName
// likewise returns a name of 15 or more characters as it is; "Ab" leaves 13 blanks, 6 before it
// and 7 after.
TEST(ChartPage, PageNumbersAboveNineHundredNinetyNineKeepAllTheirDigits) {
  EXPECT_EQ(pageReference(7), "{  7}");
  EXPECT_EQ(pageReference(1234), "{1234}");
  EXPECT_EQ(rightAligned3(1000), "1000");
  EXPECT_EQ(centerName("Abcdefghijklmno"), "Abcdefghijklmno");
  EXPECT_EQ(centerName("Abcdefghijklmnop"), "Abcdefghijklmnop");
  EXPECT_EQ(centerName("Ab"), "      Ab       ");
}

TEST(DetailsChart, EmptyEventsShowTheirLabelsAndLongNamesAreCut) {
  FamilyFile fam;
  std::string given(16, 'G');
  fam.person(1, given, given, "Abcdefghijklmnop", 'M', 1900);  // a full name of 16+1+16+1+16 = 50
  fam.person(2, "Mary", "", "Jones", 'F');
  fam.marry(1, 2);
  ChartFixture f;
  f.load(fam);
  f.chart.drawChartPage(1);
  f.h.screen.openWindow(1, 1, 24, 80, 0, 11, 0, 0);
  f.chart.drawDetailsChart();
  EXPECT_EQ(f.h.text(1, 4, 3), "╔══");
  EXPECT_EQ(f.h.text(3, 4, 2), "╟─");
  EXPECT_EQ(f.h.text(8, 4, 2), "╠═");
  EXPECT_EQ(f.h.text(17, 77, 1), "╝");
  EXPECT_EQ(f.h.text(2, 6, 12), "Husband:    ");
  // The label takes 12 cells and the date follows. A date with only a year keeps the 7 cells of
  // day and month blank, so 1900 starts 19 cells in.
  EXPECT_EQ(f.h.text(4, 6, 26), "Born:              1900   ");
  EXPECT_EQ(f.h.text(5, 6, 40), "Christened: " + std::string(28, ' '));
  EXPECT_EQ(f.h.text(7, 6, 40), "Buried:     " + std::string(28, ' '));
  EXPECT_EQ(f.h.text(11, 18, 10), "Mary JONES");
  EXPECT_EQ(f.h.attr(2, 6), attribute(11, 0));
  EXPECT_EQ(f.h.attr(2, 18), attribute(15, 0));
  EXPECT_EQ(f.h.text(20, 6, 12), "            ");  // no change date
  EXPECT_EQ(f.h.row(25).substr(0, 41), " Drawing details chart, please wait..... ");
  EXPECT_EQ(f.chart.fullNameField(fam.name(given), fam.name(given), fam.name("Abcdefghijklmnop"), 57),
            given + " " + given + " ABCDEFGHIJKLMNOP       ");
}

TEST(DetailsChart, ANameOfFiftyEightCharactersIsCutToFiftySeven) {
  FamilyFile fam;
  ChartFixture f;
  fam.person(1, "Aaaaaaaaaaaaaaaa", "Bbbbbbbbbbbbbbbb", "Cccccccccccccccc", 'M');
  fam.texts.push_back("Dddddddddddddddd");
  f.load(fam);
  // 16 + 1 + 16 + 1 + 16 = 50; the field is padded to 57, and a longer one cut.
  std::string field = f.chart.fullNameField(1, 2, 3, 57);
  EXPECT_EQ(field.size(), 57u);
  // Two given names of 16 with their blanks use 34 of the 40 cells, which leaves 6 letters of the
  // surname.
  std::string longField = f.chart.fullNameField(1, 2, 3, 40);
  EXPECT_EQ(longField, "Aaaaaaaaaaaaaaaa Bbbbbbbbbbbbbbbb CCCCCC");
}

TEST(DetailsChart, PlacesLongerThanTheBoxAreCutAtItsEdge) {
  FamilyFile fam;
  fam.person(1, "Ole", "", "Moe", 'M');
  fam.person(2, "Kari", "", "Dahl", 'F');
  fam.marry(1, 2);
  Person& ole = fam.at(1);
  ole.birth.place.levels = {fam.name("Saint Petersburg"), fam.name("Kingsborough"),
                            fam.name("Northumberland"), fam.name("United Kingdom")};
  ChartFixture f;
  f.load(fam);
  f.chart.drawChartPage(1);
  f.chart.drawDetailsChart();
  // The field runs from column 32 to 76, 45 cells. The first three levels with their commas take
  // 17 + 13 + 15 = 45, so the country finds no room and the frame at column 77 must survive.
  EXPECT_EQ(f.h.text(4, 32, 45), "Saint Petersburg,Kingsborough,Northumberland,");
  EXPECT_EQ(f.h.text(4, 77, 1), "║");
}

}  // namespace
}  // namespace grv::test

namespace grv::test {
namespace {

// 1010 couples, records 2k-1 and 2k on page k; page 1001's husband is a son
// of page 1000's couple.
FamilyFile thousandCouples() {
  FamilyFile fam = couples(1010);
  // Records 1999 and 2000 are the couple of page 1000, and 2001 = 2 * 1001 - 1 is the husband of
  // page 1001.
  fam.marry(1999, 2000, {2001});
  return fam;
}

TEST(ChartPage, FourDigitPagesLeaveNoTraceOnTheNextPage) {
  ChartFixture f;
  f.load(thousandCouples());
  f.chart.drawChartPage(1001);
  EXPECT_EQ(f.h.text(7, 4, 6), "{1000}");
  EXPECT_EQ(f.h.text(23, 36, 9), "Page 1001");
  // A four-digit reference is six cells wide, one more than usual, so the redraw must blank the
  // extra cell as well, without touching the box corner at column 12.
  f.chart.drawChartPage(5);
  EXPECT_EQ(f.h.text(7, 4, 6), "      ");
  EXPECT_EQ(f.h.text(23, 36, 10), "Page   5  ");
  EXPECT_EQ(f.h.text(7, 12, 1), "└");
}

// 10,010 couples; page 1's couple has 101 children: the husband of page
// 10005 first, 99 unmarried ones, and the husband of page 1001 last.
FamilyFile tenThousandCouples() {
  FamilyFile fam = couples(10010);
  // The couples use records 1 to 20020, so the unmarried children start at 20021. The first child,
  // 20009, is the husband of page 10005.
  std::vector<int> kids{20009};
  for (int k = 0; k < 99; ++k) {
    fam.person(20021 + k, "Christopherson", "Bartholomew", "Langeland", 'F');
    kids.push_back(20021 + k);
  }
  // Gives the husband of page 1001 a long name; the test expects his page reference to be there
  // still, so he must remain married.
  fam.person(2001, "Christopherson", "Bartholomew", "Langeland", 'M');
  kids.push_back(2001);
  fam.marry(1, 2, kids);
  return fam;
}

TEST(ChartPage, WideReferencesAndChildNumbersKeepTheChildrenFrameWhole) {
  ChartFixture f;
  f.load(tenThousandCouples());
  f.chart.drawChartPage(1);
  ASSERT_EQ(f.chart.childCount, 101);
  // The frame must stay at column 70. The seven cells of {10005} use up the blank before the frame
  // and take one more from the name field, so the years move one column left.
  EXPECT_EQ(f.h.text(17, 13, 58), " 1 Man10005 LANG                    b      d      {10005}│");
  EXPECT_EQ(f.h.text(18, 13, 58),
            " 2 Christopherson Bartholomew LANGEL b      d      {   } │");  // as before
  f.chart.firstChildShown = 101;
  f.chart.showChildEntries();
  // Here the three-digit child number shortens the name by one letter, and the six-cell reference
  // uses up the blank before the frame.
  EXPECT_EQ(f.h.text(17, 13, 58), "101 Christopherson Bartholomew LANGE b      d      {1001}│");
  f.chart.drawChartPage(10005);
  EXPECT_EQ(f.h.text(23, 36, 10), "Page 10005");
  f.chart.drawChartPage(5);
  EXPECT_EQ(f.h.text(17, 70, 1), "│");
  EXPECT_EQ(f.h.text(23, 36, 11), "Page   5   ");
}

TEST(ChartPage, AChildrenChainInARingEndsWhereItComesBack) {
  // Three children whose last leads back to the second; one to itself.
  for (int back : {4, 5}) {
    FamilyFile fam = familyWithChildren(3);
    // The children are records 3, 4 and 5. Row 20 is where a fourth entry would appear if the
    // chain were followed round again.
    fam.at(5).nextSibling = static_cast<std::int16_t>(back);
    ChartFixture f;
    f.load(fam);
    f.chart.drawChartPage(1);
    EXPECT_EQ(f.chart.childCount, 3);
    EXPECT_EQ(f.chart.childPerson, (std::vector<int>{0, 3, 4, 5}));
    EXPECT_EQ(f.h.text(20, 13, 10), std::string(10, ' '));
  }
}

TEST(ChartPage, ASixteenCharacterParentNameRunsOverTheFrameOnlyOnItsOwnPage) {
  FamilyFile fam = smithFamily();
  fam.at(3).givenName1 = fam.name("Bartholomewsmith");  // 16 characters
  ChartFixture f;
  f.load(fam);
  f.chart.drawChartPage(1);
  // The 16 letters start at column 5 and so cover the box's right edge at column 20. Page 3 has to
  // draw that edge anew.
  EXPECT_EQ(f.h.text(2, 5, 16), "Bartholomewsmith");
  f.chart.drawChartPage(3);
  EXPECT_EQ(f.h.text(2, 20, 1), "│");
}

}  // namespace
}  // namespace grv::test
