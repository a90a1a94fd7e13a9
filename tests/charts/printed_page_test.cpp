/*
 * Checks what printChartPage sends to the printer for a drawn chart page, and that the screen is
 * left as it was. Each test loads a family, draws a page, prints it and compares the captured
 * bytes line by line. A full page splits into 61 entries: screen row r lands in lines[r + 1], the
 * child box starts under lines[17], empty lines pad it to lines[39], the details chart follows,
 * and a form feed ends the page. Since the details chart keeps its place, tests can use fixed
 * indexes whatever the number of children.
 */
#include <gtest/gtest.h>

#include "charts/printed_page.h"
#include "harness/chart_fixture.h"
#include "printer/printer_output.h"

namespace grv::test {
namespace {

struct PrintFixture : ChartFixture {
  PrinterSettings settings;
  // Must stay below settings, because members are initialized in declaration order. Tests change
  // settings after construction and rely on output seeing the change.
  PrinterOutput output{h.printer, h.screen, settings, colors};

  // The printed lines: split at each line end, the form feed kept as the last.
  std::vector<std::string> print(int page, int margin) {
    chart.drawChartPage(page);
    return printShown(margin);
  }
  // Prints what is on the screen without drawing first, for tests that alter the page after
  // drawChartPage; print() would draw over their changes.
  std::vector<std::string> printShown(int margin) {
    // Drops the bytes of earlier output, so a second print on the same fixture is split on its
    // own.
    h.printer.bytes.clear();
    printChartPage(chart, h.screen, output, colors, margin);
    std::vector<std::string> lines;
    const std::string& b = h.printer.bytes;
    std::size_t start = 0;
    for (std::size_t i; (i = b.find("\r\n", start)) != std::string::npos; start = i + 2)
      lines.push_back(b.substr(start, i - start));
    // The rest after the last line end is added even when empty, so the result has one entry more
    // than there are line ends.
    lines.push_back(b.substr(start));
    return lines;
  }
};

// Converts before cutting: in CP437 each character is one byte, so offset 3 is column 4 and 74
// bytes reach column 77. In UTF-8 a box character takes three bytes and the offsets would be
// wrong.
std::string columns4to77(const std::string& utf8Row) { return cp437(utf8Row).substr(3, 74); }

const char* const kPage1Rows[] = {
    "   ┌───────────────┐ ┌───────────────┐    ┌───────────────┐ ┌───────────────┐   ",
    "   │    William    │ │   Elizabeth   │    │               │ │               │   ",
};

TEST(PrintedPage, SixtyLinesAndAFormFeedWithTheChildrenAndDetails) {
  PrintFixture f;
  f.load(smithFamily());
  auto lines = f.print(1, 6);
  ASSERT_EQ(lines.size(), 61u);
  EXPECT_EQ(lines[60], "\f");
  EXPECT_EQ(lines[0], " ");
  EXPECT_EQ(lines[1], " ");
  EXPECT_EQ(lines[2], "      " + columns4to77(kPage1Rows[0]));
  EXPECT_EQ(lines[3], "      " + columns4to77(kPage1Rows[1]));
  EXPECT_EQ(
      lines[17],
      "      " +
          columns4to77("          ┌────────────────────────────┴─────────────────────────────┐          "));
  // Margin 6 plus 7: the box's left edge is in screen column 11, and printing starts at column 4.
  const std::string side(13, ' ');
  EXPECT_EQ(lines[18], side + cp437("│ ") + f.chart.childText[1] + cp437(" │"));
  // The entry is 13 + 24 + 19 = 56 wide; with the two-character frame pieces the line is 60, like
  // the bottom edge of 58 dashes and two corners.
  EXPECT_EQ(lines[19], side + cp437("│ ") + " 2 Jane SMITH" + std::string(24, ' ') + "b1928  d      {   }" +
                           cp437(" │"));
  std::string bottom = "└";
  for (int k = 0; k < 58; ++k) bottom += "─";
  EXPECT_EQ(lines[20], side + cp437(bottom + "┘"));
  for (int k = 21; k <= 39; ++k) EXPECT_EQ(lines[k], "") << k;
  EXPECT_EQ(lines[40], " ");
  std::string top = "╔";
  for (int k = 0; k < 72; ++k) top += "═";
  EXPECT_EQ(lines[41], "      " + cp437(top + "╗"));
  EXPECT_EQ(lines[42].substr(6, 30), cp437("║") + " Husband:    John Henry SMITH");
  EXPECT_EQ(lines[57].substr(6, 1), cp437("╚"));
  EXPECT_EQ(lines[58], " ");
  EXPECT_EQ(lines[59], "      " + std::string(32, ' ') + "Page   1" + std::string(34, ' '));
  // The page on the screen is as before, the details window closed.
  EXPECT_EQ(f.h.text(23, 36, 8), "Page   1");
  EXPECT_EQ(f.h.screen.depth(), 0);
}

// John's first name, his son's and Mary's birth place carry the bytes 0x8A
// and 0x87 of a PAF file from another program; the name file gives them as
// 10 and 7, a line feed and a bell. With odd as two blanks, the same family
// without them.
FamilyFile oddNameBytes(const std::string& odd) {
  FamilyFile f = smithFamily();
  f.at(1).givenName1 = f.name("Jo" + odd + "hn");
  f.at(5).givenName1 = f.name("Tho" + odd + "mas");
  f.at(2).birth.place.levels[0] = f.name("Ro" + odd + "me");
  return f;
}

TEST(PrintedPage, NameBytesThatWouldBePrinterCommandsPrintAsBlanks) {
  // A lone line feed would not split a line here, since the split needs CR LF, so the count of 61
  // alone proves little. Comparing with the plain family, whose names are equally wide, shows any
  // stray byte.
  PrintFixture odd, plain;
  odd.load(oddNameBytes("\x8A\x87"));
  plain.load(oddNameBytes("  "));
  auto lines = odd.print(1, 6);
  // The screen keeps the PC's glyphs.
  EXPECT_EQ(odd.h.video.rowText(9).substr(13, 15), "    Jo\x0A\x07hn     ");
  EXPECT_EQ(odd.h.video.rowText(17).substr(15, 9), "Tho\x0A\x07mas ");
  ASSERT_EQ(lines.size(), 61u);
  EXPECT_EQ(lines, plain.print(1, 6));
  EXPECT_EQ(lines[10].substr(6, 30), cp437("       ║      Jo  hn       ║  "));
  EXPECT_EQ(lines[53].substr(6, 34), cp437("║ Born:        5 Mar 1902   Ro  me"));  // the details chart
  EXPECT_NE(lines[18].find("Tho  mas SMITH"), std::string::npos);
}

TEST(PrintedPage, NoChildrenLineAndTwentyEmptyLines) {
  PrintFixture f;
  f.load(smithFamily());
  auto lines = f.print(3, 6);
  ASSERT_EQ(lines.size(), 61u);
  // 23 + 11 + 24 fills the 58 columns between the frame's sides.
  EXPECT_EQ(lines[18], std::string(13, ' ') + cp437("│") + std::string(23, ' ') + "No children" +
                           std::string(24, ' ') + cp437("│"));
  EXPECT_EQ(lines[19].substr(13, 1), cp437("└"));
  for (int k = 20; k <= 39; ++k) EXPECT_EQ(lines[k], "") << k;
  EXPECT_EQ(lines[40], " ");
}

TEST(PrintedPage, EveryChildIsPrintedWhateverTheScreenShows) {
  PrintFixture f;
  f.load(familyWithChildren(6));
  f.chart.drawChartPage(1);
  // Scrolls the screen's list to the sixth child; the paper must still start with the first.
  f.chart.firstChildShown = 6;
  f.chart.showChildEntries();
  auto lines = f.printShown(1);
  ASSERT_EQ(lines.size(), 61u);
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(lines[17 + k].substr(8, 2 + 10),
              cp437("│ ") + " " + std::to_string(k) + " Child" + std::to_string(k) + " ");
  EXPECT_EQ(lines[24].substr(8, 1), cp437("└"));
  for (int k = 25; k <= 39; ++k) EXPECT_EQ(lines[k], "") << k;
}

// The twentieth child is on lines[17 + 20] and the frame closes on lines[38], leaving one empty
// line before the details chart. With 23 children the last three are left out and nothing below
// moves.
TEST(PrintedPage, AtMostTwentyChildrenOnPaper) {
  for (int count : {20, 23}) {
    PrintFixture f;
    f.load(familyWithChildren(count));
    auto lines = f.print(1, 1);
    ASSERT_EQ(lines.size(), 61u) << count;
    EXPECT_EQ(lines[37].substr(8, 12), cp437("│ ") + "20 Child20") << count;
    EXPECT_EQ(lines[38].substr(8, 1), cp437("└")) << count;
    EXPECT_EQ(lines[39], "") << count;
    EXPECT_EQ(lines[40], " ") << count;
  }
}

TEST(PrintedPage, ChildEntriesWithFourAndFiveDigitPagesEndAtTheFrame) {
  // Children on pages 1005 and 10005: entries that fill the box to its
  // frame on the screen; one on a three-digit page as usual.
  FamilyFile fam = couples(10010);
  // Couple n is made of persons 2n - 1 and 2n, so person 2009 is the man on page 1005, 20009 on
  // 10005 and 1001 on 501.
  fam.marry(1, 2, {2009, 20009, 1001});
  PrintFixture f;
  f.load(fam);
  const std::vector<std::string> lines = f.print(1, 6);
  const std::string box = cp437("┐");
  // The top edge's right corner gives the column where every entry must end.
  const std::size_t frame = lines[2 + 15].rfind(box);
  ASSERT_NE(frame, std::string::npos);
  ASSERT_EQ(lines[2 + 16 + 3], "             " + cp437("└") + repeated(cp437("─"), 58) + cp437("┘"));
  EXPECT_EQ(lines[2 + 16],
            "             " + cp437("│  1 Man1005 LANG                      b      d      {1005}│"));
  // {1005} takes the blank before the frame; {10005} is one wider still, so the dates move one
  // column left.
  EXPECT_EQ(lines[2 + 16 + 1],
            "             " + cp437("│  2 Man10005 LANG                    b      d      {10005}│"));
  EXPECT_EQ(lines[2 + 16 + 2],
            "             " + cp437("│  3 Man501 LANG                       b      d      {501} │"));
  for (int k = 0; k < 3; ++k) EXPECT_EQ(lines[static_cast<std::size_t>(2 + 16 + k)].size(), frame + 1);
}

TEST(PrintedPage, BoxCharactersGoThroughTheTranslation) {
  PrintFixture f;
  f.settings.translation[0] = '+';  // ┌
  f.settings.translation[4] = '-';  // ─
  f.load(smithFamily());
  f.chart.drawChartPage(1);
  // Column 9 less the first printed column 4 is offset 5 at margin 0, where a blank is expected
  // instead of the é.
  f.h.screen.writeDirect(cp437("é"), 2, 9, 7);  // over the W: no box character
  auto lines = f.printShown(0);
  EXPECT_EQ(lines[2].substr(0, 17), "+---------------" + cp437("┐"));
  EXPECT_EQ(lines[3].substr(0, 8), cp437("│") + "     il");
}

TEST(PrintedPage, EscStopsTheOutputButThePageIsLeftWhole) {
  PrintFixture f;
  f.load(smithFamily());
  f.chart.drawChartPage(1);
  auto before = f.h.snapshot();
  // Six entries mean five line ends, as the part after the last one counts too.
  f.h.keys.pressDuringPolls(4, keys::kEsc);
  auto lines = f.printShown(6);
  EXPECT_EQ(lines.size(), 6u);  // five lines went out, then nothing
  EXPECT_EQ(f.output.printCancelled, -1);
  auto after = f.h.snapshot();
  for (int r = 0; r < 24; ++r) EXPECT_EQ(after[r], before[r]) << r + 1;
  EXPECT_EQ(f.h.screen.depth(), 0);
}

}  // namespace
}  // namespace grv::test
