// The chart printing options and runs, driven by keys from the main screen.
#include <gtest/gtest.h>

#include "charts/chart_print_reference.h"
#include "charts/chart_print_run.h"
#include "harness/session_fixture.h"

namespace grv::test {
namespace {

const std::string kEsc = keys::kEsc;
const std::string kEnter = keys::kEnter;
const std::string kInit = commandOf({27, 64});
// A printed chart line is 74 characters wide, screen columns 4 to 77, and the alignment line has
// the same width.
const std::string kStars(74, '*');
const std::string kCrLf = "\r\n";

struct PrintSession : SessionFixture {
  const std::string& bytes() const { return h.printer.bytes; }
  // The window is recognised by its title on row 14, so this tells whether the options are on top
  // at that moment.
  bool optionsShown() const { return h.text(14, 2, 41) == "┤Three Generation Chart Printing Options├"; }
};

std::size_t count(const std::string& bytes, const std::string& piece) {
  std::size_t n = 0;
  // Moves on by one byte after a hit, so overlapping hits would count separately; the pieces
  // searched for here cannot overlap themselves.
  for (std::size_t at = bytes.find(piece); at != std::string::npos; at = bytes.find(piece, at + 1)) ++n;
  return n;
}

// The run is started from page 2 to show that the user's page is drawn again afterwards, although
// the run drew all three pages on the same screen. The margin 6 is the default left margin 1 plus
// 5 binding spaces. The four form feeds belong to the title page and three chart pages.
TEST(ChartPrint, AllChartsSingleSidedPrintTheTitleAndEveryPageThenInitialize) {
  PrintSession f;
  f.startWith(smithFamily(), {"n", "P", "t", "C", kEsc});
  ReferenceRun ref(smithFamily(), PrinterSettings{});
  ref.start().title().page(1, 6).page(2, 6).page(3, 6).init();
  EXPECT_EQ(f.bytes(), ref.bytes());
  EXPECT_EQ(f.bytes().substr(0, 1), commandOf({18}));
  EXPECT_EQ(f.bytes().substr(f.bytes().size() - 3), "\f" + kInit);
  EXPECT_EQ(count(f.bytes(), "\f"), 4u);
  // Back on the page the user was on, with the main command line: the print
  // menu closed after the run.
  EXPECT_EQ(f.h.text(23, 36, 8), "Page   2");
  EXPECT_EQ(f.h.text(25, 1, 17), " Details   Jump  ");
  EXPECT_EQ(f.h.screen.depth(), 0);
  EXPECT_FALSE(f.session.chart.quietDrawing);
  EXPECT_EQ(f.h.speaker.beeps(), 0u);
}

TEST(ChartPrint, OnlyTheRightHandPagesPrintWithTheBindingSpaces) {
  PrintSession f;
  f.startWith(smithFamily(), {"P", "T", "C", kEsc});
  // Skips n form feeds; the first ends the title page, so n is also the page number. The two lines
  // passed over are a blank and a line end each, 3 bytes, hence the 6.
  auto firstLineOfPage = [&](int n) {
    std::size_t at = 0;
    for (int k = 0; k < n; ++k) at = f.bytes().find('\f', at) + 1;
    return f.bytes().substr(at + 6, 12);  // past the two one-blank lines
  };
  // In a single-sided run page 2 gets the binding spaces too, so all three pages start with 6
  // blanks. The expected corner is converted because the stream holds one byte per box character.
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(firstLineOfPage(n), "      " + cp437("┌─────")) << n;
}

TEST(ChartPrint, SingleSheetsAreAskedForAfterTheTitleAndBetweenPages) {
  PrintSession f;
  std::vector<std::size_t> promptedAt;
  // The hook runs before a key is taken, while the prompt is still up. The number of bytes sent by
  // then tells where in the run the prompt came.
  f.h.keys.beforeEachKey = [&](std::size_t) {
    if (f.h.text(11, 21, 40) == "Position the paper for the next page ...")
      promptedAt.push_back(f.bytes().size());
  };
  // Single sheets are set in the printer configuration first.
  f.startWith(smithFamily(), {"P", "C", "P", kEsc, "T", "C", "x", "x", "x", kEsc});
  ReferenceRun ref(smithFamily(), PrinterSettings{});
  ref.start().title();
  // Lengths of the reference stream after the title and after pages 1 and 2. No length is taken
  // after page 3, since the last page is not followed by a prompt.
  const std::size_t afterTitle = ref.bytes().size();
  ref.page(1, 6);
  const std::size_t afterPage1 = ref.bytes().size();
  ref.page(2, 6);
  const std::size_t afterPage2 = ref.bytes().size();
  ref.page(3, 6).init();
  EXPECT_EQ(promptedAt, (std::vector<std::size_t>{afterTitle, afterPage1, afterPage2}));
  EXPECT_EQ(f.bytes(), ref.bytes());  // the prompts change nothing on paper
  EXPECT_EQ(f.h.speaker.beeps(), 3u);  // each prompt sounds once
  EXPECT_EQ(f.h.text(25, 1, 17), " Details   Jump  ");
}

// Row 25 while a run prints: the progress line in the bar colours with the
// page being handled over "xxx", and the Esc key at the right.
TEST(ChartPrint, RowTwentyFiveShowsTheProgressOfEachRun) {
  const std::string kCancel = "[ESC] Cancel ";
  // The full 80 cells: the page numbers end at column 51, then 16 blanks, and [ESC] starts at
  // column 68.
  auto allCharts = [&](const std::string& page) {
    return "     Printing pages.....Printing page  " + page + "  to    3" + std::string(16, ' ') + kCancel;
  };
  PrintSession f;  // single sheets, so that the run waits with the page on the screen
  std::vector<std::string> rows;
  f.h.keys.beforeEachKey = [&](std::size_t) {
    if (f.h.text(11, 21, 8) != "Position") return;
    rows.push_back(f.h.row(25));
    for (int c : {1, 6, 40, 51, 67, 73, 80}) EXPECT_EQ(f.h.attr(25, c), attribute(1, 7)) << c;
  };
  f.startWith(smithFamily(), {"P", "C", "P", kEsc, "T", "C", "x", "x", "x", kEsc});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], allCharts("  1"));  // the title page's sheet is asked for with page 1 drawn
  EXPECT_EQ(rows[1], allCharts("  2"));
  EXPECT_EQ(rows[2], allCharts("  3"));

  PrintSession d;  // double sided: the turning window comes after every page of pass 1 was drawn
  std::string atTurn;
  std::vector<int> keyColumns;
  d.h.keys.beforeEachKey = [&](std::size_t) {
    if (d.h.text(10, 27, 25) != "Right hand pages complete") return;
    atTurn = d.h.row(25);
    for (int c = 1; c <= 80; ++c)
      if (d.h.attr(25, c) == attribute(11, 7)) keyColumns.push_back(c);
  };
  // Enter at the first field keeps page 1, then 4 is typed as the last page. The first Esc after Y
  // answers the turning window.
  d.startWith(fourPageFamily(), {"P", "T", "D", "R", kEnter, "4", kEnter, "Y", kEsc, kEsc});
  // The number shown is 4, the end of the range, although pass 1 prints only pages 1 and 3: the
  // line follows the pages handled, not just those printed.
  EXPECT_EQ(atTurn, "     Printing pages.....Printing page    4  to    4" + std::string(16, ' ') + kCancel);
  EXPECT_EQ(keyColumns, (std::vector<int>{68, 69, 70, 71, 72}));

  FamilyFile fam =
      smithFamily();  // modified pages: no page changed, so no sheet is asked for after the title
  // A change reference on the first record is what makes the M key available on the options
  // screen.
  fam.at(1).changeRef = 1;
  PrintSession m;
  std::vector<std::string> modified;
  m.h.keys.beforeEachKey = [&](std::size_t) {
    if (m.h.text(11, 21, 8) == "Position") modified.push_back(m.h.row(25));
  };
  m.startWith(fam, {"P", "C", "P", kEsc, "T", "M", "0", "1",    " ", "J",
                    "A", "N", " ", "1",  "9", "9", "0", kEnter, "x", kEsc});
  // A sheet is asked for only when another page is to follow, and here nothing comes after the
  // title.
  EXPECT_EQ(modified.size(), 0u);
  EXPECT_NE(m.h.printer.bytes.find("Family"), std::string::npos);  // the title page did print
}

TEST(ChartPrint, DoubleSidedPrintsOddPagesThenTheTurningWindowThenEvenPages) {
  PrintSession f;
  std::size_t atTurn = 0;
  f.h.keys.beforeEachKey = [&](std::size_t) {
    if (f.h.text(10, 27, 25) != "Right hand pages complete") return;
    atTurn = f.bytes().size();
    EXPECT_EQ(f.h.text(9, 24, 31), "╔═════════════════════════════╗");
    EXPECT_EQ(f.h.text(12, 28, 23), "Reverse paper and press");
    EXPECT_EQ(f.h.text(14, 29, 21), "[ANY KEY] to continue");
    EXPECT_EQ(f.h.attr(14, 29), attribute(11, 7));
    EXPECT_EQ(f.h.attr(14, 38), attribute(1, 7));
    EXPECT_EQ(f.h.text(15, 29, 19), "[ESC]     to cancel");
    EXPECT_EQ(f.h.text(16, 24, 31), "╚═════════════════════════════╝");
    EXPECT_EQ(f.h.screen.depth(), 1);
    EXPECT_EQ(f.h.screen.window(1).shadow, 1);
  };
  f.startWith(fourPageFamily(), {"P", "T", "D", "C", " ", kEsc});
  ReferenceRun ref(fourPageFamily(), PrinterSettings{});
  ref.start().title().page(1, 6).page(3, 6);
  // At the turning window exactly the title and pages 1 and 3 have been sent.
  EXPECT_EQ(atTurn, ref.bytes().size());
  // The even pages have the left margin alone, 1 instead of 6, because the binding spaces belong
  // to the right hand pages.
  ref.page(2, 1).page(4, 1).init();
  EXPECT_EQ(f.bytes(), ref.bytes());
  // Yes is stored as -1 and no as 0, so a comparison with 1 would not find it.
  EXPECT_EQ(f.session.settings.chartDoubleSided, -1);
}

// The stream of a double-sided run read back literally, without the step by
// step reference: the title page of 30 lines, then pages 1, 3, 2, 4 of 60
// lines each behind their margins, the page number line last, then the
// Initialize.
TEST(ChartPrint, ADoubleSidedRunReadBackPageByPage) {
  PrintSession f;
  // Left margin 2 and binding spaces 4 make the two margins differ: 2 + 4 = 6 for pages 1 and 3,
  // and 2 for pages 2 and 4.
  f.startWith(fourPageFamily(), {"P", "T", "L", "2", kEnter, "B", "4", kEnter, "D", "C", " ", kEsc});
  std::vector<std::string> sheets;
  std::size_t from = 0;
  // Cuts the stream at the form feeds. What is left after the last one must be the Initialize
  // alone.
  for (std::size_t at = f.bytes().find('\f'); at != std::string::npos; at = f.bytes().find('\f', from)) {
    sheets.push_back(f.bytes().substr(from, at - from));
    from = at + 1;
  }
  EXPECT_EQ(f.bytes().substr(from), kInit);
  ASSERT_EQ(sheets.size(), 5u);
  EXPECT_EQ(sheets[0].substr(0, 3), commandOf({18}) + kCrLf);
  EXPECT_EQ(count(sheets[0], kCrLf), 30u);
  EXPECT_NE(sheets[0].find(std::string(37, ' ') + "indiv2\r\n"), std::string::npos);
  const std::pair<int, int> pages[] = {{1, 6}, {3, 6}, {2, 2}, {4, 2}};
  for (std::size_t k = 0; k < 4; ++k) {
    const auto [page, margin] = pages[k];
    SCOPED_TRACE("page " + std::to_string(page));
    const std::string& sheet = sheets[k + 1];
    ASSERT_EQ(count(sheet, kCrLf), 60u);  // the page number line is ended too, then the form feed
    ASSERT_EQ(sheet.substr(sheet.size() - 2), kCrLf);
    // The search starts before the sheet's final line end, so it finds the one that closes the
    // line above; the page number line starts 2 bytes later.
    const std::size_t lastStart = sheet.rfind(kCrLf, sheet.size() - 3) + 2;
    const std::string last = sheet.substr(lastStart, sheet.size() - 2 - lastStart);
    EXPECT_EQ(last.size(), static_cast<std::size_t>(margin + 74));
    // The page number stands at screen column 36 and printing starts at column 4, which gives 32
    // blanks after the margin.
    EXPECT_EQ(last.substr(0, margin + 32), std::string(static_cast<std::size_t>(margin + 32), ' '));
    EXPECT_EQ(last.substr(static_cast<std::size_t>(margin) + 32, 8), "Page   " + std::to_string(page));
    EXPECT_EQ(sheet.substr(6, static_cast<std::size_t>(margin)),
              std::string(static_cast<std::size_t>(margin), ' '));
    // Together with the check above this fixes the margin exactly: that many blanks and not one
    // more.
    EXPECT_NE(sheet[6 + static_cast<std::size_t>(margin)], ' ');  // the first line of the parents' boxes
  }
}

// With only page 3 in the range the second pass has nothing to print, but the run still stops at
// the turning window and needs a key there.
TEST(ChartPrint, ARangeOfOnePageDoubleSidedStillTurnsThePaper) {
  PrintSession f;
  bool turned = false;
  std::vector<std::string> question;
  f.h.keys.beforeEachKey = [&](std::size_t) {
    if (f.h.text(10, 27, 25) == "Right hand pages complete") turned = true;
    if (f.h.text(25, 35, 21) == "Range O.K. to print ?") question.push_back(f.h.row(25));
  };
  f.startWith(fourPageFamily(), {"P", "T", "D", "R", "3", kEnter, "3", kEnter, "y", "x", kEsc});
  EXPECT_TRUE(turned);
  ASSERT_EQ(question.size(), 1u);
  EXPECT_EQ(question[0], "    Print range    3  to    3     Range O.K. to print ?(Y/N/[ESC])              ");
  ReferenceRun ref(fourPageFamily(), PrinterSettings{});
  ref.start().title().page(3, 6).init();
  EXPECT_EQ(f.bytes(), ref.bytes());
}

TEST(ChartPrint, TheRangeIsAskedAgainWithTheNumbersJustTypedAndPagesBeyondTheLastPrintNothing) {
  PrintSession f;
  // After "n" the two fields come up again, and Esc in each leaves its number as it was. The 9 is
  // accepted although the family has four pages; the run simply ends at page 4.
  f.startWith(fourPageFamily(), {"P", "T", "R", "2", kEnter, "9", kEnter, "n",  // asked again: 2 and 9 kept
                                 kEsc, kEsc, "Y", kEsc});
  ReferenceRun ref(fourPageFamily(), PrinterSettings{});
  ref.start().title().page(2, 6).page(3, 6).page(4, 6).init();
  EXPECT_EQ(f.bytes(), ref.bytes());

  PrintSession g;  // a first page above the last: only the title page
  g.startWith(fourPageFamily(), {"P", "T", "R", "4", kEnter, "2", kEnter, "Y", kEsc});
  ReferenceRun title(fourPageFamily(), PrinterSettings{});
  title.start().title().init();
  EXPECT_EQ(g.bytes(), title.bytes());
}

// A family of 1,010 pages: each range field takes four digits, as Jump
// does; a fifth is shown and erased at once.
TEST(ChartPrint, ARangeNamesPagesAboveNineHundredNinetyNine) {
  PrintSession f;
  std::vector<std::string> question;
  f.h.keys.beforeEachKey = [&](std::size_t) {
    if (f.h.text(25, 35, 21) == "Range O.K. to print ?") question.push_back(f.h.row(25));
  };
  f.startWith(couples(1010),
              {"P", "T", "R", "1", "0", "0", "0", "7", kEnter, "1", "0", "0", "2", kEnter, "y", kEsc});
  ASSERT_EQ(question.size(), 1u);
  EXPECT_EQ(question[0], "    Print range  1000 to  1002    Range O.K. to print ?(Y/N/[ESC])              ");
  ReferenceRun ref(couples(1010), PrinterSettings{});
  ref.start().title().page(1000, 6).page(1001, 6).page(1002, 6).init();
  EXPECT_EQ(f.bytes(), ref.bytes());
  EXPECT_EQ(f.h.speaker.beeps(), 0u);

  PrintSession g;  // the defaults shown in the wider fields: 1 and 1010
  g.h.keys.beforeEachKey = [&](std::size_t) {
    if (g.h.text(25, 35, 21) == "Range O.K. to print ?") question.push_back(g.h.row(25));
  };
  // The first two Esc keys leave the fields with their default numbers and the third answers the
  // question, so nothing is printed.
  g.startWith(couples(1010), {"P", "T", "R", kEsc, kEsc, kEsc});
  // The vector still holds the row of the first session, so this session's row is at index 1.
  ASSERT_EQ(question.size(), 2u);
  EXPECT_EQ(question[1].substr(0, 34), "    Print range     1 to  1010    ");
}

// Page numbers of four and five digits on row 25: a blank stays on each side
// of every number, and no digit of a longer number is left behind a shorter
// one (pass 2 of a double-sided run starts again from the first page).
TEST(ChartPrint, WidePageNumbersOnRowTwentyFiveKeepTheirBlanks) {
  PrintSession f;  // 10,010 pages, single sheets: the run waits with each page's number shown
  std::vector<std::string> rows;
  f.h.keys.beforeEachKey = [&](std::size_t) {
    if (f.h.text(25, 35, 21) == "Range O.K. to print ?" || f.h.text(11, 21, 8) == "Position")
      rows.push_back(f.h.row(25).substr(0, 55));
  };
  // The three "x" keys answer the prompts after the title and after pages 10000 and 10001. With
  // the range question first, rows[2] is the prompt with page 10001 on the line.
  f.startWith(couples(10010), {"P", "C", "P", kEsc, "T", "R",    "1", "0", "0", "0", "0", kEnter,
                               "1", "0", "0", "0",  "2", kEnter, "y", "x", "x", "x", kEsc});
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], "    Print range 10000 to  10002   Range O.K. to print ?");
  EXPECT_EQ(rows[2].substr(0, 53), "     Printing pages.....Printing page 10001 to  10002");

  PrintSession d;  // 1,010 pages, double-sided: pass 2 goes from 1001 back to 996
  std::vector<std::string> pass2;
  bool turned = false;
  d.h.keys.beforeEachKey = [&](std::size_t) {
    if (d.h.text(10, 27, 25) == "Right hand pages complete") turned = true;
    if (turned && d.h.text(11, 21, 8) == "Position") pass2.push_back(d.h.row(25).substr(0, 52));
  };
  // Pass 1 prints 997, 999 and 1001, pass 2 prints 996, 998 and 1000. The six "x" keys go to three
  // sheets, the turning window and two more sheets; page 996 needs no prompt of its own because
  // the turning window has just waited.
  d.startWith(couples(1010), {"P", "C", "P", kEsc,   "T", "D", "R", "9", "9", "6", kEnter, "1",
                              "0", "0", "1", kEnter, "y", "x", "x", "x", "x", "x", "x",    kEsc});
  ASSERT_EQ(pass2.size(), 2u);
  EXPECT_EQ(pass2[0], "     Printing pages.....Printing page   998 to  1001");
  EXPECT_EQ(pass2[1], "     Printing pages.....Printing page  1000 to  1001");
}

TEST(ChartPrint, EscAtTheRangeQuestionPrintsNothingAndShowsTheOptionsAgain) {
  PrintSession f;
  f.startWith(smithFamily(), {"P", "T", "R", kEnter, kEnter, kEsc});
  // The mode command goes out before the range is asked for, so it is on the printer even when the
  // question is cancelled.
  EXPECT_EQ(f.bytes(), commandOf({18}));  // the mode command, and no Initialize
  EXPECT_TRUE(f.optionsShown());
  EXPECT_EQ(f.h.screen.depth(), 1);
}

TEST(ChartPrint, EscDuringARunStopsItWithoutASecondPassOrInitialize) {
  PrintSession f;
  bool turned = false;
  bool optionsAgain = false;
  f.h.keys.beforeEachKey = [&](std::size_t taken) {
    if (f.h.text(10, 27, 25) == "Right hand pages complete") turned = true;
    // The count includes the key that the session starts with, so 7 taken keys are that one and N,
    // N, P, T, D, C; the hook then sees the screen just before the last Esc.
    if (taken == 7) optionsAgain = f.optionsShown();  // the options come back after the run
  };
  // This Esc comes from the keyboard polls made while printing, not from the list of keys below.
  // The poll number has to fall after the title page and before the end of page 1, so a change in
  // how often printing polls can move it.
  f.h.keys.pressDuringPolls(45, kEsc);  // while page 1 prints, after the title page
  f.startWith(fourPageFamily(), {"N", "N", "P", "T", "D", "C", kEsc});
  EXPECT_TRUE(optionsAgain);

  ReferenceRun ref(fourPageFamily(), PrinterSettings{});
  ref.start().title().page(1, 6).page(3, 6).page(2, 1).page(4, 1).init();
  ASSERT_LT(f.bytes().size(), ref.bytes().size());
  // A stopped run has sent a true beginning of the full stream, with nothing added after the
  // break. The single form feed shows that page 1 was not finished.
  EXPECT_EQ(f.bytes(), ref.bytes().substr(0, f.bytes().size()));
  EXPECT_EQ(count(f.bytes(), "\f"), 1u);  // the title page only
  EXPECT_FALSE(turned);
  EXPECT_EQ(f.h.text(23, 36, 8), "Page   3");  // the page the user was on
  EXPECT_EQ(f.h.text(25, 1, 17), " Details   Jump  ");
  // The flag must be cleared after the run, or a later print would start out cancelled.
  EXPECT_EQ(f.session.output.printCancelled, 0);
}

TEST(ChartPrint, EscDuringTheTitlePageAsksForNoSheet) {
  PrintSession f;  // single sheets
  bool asked = false;
  f.h.keys.beforeEachKey = [&](std::size_t) {
    if (f.h.text(11, 21, 8) == "Position") asked = true;
  };
  f.h.keys.pressDuringPolls(5, kEsc);  // while the title page prints
  f.startWith(smithFamily(), {"P", "C", "P", kEsc, "T", "C"});
  // The key list has nothing for a sheet prompt, and the stop has to come before one is shown. Not
  // even the title page's form feed is sent.
  EXPECT_FALSE(asked);
  EXPECT_EQ(count(f.bytes(), "\f"), 0u);
  EXPECT_TRUE(f.optionsShown());
}

// Unlike Esc in the middle of a page, refusing to turn the paper closes the run properly: the odd
// pages are complete, and a page setup and the Initialize still follow.
TEST(ChartPrint, EscAtTheTurningWindowEndsTheRunAfterTheFirstPass) {
  PrintSession f;
  f.startWith(fourPageFamily(), {"P", "T", "D", "C", kEsc, kEsc});
  ReferenceRun ref(fourPageFamily(), PrinterSettings{});
  ref.start().title().page(1, 6).page(3, 6);
  ref.output.pageSetup();
  ref.init();
  EXPECT_EQ(f.bytes(), ref.bytes());
}

TEST(ChartPrint, ThisChartPrintsThePageOnTheScreenAndKeepsTheMenuOpen) {
  PrintSession f;
  bool optionsAgain = false;
  f.h.keys.beforeEachKey = [&](std::size_t taken) {
    if (taken == 5) optionsAgain = f.optionsShown();
  };
  f.startWith(familyWithChildren(7), {"M", "P", "T", "T", kEsc});  // entries 6 and 7 on the screen
  ReferenceRun ref(familyWithChildren(7), PrinterSettings{});
  // A single chart goes out without a title page.
  ref.start().page(1, 6).init();
  EXPECT_EQ(f.bytes(), ref.bytes());
  // Entries 6 and 7 are scrolled into view, yet the paper lists the children from the first to the
  // last, each once. The names are counted with the blank before them.
  EXPECT_EQ(count(f.bytes(), " Child7 VIK"), 1u);
  EXPECT_EQ(count(f.bytes(), " Child1 VIK"), 1u);
  EXPECT_TRUE(optionsAgain);
  EXPECT_EQ(f.h.text(17, 13, 12), " 6 Child6 VI");  // not drawn again
  EXPECT_EQ(f.h.text(25, 1, 20), " Three generation ch");  // still in the print menu
}

TEST(ChartPrint, PostScriptRunOfAllCharts) {
  PrintSession f;
  f.startWith(smithFamily(), {"P", "C", "O", kEsc, "T", "C", kEsc});
  PrinterSettings ps;
  ps.postScript = 1;
  ReferenceRun ref(smithFamily(), ps);
  ref.start().title().page(1, 6).page(2, 6).page(3, 6).init();
  EXPECT_EQ(f.bytes(), ref.bytes());
  const std::string setup = "/DOSfont findfont\r\n 12  scalefont setfont\r\n18  762  moveto\r\n";
  // On a PostScript printer even the mode command is sent as shown text. The 10 is the length of
  // that piece: "(", the byte, ")", a blank, "show" and the line end.
  EXPECT_EQ(f.bytes().substr(0, setup.size() + 10), setup + "(\x12) show\r\n");
  EXPECT_EQ(count(f.bytes(), "showpage"), 4u);
}

TEST(ChartPrint, TheAlignmentLineShowsWhereTheChartsFall) {
  PrintSession f;
  f.startWith(smithFamily(), {"P", "T", "A"});
  // The 6 blanks are margin 1 plus binding 5, as on a real page; a double-sided setup gets a
  // labelled line for either hand, the left one with 1 blank.
  EXPECT_EQ(f.bytes(), commandOf({18}) + std::string(6, ' ') + kStars + kCrLf + kInit);
  EXPECT_TRUE(f.optionsShown());  // the window stays open

  PrintSession g;
  g.startWith(smithFamily(), {"P", "T", "D", "A"});
  EXPECT_EQ(g.bytes(), commandOf({18}) + "Left hand page" + kCrLf + " " + kStars + kCrLf + "Right hand page" +
                           kCrLf + std::string(6, ' ') + kStars + kCrLf + kInit);
}

TEST(ChartPrint, MarginsAndTheModeCommandAreChangedOnTheOptionsScreen) {
  PrintSession f;
  f.startWith(smithFamily(),
              {"P", "T", "L", "3", kEnter, "B", "1", "0", kEnter, "P", "\b", "\b", "2", "7", kEnter, "A"});
  EXPECT_EQ(f.h.text(18, 3, 26), "Left Margin:             3");
  EXPECT_EQ(f.h.text(19, 3, 26), "Binding Spaces:         10");
  EXPECT_EQ(f.h.text(17, 3, 4), "27  ");
  EXPECT_EQ(f.bytes(), commandOf({27}) + std::string(13, ' ') + kStars + kCrLf + kInit);
  EXPECT_EQ(f.session.settings.chartLeftMargin, 3);
  EXPECT_EQ(f.session.settings.chartBindingSpaces, 10);
}

TEST(ChartPrint, DoubleSidedTwiceIsNoAgain) {
  PrintSession f;
  std::vector<std::string> shown;
  f.h.keys.beforeEachKey = [&](std::size_t) { shown.push_back(f.h.text(20, 3, 26)); };
  f.startWith(smithFamily(), {"P", "T", "d", "D"});
  // One entry before each of the start key, P, T, d and D, and the last after D. So shown[3] is
  // the line before the first toggle, and a small d works like a capital.
  ASSERT_EQ(shown.size(), 6u);  // and once more when the keys have run out
  EXPECT_EQ(shown[3], "Double Sided Printing:  No");
  EXPECT_EQ(shown[4], "Double Sided Printing: Yes");
  EXPECT_EQ(shown[5], "Double Sided Printing:  No");
  EXPECT_EQ(f.session.settings.chartDoubleSided, 0);
}

TEST(ChartPrint, FontSizeOnlyWithAPostScriptPrinter) {
  PrintSession f;
  f.startWith(smithFamily(), {"P", "T", "F"});
  EXPECT_EQ(f.h.speaker.beeps(), 1u);
  EXPECT_EQ(f.h.text(21, 3, 30), std::string(30, ' '));

  PrintSession g;
  std::string afterEsc;
  g.h.keys.beforeEachKey = [&](std::size_t taken) {
    if (taken == 9) afterEsc = g.h.text(21, 3, 26);
  };
  // The 9 followed by Esc must be dropped and the 12 shown again; only the 10 ended with Enter
  // counts. It is stored in the settings and in the printer output alike, as the latter is what
  // the next print uses.
  g.startWith(smithFamily(), {"P", "C", "O", kEsc, "T", "F", "9", kEsc, "F", "1", "0", kEnter});
  EXPECT_EQ(afterEsc, "Font Size:              12");
  EXPECT_EQ(g.h.text(21, 3, 26), "Font Size:              10");
  EXPECT_EQ(g.session.settings.chartFontSize, 10);
  EXPECT_EQ(g.session.output.fontSize, 10);
  EXPECT_EQ(g.h.speaker.beeps(), 0u);
}

TEST(ChartPrint, TheOptionsWindowCellByCell) {
  PrintSession f;
  f.startWith(smithFamily(), {"P", "T"});
  EXPECT_EQ(f.h.row(14), "┌┤Three Generation Chart Printing Options├─────────────────────────────────────┐");
  EXPECT_EQ(f.h.row(16), "│ Printer Mode Command:                                                        │");
  EXPECT_EQ(f.h.row(17), "│ 18                                                                           │");
  EXPECT_EQ(f.h.row(18), "│ Left Margin:             1           Names on Title Page: indiv2             │");
  EXPECT_EQ(f.h.row(19), "│ Binding Spaces:          5                                                   │");
  EXPECT_EQ(f.h.row(20), "│ Double Sided Printing:  No                                                   │");
  // Row 21 is where the font size would be; it is empty because the default printer is not a
  // PostScript one. Row 23 likewise offers no modified charts, since the first record has no
  // change reference.
  EXPECT_EQ(f.h.row(21), "│                                                                              │");
  EXPECT_EQ(f.h.row(23), "│ Print: This chart   All Charts   Range of charts   Index                     │");
  EXPECT_EQ(f.h.row(24), "│ Alignment line   [ESC] Cancel                                                │");
  EXPECT_EQ(f.h.row(25), "└──────────────────────────────────────────────────────────────────────────────┘");
  const int key = attribute(11, 7), bar = attribute(1, 7);
  // clang-format off
  for (auto [r, c] : {std::pair{16, 3}, {18, 3}, {19, 3}, {20, 3}, {23, 10}, {23, 27}, {23, 36}, {23, 54},
                      {24, 3}, {24, 20}, {24, 24}, {18, 40}})
    EXPECT_EQ(f.h.attr(r, c), key) << r << "," << c;
  // clang-format on
  for (auto [r, c] :
       {std::pair{16, 4}, {23, 3}, {23, 11}, {23, 24}, {24, 25}, {18, 28}, {14, 2}, {18, 41}, {18, 61}})
    EXPECT_EQ(f.h.attr(r, c), bar) << r << "," << c;
}

TEST(ChartPrint, ModifiedChartsAreOfferedWhenTheFirstRecordHasAChangeReference) {
  FamilyFile fam = smithFamily();
  fam.at(1).changeRef = 1;
  struct Case {
    std::vector<std::string> typed;
    long since;
    // Whether the run gets as far as the title page. With no date it sends just the mode command
    // and the Initialize.
    bool runs;
  };
  for (const Case& c :
       {Case{{"0", "5", " ", "M", "A", "R", " ", "1", "9", "9", "0"}, 19900305, true},
        Case{{"5", " ", "M", "A", "R", " ", "1", "9", "9", "0"}, 19900005, true}, Case{{}, 0, false}}) {
    PrintSession f;
    std::string prompt;
    f.h.keys.beforeEachKey = [&](std::size_t taken) {
      if (taken == 4) prompt = f.h.row(25);
    };
    std::vector<std::string> keys = {"P", "T", "M"};
    keys.insert(keys.end(), c.typed.begin(), c.typed.end());
    keys.push_back(kEnter);
    fam.write(f.dir.path());
    // The blank is the key the session starts with; it counts as taken, so the prompt is read
    // after four keys: blank, P, T and M.
    f.h.keys.press(" ");
    for (const auto& k : keys) f.h.keys.press(k);
    EXPECT_FALSE(f.run());
    EXPECT_EQ(f.h.text(23, 3, 74),
              "Print: This chart   All Charts   Range of charts   Modified charts   Index");
    EXPECT_EQ(prompt, " Enter date last printed: [dd mmm yyyy]                            [ESC] Cancel ");
    EXPECT_EQ(f.session.chart.modifiedSince, c.since);
    // No record carries a change date, so no chart page counts as changed.
    ReferenceRun ref(fam, PrinterSettings{});
    ref.start();
    if (c.runs) ref.title();
    ref.init();
    EXPECT_EQ(f.bytes(), ref.bytes());
  }
  PrintSession g;  // not offered: refused
  g.startWith(smithFamily(), {"P", "T", "M"});
  EXPECT_EQ(g.h.speaker.beeps(), 1u);
  EXPECT_EQ(g.bytes(), "");
}

TEST(ChartPrint, TheIndexKeyCallsTheChartIndex) {
  PrintSession f;
  int calls = 0;
  f.session.chartPrintOptions.printChartIndex = [&] {
    ++calls;
    f.session.output.printCancelled = -1;  // as the index leaves it after Esc
  };
  std::vector<int> cancelledAtKey;
  f.h.keys.beforeEachKey = [&](std::size_t) { cancelledAtKey.push_back(f.session.output.printCancelled); };
  f.startWith(smithFamily(), {"P", "T", "i", kEsc});
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(f.h.speaker.beeps(), 0u);
  EXPECT_EQ(cancelledAtKey.back(), 0);  // cleared again when the next key is taken
  EXPECT_EQ(f.bytes(), "");
  EXPECT_EQ(f.h.text(25, 1, 20), " Three generation ch");  // the print menu stays

  PrintSession p;  // on a PostScript printer the charts keep their own font size
  // The index leaves another font size in the shared printer output. The alignment line printed
  // next must set 12 again, so the chart's own size has to be restored before charts print.
  p.session.chartPrintOptions.printChartIndex = [&] { p.session.output.fontSize = 7; };
  p.startWith(smithFamily(), {"P", "C", "O", kEsc, "T", "I", "A"});
  EXPECT_EQ(p.bytes().substr(0, 43), "/DOSfont findfont\r\n 12  scalefont setfont\r\n");

  PrintSession g;  // without an index to print the key is refused
  g.session.chartPrintOptions.printChartIndex = nullptr;
  g.startWith(smithFamily(), {"P", "T", "I"});
  EXPECT_EQ(g.h.speaker.beeps(), 1u);
}

TEST(ChartPrint, TheIndexKeyOpensTheIndexPrintingOptions) {
  PrintSession f;
  bool indexOptions = false;
  f.h.keys.beforeEachKey = [&](std::size_t taken) {
    // Read after the start key, P, T and I, while the index window is on top; the Esc that follows
    // should close that window alone.
    if (taken == 4) indexOptions = f.h.text(12, 2, 24) == "┤Index Printing Options├";
  };
  f.startWith(smithFamily(), {"P", "T", "I", kEsc});
  EXPECT_TRUE(indexOptions);
  EXPECT_TRUE(f.optionsShown());  // Esc there comes back to the chart options
  EXPECT_EQ(f.bytes(), "");
  EXPECT_EQ(f.h.speaker.beeps(), 0u);
}

TEST(ChartPrintDate, MonthsAndTheTypedDateAreReadByPosition) {
  struct Case {
    std::string text;
    int month;
  };
  // Exactly three letters in either case make a month; longer names and fragments give 0 rather
  // than an error.
  for (const Case& c : {Case{"JAN", 1}, Case{"mar", 3}, Case{"Dec", 12}, Case{"AR ", 0}, Case{"", 0},
                        Case{"JANUARY", 0}, Case{"SEPT", 0}})
    EXPECT_EQ(monthNumber(c.text), c.month) << c.text;

  struct Date {
    std::string text;
    long value;
  };
  // The value is year * 10000 + month * 100 + day, with the day from the first two characters, the
  // month from the fourth to sixth and the year from the last four. "1990" alone therefore gives
  // day 19, no month and year 1990. Blanks inside a number are skipped, so " 1 9" is 19; a minus
  // sign counts, giving -1990000 + 305, and a huge year stops at the largest 32-bit value.
  for (const Date& d :
       {Date{"05 MAR 1990", 19900305}, Date{"5 MAR 1990", 19900005}, Date{"", 0}, Date{"xx xxx xxxx", 0},
        Date{"31 dec 1999", 19991231}, Date{"1990", 19900019}, Date{"01 JAN   05", 50101},
        Date{"1 2 MAY 1 9", 190001}, Date{"05 MAR -199", -1989695}, Date{"05 MAR 9E99", 2147483647}})
    EXPECT_EQ(modifiedSinceOf(d.text), d.value) << d.text;
}

}  // namespace
}  // namespace grv::test
