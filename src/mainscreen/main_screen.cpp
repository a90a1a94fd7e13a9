/*
 * Runs the command loop: write row 25, wait for a key, carry out the command, and start again
 * until Q. Movement commands end in drawing a chart page, with currentPage as the page wanted and
 * shownPage as the page last drawn, so that an unchanged page need not be drawn again. The chart
 * object supplies the family on show, its parents, children and record numbers, while the person
 * store holds the page range, the tree start and the stop marks. The print menu and the find
 * window are reached through hooks and may be absent.
 */
#include "mainscreen/main_screen.h"

#include <algorithm>
#include <string>

#include "host/upper_case.h"
#include "screen/bar_line.h"

namespace grv {
namespace {

// Keys are compared upper-cased; an extended key keeps its scan code.
std::string upperKey(std::string k) {
  if (k.size() == 1) k[0] = upperCase(k[0]);
  return k;
}

}  // namespace

MainScreen::MainScreen(Screen& screen, ChartPages& chart, PersonStore& persons, const ColorSettings& colors,
                       StartUp& startUp)
    : screen_(screen), chart_(chart), persons_(persons), colors_(colors), startUp_(startUp) {}

void MainScreen::mainScreen() {
  chart_.quietDrawing = false;
  screen_.color(colors_.text());
  chart_.drawChartFrame(true);
  currentPage = 1;
  // Without pages the empty frame stays and shownPage keeps its 0, which matches no valid page.
  if (havePages()) {
    chart_.drawChartPage(1);
    shownPage = 1;
  }
  for (;;) {
    // Written anew on every round, because the commands offered depend on the family shown and
    // several commands write over row 25.
    writeCommands();
    std::string key = upperKey(screen_.waitKey());
    if (key == "M") {
      moreChildren();
    } else if (key == "D") {
      details();
    } else if (key == "J") {
      jump();
    } else if (key == "N") {
      nextPage();
    } else if (key == "T") {
      treeMenu();
    } else if (key == "H" || key == "W") {
      // H and W are accepted even when the bar does not offer them; a parent of 0 then gets the
      // beep.
      int parent = key == "H" ? chart_.husband.parent : chart_.wife.parent;
      if (parent == 0) {
        screen_.errorBeep();
      } else {
        goToPage(persons_.pageOfPerson(parent));
      }
    } else if (key == "C") {
      childCommand();
    } else if (key == "P" && printMenu) {
      // The menu may change currentPage and shownPage itself, so nothing is drawn here afterwards.
      printMenu();
    } else if (key == "F" && findPerson) {
      // Drawn as Jump draws it; Esc in the window changes nothing.
      if (int page = findPerson(); page != 0) goToPage(page);
    } else if (key == "Q") {
      startUp_.quitProgram();
      return;
    } else {
      screen_.errorBeep();
    }
  }
}

void MainScreen::writeCommands() {
  std::vector<BarPiece> p = {{" ", false},      {"D", true}, {"etails   ", false}, {"J", true},
                             {"ump   ", false}, {"N", true}, {"ext Pg   ", false}, {"T", true},
                             {"ree   ", false}, {"P", true}, {"rint   ", false},   {"F", true},
                             {"ind   ", false}};
  if (chart_.husband.parent != 0) p.insert(p.end(), {{"H", true}, {"par   ", false}});
  if (chart_.wife.parent != 0) p.insert(p.end(), {{"W", true}, {"par   ", false}});
  if (chart_.childCount > 0) p.insert(p.end(), {{"C", true}, {"hild   ", false}});
  p.insert(p.end(), {{"Q", true}, {"uit", false}});
  writeCommandLine(screen_, colors_, 1, p);
}

void MainScreen::goToPage(int page) {
  // This also catches the 0 that childPage gives for an entry without a page. currentPage is
  // untouched when the page is refused.
  if (page < 1 || page > persons_.lastPage()) {
    screen_.errorBeep();
    return;
  }
  currentPage = page;
  if (page != shownPage) {
    chart_.drawChartPage(page);
    shownPage = page;
  }
}

void MainScreen::nextPage() {
  if (!havePages()) {
    screen_.errorBeep();
    return;
  }
  // Wraps at the end: with 12 pages, page 12 is followed by page 1.
  currentPage = currentPage >= persons_.lastPage() ? 1 : currentPage + 1;
  chart_.drawChartPage(currentPage);
  shownPage = currentPage;
}

void MainScreen::moreChildren() {
  int old = chart_.firstChildShown;
  // Children are shown five at a time. With 12 of them the first one shown goes 1, 6, 11, then
  // back to 1, since 11 + 4 is not below 12. With five or fewer, starting from 1, nothing moves
  // and the key is refused.
  if (old + 4 < chart_.childCount) {
    chart_.firstChildShown += 5;
  } else if (old > 1) {
    chart_.firstChildShown = 1;
  }
  if (chart_.firstChildShown == old) {
    screen_.errorBeep();
    return;
  }
  chart_.showChildEntries();
}

void MainScreen::details() {
  const int bar = attribute(colors_.bar());
  // The window covers rows 1 to 24, so row 25 is outside it and has to be written and blanked by
  // hand.
  screen_.openWindow(1, 1, 24, 80, 0, colors_.text(), 0);
  chart_.drawDetailsChart();
  screen_.writeDirect(std::string(80, ' '), 25, 1, bar);
  screen_.writeDirect("Press any key to continue", 25, 2, bar);
  screen_.waitKey();
  screen_.writeDirect(std::string(80, ' '), 25, 1, bar);
  screen_.closeWindow();
}

// Row 25 of a number question: [ESC] Cancel at the right, the prompt and the
// accepted range, and the cursor where the number is typed.
void MainScreen::writeNumberPrompt(const std::string& prompt, int promptColumn, int highest) {
  const int bar = attribute(colors_.bar());
  // The three pieces fill the row exactly: 67 blanks, 5 columns for [ESC] from 68, and 8 for
  // Cancel from 73 to 80.
  screen_.writeDirect(std::string(67, ' '), 25, 1, bar);
  screen_.writeDirect("[ESC]", 25, 68, attribute(colors_.key()));
  screen_.writeDirect(" Cancel ", 25, 73, bar);
  screen_.locate(25, promptColumn);
  screen_.color(colors_.bar());
  screen_.print(prompt);
  screen_.color(colors_.key());
  screen_.print("[1-" + std::to_string(highest) + "] ");
}

void MainScreen::jump() {
  if (!havePages()) {
    screen_.errorBeep();
    return;
  }
  const int start = currentPage;
  for (;;) {
    writeNumberPrompt(" JUMP:   Enter new page number: ", 1, persons_.lastPage());
    int n = screen_.readNumber(start, numberFieldDigits(persons_.lastPage()));
    // Getting the starting number back ends the question without a change; a number outside the
    // range beeps and is asked for again.
    if (n == start) break;
    if (n < 1 || n > persons_.lastPage()) {
      screen_.errorBeep();
      continue;
    }
    currentPage = n;
    break;
  }
  if (currentPage != shownPage) {
    chart_.drawChartPage(currentPage);
    shownPage = currentPage;
  }
}

// The page number between the braces at the end of a children entry; blank
// reads as 0. Pages above 999 keep all their digits there.
int MainScreen::childPage(int entry) const {
  const std::string& text = chart_.childText[static_cast<std::size_t>(entry)];
  // Searching from the end finds the last pair of braces, so braces earlier in the entry do not
  // matter.
  auto open = text.rfind('{');
  auto close = text.rfind('}');
  if (open == std::string::npos || close == std::string::npos || close < open) return 0;
  int page = 0;
  // Characters other than digits are skipped: "{ 12}" gives 1, then 1 * 10 + 2 = 12.
  for (std::size_t i = open + 1; i < close; ++i)
    if (text[i] >= '0' && text[i] <= '9') page = page * 10 + (text[i] - '0');
  return page;
}

int MainScreen::chooseChild(const std::string& prompt, int promptColumn) {
  // No children is refused with 0 and a single child is taken without asking. In the question 0 is
  // both the starting value and the answer for none, so callers must test for it before using the
  // number as an index.
  if (chart_.childCount == 0) {
    screen_.errorBeep();
    return 0;
  }
  if (chart_.childCount == 1) return 1;
  for (;;) {
    writeNumberPrompt(prompt, promptColumn, chart_.childCount);
    int k = screen_.readNumber(0, numberFieldDigits(chart_.childCount));
    if (k >= 0 && k <= chart_.childCount) return k;
    screen_.errorBeep();
  }
}

void MainScreen::childCommand() {
  if (chart_.childCount == 1) {
    // An only child without a valid page is passed over silently, whereas a numbered choice goes
    // to goToPage and beeps. With no children the beep comes from chooseChild.
    int page = childPage(1);
    if (page >= 1 && page <= persons_.lastPage()) goToPage(page);
    return;
  }
  int k = chooseChild(" CHILD:   Enter child number: ", 1);
  if (k != 0) goToPage(childPage(k));
}

void MainScreen::invertMark(int record) {
  // Records count from 1 and the marks from 0, so record 3 is mark 2. A record of 0 or one past
  // the marks changes nothing.
  if (record < 1 || record > static_cast<int>(persons_.stopMarks.size())) return;
  char& mark = persons_.stopMarks[static_cast<std::size_t>(record - 1)];
  mark = mark == '\0' ? '\xff' : '\0';
}

void MainScreen::treeMenu() {
  const bool children = chart_.childCount != 0;
  std::vector<BarPiece> p = {
      {"Start at: H", false}, {"u", true}, {"sband W", false}, {"i", true}, {"fe", false}};
  if (children) p.insert(p.end(), {{" Chi", false}, {"l", true}, {"d", false}});
  p.insert(p.end(),
           {{"   Terminate at: ", false}, {"H", true}, {"usband ", false}, {"W", true}, {"ife ", false}});
  if (children) p.insert(p.end(), {{"C", true}, {"hild", false}});
  p.insert(p.end(), {{"   R", true}, {"eset Tree", false}});
  writeCommandLine(screen_, colors_, 2, p);

  std::string key = upperKey(screen_.waitKey());
  bool choice =
      key == "U" || key == "I" || key == "L" || key == "H" || key == "W" || key == "C" || key == "R";
  // One key is read and not asked for again. Without pages there is no family to act on, so a
  // valid choice beeps and another key just leaves.
  if (!havePages()) {
    if (choice) screen_.errorBeep();
    return;
  }
  if (key == "U") {
    persons_.treeStart = chart_.husbandRecord();
  } else if (key == "I") {
    persons_.treeStart = chart_.wifeRecord();
  } else if (key == "L") {
    int k = chooseChild("Enter child number: ", 2);
    if (k != 0) persons_.treeStart = chart_.childPerson[static_cast<std::size_t>(k)];
  } else if (key == "H") {
    invertMark(chart_.husbandRecord());
  } else if (key == "W") {
    invertMark(chart_.wifeRecord());
  } else if (key == "C") {
    int k = chooseChild("Enter child number: ", 2);
    if (k != 0) invertMark(chart_.childPerson[static_cast<std::size_t>(k)]);
  } else if (key == "R") {
    // Rebuilds the list with one cleared mark per person, whatever its length was before.
    persons_.stopMarks.assign(static_cast<std::size_t>(persons_.personCount()), '\0');
    persons_.treeStart = 1;
  }
  // Drawn directly because goToPage would skip a page that is already shown, and the tree start or
  // a mark may have changed on it.
  chart_.drawChartPage(currentPage);
  shownPage = currentPage;
}

}  // namespace grv
