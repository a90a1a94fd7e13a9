/*
 * Checks the printed title page byte by byte, using a PrinterRig that captures what is sent. For a
 * text printer the expected page is built whole by textTitlePage, or the output is cut up by
 * linesOf and single lines are looked up by their index. The PostScript test builds its own list
 * of commands and follows the vertical position as it goes. The last tests cover stopping with Esc
 * and the prompt between single sheets.
 */
#include "charts/title_page.h"

#include <gtest/gtest.h>

#include "printer/printer_rig.h"

namespace grv::test {
namespace {

std::string blanks(int n) { return std::string(n, ' '); }

// The printed title page on a text printer, line by line, with the defaults.
std::string textTitlePage(const PrinterSettings& s, const std::string& nameLine, const std::string& date) {
  std::string page;
  for (int i = 0; i < 15; ++i) page += kCrLf;
  page += s.boldOnCommand + blanks(31) + "The History of the" + kCrLf;
  page += nameLine + kCrLf;
  page += blanks(37) + "Family" + kCrLf;
  page += kCrLf + kCrLf;
  page += blanks(26) + "This data was compiled by" + kCrLf;
  page += kCrLf;
  for (int i = 0; i < 4; ++i) page += blanks(29) + kCrLf;
  page += kCrLf + kCrLf + kCrLf;
  page += blanks(22) + "This data was printed on " + date + s.boldOffCommand + kCrLf;
  return page + "\f";
}

// The piece after the last line end is always added, even when it is empty. A page of 30 lines and
// a form feed therefore gives 31 entries.
std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find(kCrLf, start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  lines.push_back(bytes.substr(start));
  return lines;
}

TEST(TitlePage, OnATextPrinterIsThirtyLinesInBoldAndAFormFeed) {
  PrinterRig rig;
  printTitlePage(rig.output, rig.settings, rig.clock, kDefaultTitleName);
  EXPECT_EQ(rig.printer.bytes, textTitlePage(rig.settings, blanks(37) + "indiv2", "03-15-1991"));

  auto lines = linesOf(rig.printer.bytes);
  ASSERT_EQ(lines.size(), 31u);  // 30 lines, then the form feed alone
  EXPECT_EQ(lines[30], "\f");
  EXPECT_EQ(lines[15].substr(0, 2), commandOf({27, 69}));
  EXPECT_EQ(lines[29].substr(lines[29].size() - 2), commandOf({27, 70}));
  for (int i = 22; i < 26; ++i) EXPECT_EQ(lines[i], blanks(29)) << "credit line " << i - 21;
  EXPECT_TRUE(rig.keys.shots.empty());  // continuous paper: no prompt
}

TEST(TitlePage, CentresNamesOfUpToEightCharactersRoundingHalvesToEven) {
  struct Case {
    std::string name;
    int blanks;
  };
  // Halves go to the even number: 7 characters leave 36.5 and get 36 blanks, 5 leave 37.5 and get
  // 38. A name wider than the 80 columns gets no blanks, never a negative count.
  for (const Case& c :
       {Case{"indiv2", 37}, Case{"SMITHSON", 36}, Case{"A", 40}, Case{"JOHNSON", 36}, Case{"JONES", 38},
        Case{"", 40}, Case{"NINECHARS", 36}, Case{std::string(100, 'X'), 0}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(titleNameIndent(c.name.size()), c.blanks);
    PrinterRig rig;
    printTitlePage(rig.output, rig.settings, rig.clock, c.name);
    EXPECT_EQ(linesOf(rig.printer.bytes)[16], blanks(c.blanks) + c.name);
  }
}

TEST(TitlePage, PrintsTheDateOfTheClockAndTheCreditLinesGiven) {
  PrinterRig rig;
  rig.clock.time = DateTime{2001, 7, 4, 23, 59, 0};
  printTitlePage(rig.output, rig.settings, rig.clock, "indiv2",
                 CreditLines{"Mary Smith", "", "Salt Lake", "1991"});
  auto lines = linesOf(rig.printer.bytes);
  EXPECT_EQ(lines[29], blanks(22) + "This data was printed on 07-04-2001" + rig.settings.boldOffCommand);
  EXPECT_EQ(lines[22], blanks(29) + "Mary Smith");
  EXPECT_EQ(lines[23], blanks(29));
  EXPECT_EQ(lines[24], blanks(29) + "Salt Lake");
  EXPECT_EQ(lines[25], blanks(29) + "1991");
}

TEST(TitlePage, OnAPostScriptPrinterSwitchesToBoldAndEndsThePage) {
  PrinterRig rig;
  rig.settings.postScript = 1;
  rig.output.pageSetup();
  // The page set-up is needed first but is not under test, so its bytes are dropped.
  rig.printer.bytes.clear();
  printTitlePage(rig.output, rig.settings, rig.clock, kDefaultTitleName);

  auto moveTo = [](int y) { return "18 " + postScriptNumber(y) + " moveto"; };
  std::vector<std::string> expected;
  int y = 762;
  // Each line ends with a move to the next one, 12 points down, and an empty line is that move
  // alone. After the 15 empty lines y is 762 - 180 = 582.
  auto line = [&](const std::string& text) {
    if (!text.empty()) expected.push_back("(" + text + ") show");
    y -= 12;
    expected.push_back(moveTo(y));
  };
  for (int i = 0; i < 15; ++i) line("");
  expected.insert(expected.end(), {"/Courier-Bold findfont", " 12  scalefont setfont"});
  line(blanks(31) + "The History of the");
  line(blanks(37) + "indiv2");
  line(blanks(37) + "Family");
  line("");
  line("");
  line(blanks(26) + "This data was compiled by");
  line("");
  for (int i = 0; i < 4; ++i) line(blanks(29));
  for (int i = 0; i < 3; ++i) line("");
  // The date is added without the helper because the change back from bold comes between its text
  // and the move that ends the line.
  expected.push_back("(" + blanks(22) + "This data was printed on 03-15-1991) show");
  expected.insert(expected.end(), {"/DOSfont findfont", " 12  scalefont setfont"});
  line("");
  expected.insert(expected.end(),
                  {"showpage", "/DOSfont findfont", " 12  scalefont setfont", moveTo(762), ""});
  EXPECT_EQ(linesOf(rig.printer.bytes), expected);
}

TEST(TitlePage, EscStopsTheRestOfThePage) {
  PrinterRig rig;
  rig.keys.script.pressDuringPolls(5, keys::kEsc);
  printTitlePage(rig.output, rig.settings, rig.clock, kDefaultTitleName);
  // Six of the 15 empty lines at the top were out when Esc took effect. Nothing follows them, not
  // even the form feed.
  EXPECT_EQ(rig.printer.bytes, kCrLf + kCrLf + kCrLf + kCrLf + kCrLf + kCrLf);
  EXPECT_EQ(rig.output.printCancelled, -1);
}

TEST(TitlePage, SingleSheetsAskForTheNextSheetAfterThePage) {
  PrinterRig rig;
  rig.settings.singleSheet = 1;
  // Kept to show at the end that the prompt put back the screen it covered.
  auto before = rig.video.cells();
  rig.keys.script.press("x");
  printTitlePage(rig.output, rig.settings, rig.clock, kDefaultTitleName);
  ASSERT_EQ(rig.keys.shots.size(), 1u);
  EXPECT_EQ(shotText(rig.keys.shots[0], 11, 21, 40), "Position the paper for the next page ...");
  EXPECT_EQ(rig.speaker.beeps(), 1u);
  EXPECT_EQ(rig.printer.bytes.back(), '\f');  // the page was out before the prompt
  EXPECT_EQ(rig.video.cells(), before);
}

}  // namespace
}  // namespace grv::test
