// The parents' boxes and their page references over families converted from
// PAF data: the same parents on every marriage's page, the father on the
// left, and references of any width that end inside the printed columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/printed_page.h"
#include "grvprep/grvprep_run.h"
#include "harness/chart_fixture.h"
#include "printer/printer_output.h"
#include "support/paf_builder.h"
#include "support/remarried_families.h"

namespace grv::test {
namespace {

using fixtures::PafBuilder;

struct ConvertedChart : ChartFixture {
  // Writes the PAF files, converts them as grvprep does and loads the result.
  void convertAndLoad(PafBuilder& paf) {
    paf.write(dir.path());
    ASSERT_EQ(prep::convertPafFiles(
                  {dir.path() / "INDIV2.DAT", dir.path() / "MARR2.DAT", dir.path() / "INDIV2.GRV"}),
              "");
    loadWritten();
  }
  // The first given names in the four parent boxes, left to right.
  std::vector<std::string> parentBoxes() const {
    std::vector<std::string> out;
    for (int column : {5, 23, 44, 62}) out.push_back(trimmed(h.text(2, column, 15)));
    return out;
  }
  static std::string trimmed(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
};

TEST(ParentsOnThePage, EveryMarriageOfAChildShowsTheSecondWifeAsMother) {
  PafBuilder paf;
  fixtures::addSecondWifesDaughter(paf);
  ConvertedChart f;
  f.convertAndLoad(paf);
  // Pages by the lower record: Dad-Ann 1, Bea-Dad 2, Kid-Xan 3, Yul-Kid 4.
  ASSERT_EQ(f.persons.lastPage(), 4);
  for (int page : {3, 4}) {
    SCOPED_TRACE(page);
    f.chart.drawChartPage(page);
    EXPECT_EQ(f.trimmed(f.h.text(9, 53, 15)), "Kid");
    EXPECT_EQ(f.parentBoxes(), (std::vector<std::string>{"", "", "Dad", "Bea"}));
    EXPECT_EQ(f.h.text(7, 73, 5), "{  2}");
  }
}

// Pages: Dad-Bea 1, Bea-Zed 2, Son-Sue 3, Pat-Gwen 4, Gwen-Ulf 5, Uma-Son 6.
TEST(ParentsOnThePage, AParentRecordThatIsTheMothersShowsTheFatherLeft) {
  PafBuilder paf;
  const auto fam = fixtures::addMothersRecordsNamed(paf);
  ConvertedChart f;
  f.convertAndLoad(paf);
  ASSERT_EQ(f.persons.lastPage(), 6);
  f.chart.drawChartPage(3);
  EXPECT_EQ(f.chart.husband.parent, fam.beasSecond);
  EXPECT_EQ(f.chart.wife.parent, fam.gwensSecond);
  EXPECT_EQ(f.parentBoxes(), (std::vector<std::string>{"Dad", "Bea", "Pat", "Gwen"}));
  EXPECT_EQ(f.h.text(7, 4, 5), "{  1}");  // the couple's page, as before
  EXPECT_EQ(f.h.text(7, 73, 5), "{  4}");
  // The H and W keys still lead there: the slots keep the parent links.
  EXPECT_EQ(f.persons.pageOfPerson(f.chart.husband.parent), 1);
  EXPECT_EQ(f.persons.pageOfPerson(f.chart.wife.parent), 4);
  // Son's second marriage shows the same parents.
  f.chart.drawChartPage(6);
  EXPECT_EQ(f.trimmed(f.h.text(9, 14, 15)), "Son");
  EXPECT_EQ(f.parentBoxes(), (std::vector<std::string>{"Dad", "Bea", "", ""}));
  EXPECT_EQ(f.h.text(7, 4, 5), "{  1}");
}

TEST(ParentsOnThePage, StopAndStartColoursFollowThePeopleIntoTheirBoxes) {
  PafBuilder paf;
  const auto fam = fixtures::addMothersRecordsNamed(paf);
  struct Case {
    const char* what;
    int start;
    std::vector<int> stops;
    int dad, bea, pat, gwen;  // the colour each box's names are in
  };
  const int bright = 15, stop = 4, start = 2;
  const Case cases[] = {
      {"father starts, mother stops", fam.dad, {fam.beasSecond}, start, stop, bright, bright},
      {"mother starts, father stops", fam.beasSecond, {fam.dad}, stop, start, bright, bright},
      {"the wife's side", fam.pat, {fam.gwensSecond}, bright, bright, start, stop},
      {"no marks", fam.son, {}, bright, bright, bright, bright},
  };
  ConvertedChart f;
  f.convertAndLoad(paf);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.persons.stopMarks.assign(static_cast<std::size_t>(f.persons.personCount()), '\0');
    for (int r : c.stops) f.persons.stopMarks[static_cast<std::size_t>(r - 1)] = '\xff';
    f.persons.treeStart = c.start;
    f.chart.drawChartPage(3);
    ASSERT_EQ(f.parentBoxes(), (std::vector<std::string>{"Dad", "Bea", "Pat", "Gwen"}));
    const int columns[] = {5, 23, 44, 62};
    const int want[] = {c.dad, c.bea, c.pat, c.gwen};
    for (int k = 0; k < 4; ++k)
      for (int row = 2; row <= 5; ++row)
        EXPECT_EQ(f.h.attr(row, columns[k] + 7), attribute(want[k], 0)) << "box " << k << " row " << row;
  }
}

// Couples 1..count on pages 1..count, then one couple for each pair of
// parents' pages asked for (0 for none), on the pages after them.
FamilyFile referencedCouples(int count, const std::vector<std::pair<int, int>>& parentPages) {
  FamilyFile fam;
  int n = 0;
  for (int k = 1; k <= count; ++k) {
    fam.person(++n, "Man", "", "Lang", 'M');
    fam.person(++n, "Wife", "", "Lang", 'F');
    fam.marry(n - 1, n);
  }
  for (auto [husbands, wifes] : parentPages) {
    fam.person(++n, "Son", "", "Dahl", 'M').parent =
        static_cast<std::int16_t>(husbands ? 2 * husbands - 1 : 0);
    fam.person(++n, "Daughter", "", "Berg", 'F').parent =
        static_cast<std::int16_t>(wifes ? 2 * wifes - 1 : 0);
    fam.marry(n - 1, n);
  }
  return fam;
}

struct PrintedChart : ChartFixture {
  PrinterSettings settings;
  PrinterOutput output{h.printer, h.screen, settings, colors};
  // Line 9 of the printed page: screen row 7 behind the margin.
  std::string printedRow7(int margin) {
    h.printer.bytes.clear();
    printChartPage(chart, h.screen, output, colors, margin);
    std::size_t at = 0;
    for (int k = 0; k < 8; ++k) at = h.printer.bytes.find("\r\n", at) + 2;
    return h.printer.bytes.substr(at, h.printer.bytes.find("\r\n", at) - at);
  }
};

// The reference of the wife's parents ends at column 77, the last one on
// paper, whatever its width; each side's blanks are as wide as the
// reference to the last page, so nothing of a wider one stays behind.
TEST(ParentsReferences, EveryWidthEndsInsideThePrintedColumns) {
  struct Case {
    int husbands, wifes;
    const char* row7From4;  // columns 4 to 11
    const char* row7From69;  // columns 69 to 80
  };
  struct Family {
    int couples;
    std::vector<Case> pages;  // drawn in this order
  };
  const Family families[] = {
      {1000,
       {{999, 1000, "{999}   ", "┘  {1000}   "},
        {1000, 999, "{1000}  ", "┘   {999}   "},
        {5, 0, "{  5}   ", "┘           "},
        {0, 1, "        ", "┘   {  1}   "}}},
      {10000,
       {{10000, 10000, "{10000} ", "┘ {10000}   "},
        {999, 999, "{999}   ", "┘   {999}   "},
        {0, 0, "        ", "┘           "}}},
  };
  for (const Family& fam : families) {
    std::vector<std::pair<int, int>> parentPages;
    for (const Case& c : fam.pages) parentPages.emplace_back(c.husbands, c.wifes);
    PrintedChart f;
    f.load(referencedCouples(fam.couples, parentPages));
    for (std::size_t k = 0; k < fam.pages.size(); ++k) {
      const Case& c = fam.pages[k];
      SCOPED_TRACE(testing::Message()
                   << fam.couples << " couples, parents on " << c.husbands << " and " << c.wifes);
      f.chart.drawChartPage(fam.couples + 1 + static_cast<int>(k));
      EXPECT_EQ(f.h.text(7, 4, 8), c.row7From4);
      EXPECT_EQ(f.h.text(7, 69, 12), c.row7From69);
      for (int col : {4, 77}) EXPECT_EQ(f.h.attr(7, col), attribute(15, 0)) << col;
      // On paper: the whole reference, brace and all, ends the line.
      const std::string line = f.printedRow7(6);
      EXPECT_EQ(line, std::string(6, ' ') + cp437(f.h.row(7)).substr(3, 74));
      EXPECT_EQ(line.substr(6, 8), cp437(c.row7From4));
      EXPECT_EQ(line.substr(line.size() - 9), cp437(c.row7From69).substr(0, 9));
    }
  }
}

}  // namespace
}  // namespace grv::test
