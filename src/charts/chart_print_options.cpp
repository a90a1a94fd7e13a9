/*
 * Runs a window of print settings and starts the chart prints from it. chartPrintOptions draws the
 * window and hands each key to handleKey, whose Outcome tells whether the window stays or has to
 * be drawn again after a print closed it. Settings are changed in place in PrinterSettings, which
 * the print run reaches through its own reference, so a new margin counts from the next print on.
 * The chart prints close the window first, because a chart page is read back from the screen, and
 * ask for a range or date on row 25.
 */
#include "charts/chart_print_options.h"

#include "host/cp437.h"
#include "host/keyboard.h"
#include "host/upper_case.h"
#include "screen/bar_line.h"

namespace grv {
namespace {

// The labels start at column 3 and take 23 characters, so the values begin at column 26; a
// reworded label has to keep that length.
constexpr int kFieldColumn = 26;
constexpr int kModeRow = 17, kLeftMarginRow = 18, kBindingRow = 19, kDoubleSidedRow = 20, kFontRow = 21;
// The title page's names, right of the margins: the family name as far as
// it fits before the frame.
constexpr int kTitleRow = 18, kTitleColumn = 40, kTitleNameWidth = 18;

// Only one-character keys are folded, so t and T choose the same entry; longer key strings pass
// unchanged.
std::string upperKey(std::string k) {
  if (k.size() == 1) k[0] = upperCase(k[0]);
  return k;
}

}  // namespace

// Person 1 alone decides. Both drawOptions and handleKey ask here, so the M key is accepted just
// when its entry is shown.
bool ChartPrintOptions::modifiedChartsOffered() {
  Person first;
  c_.persons.fetchPerson(1, first);
  return first.changeRef != 0;
}

void ChartPrintOptions::drawOptions() {
  Screen& s = c_.screen;
  const ColorSettings& col = c_.colors;
  const PrinterSettings& set = c_.settings;
  s.openWindow(14, 1, 25, 80, 1, col.bar(), 0);
  writeOptionLine(s, col, 14, 2, {{cp437("┤Three Generation Chart Printing Options├")}});
  writeOptionLine(s, col, 16, 3, {{"P", true}, {"rinter Mode Command: "}});
  s.showCommand(kModeRow, 3, col.bar(), 75, set.chartModeCommand);
  writeOptionLine(s, col, kLeftMarginRow, 3,
                  {{"L", true}, {"eft Margin:           "}, {rightAligned3(set.chartLeftMargin)}});
  writeOptionLine(s, col, kBindingRow, 3,
                  {{"B", true}, {"inding Spaces:        "}, {rightAligned3(set.chartBindingSpaces)}});
  writeOptionLine(s, col, kDoubleSidedRow, 3,
                  {{"D", true}, {"ouble Sided Printing: "}, {set.chartDoubleSided != 0 ? "Yes" : " No"}});
  if (set.postScript == 1) {
    writeOptionLine(s, col, kFontRow, 3,
                    {{"F", true}, {"ont Size:             "}, {rightAligned3(set.chartFontSize)}});
    // Set on drawing too, so the size holds for a print started before F is pressed.
    c_.output.fontSize = set.chartFontSize;
  }
  if (editTitleNames) writeTitleName();
  // clang-format off
  int column = writeOptionLine(s, col, 23, 3,
                               {{"Print: "}, {"T", true}, {"his chart   All "}, {"C", true}, {"harts   "},
                                {"R", true}, {"ange of charts   "}});
  // The returned column is where the next entry goes on, so Index closes up when the modified
  // charts are not offered.
  if (modifiedChartsOffered()) column = writeOptionLine(s, col, 23, column, {{"M", true}, {"odified charts   "}});
  // clang-format on
  writeOptionLine(s, col, 23, column, {{"I", true}, {"ndex"}});
  writeOptionLine(s, col, 24, 3, {{"A", true}, {"lignment line   "}, {"[ESC]", true}, {" Cancel"}});
}

bool ChartPrintOptions::chartPrintOptions(int currentPage) {
  bool severalPrinted = false;
  for (;;) {
    drawOptions();
    Outcome outcome = Outcome::stay;
    while (outcome == Outcome::stay) {
      // A cancel left from an earlier print would end the next pass after its first page, so the
      // flag is cleared before each key.
      c_.output.printCancelled = 0;
      const std::string key = upperKey(c_.screen.waitKey());
      if (key == keys::kEsc) {
        c_.screen.closeWindow();
        return severalPrinted;
      }
      outcome = handleKey(key, currentPage);
    }
    // Kept over later rounds: Esc still returns true when a single chart was printed after a
    // longer run.
    if (outcome == Outcome::reopenAfterRun) severalPrinted = true;
  }
}

ChartPrintOptions::Outcome ChartPrintOptions::handleKey(const std::string& key, int currentPage) {
  Screen& s = c_.screen;
  PrinterSettings& set = c_.settings;
  if (key == "P") {
    s.editCommand(kModeRow, 3, c_.colors.bar(), 75, set.chartModeCommand);
  } else if (key == "L") {
    set.chartLeftMargin = numberField(kLeftMarginRow, set.chartLeftMargin);
  } else if (key == "B") {
    set.chartBindingSpaces = numberField(kBindingRow, set.chartBindingSpaces);
  } else if (key == "D") {
    // Any non-zero value counts as on, and switching stores 0 or -1: a 1 becomes 0, then -1.
    set.chartDoubleSided = set.chartDoubleSided != 0 ? 0 : -1;
    writeFlag(kDoubleSidedRow, set.chartDoubleSided);
  } else if (key == "F" && set.postScript == 1) {
    set.chartFontSize = numberField(kFontRow, set.chartFontSize);
    c_.output.fontSize = set.chartFontSize;
  } else if (key == "I" && printChartIndex) {
    printChartIndex();
    // The index prints at its own font size; the charts go on at theirs.
    if (set.postScript == 1) c_.output.fontSize = set.chartFontSize;
  } else if (key == "N" && editTitleNames) {
    editTitleNames();
    writeTitleName();
  } else if (key == "A") {
    // The alignment line takes nothing from the screen, so the window stays open and the line can
    // be repeated after each margin change.
    c_.output.beginRun("alignment");
    run_.startPrint();
    run_.printAlignmentLine();
  } else if (key == "T" || key == "C" || key == "R" || (key == "M" && modifiedChartsOffered())) {
    return printFromTheOptions(key, currentPage);
  } else {
    s.errorBeep();
  }
  return Outcome::stay;
}

// The prints that close the options window while they run; the window opens
// afresh afterwards.
ChartPrintOptions::Outcome ChartPrintOptions::printFromTheOptions(const std::string& key, int currentPage) {
  // A range is named once it is known.
  if (key == "T") c_.output.beginRun("chart-" + std::to_string(currentPage));
  if (key == "C") c_.output.beginRun("charts");
  if (key == "M") c_.output.beginRun("modified-charts");
  run_.startPrint();
  // The window covers rows 14 to 25, while printThisChart reads rows 1 to 16 and row 23, so it has
  // to be gone before printing starts.
  c_.screen.closeWindow();
  // Stays false for a single chart, so that print does not make the caller's menu close.
  bool ran = false;
  if (key == "T") {
    run_.printThisChart();
  } else if (key == "C") {
    run_.printPages(1, c_.persons.lastPage(), currentPage);
    ran = true;
  } else if (key == "R") {
    int first = 1, last = c_.persons.lastPage();
    if (!askRange(first, last)) return Outcome::reopen;
    c_.output.beginRun("charts-" + std::to_string(first) + "-" + std::to_string(last));
    run_.printPages(first, last, currentPage);
    ran = true;
  } else {
    c_.chart.modifiedSince = askModifiedSince();
    // An empty date gives 0: nothing is printed and the options come back.
    if (c_.chart.modifiedSince > 0) {
      run_.printModifiedPages(currentPage);
      ran = true;
    }
  }
  c_.output.printText(c_.settings.initCommand, 0);
  return ran ? Outcome::reopenAfterRun : Outcome::reopen;
}

// A number typed in the key colour over the three columns of the field,
// then shown right-aligned in the bar colours.
int ChartPrintOptions::numberField(int row, int oldValue) {
  Screen& s = c_.screen;
  s.writeDirect("   ", row, kFieldColumn, attribute(c_.colors.key()));
  s.locate(row, kFieldColumn);
  s.color(c_.colors.key());
  const int value = s.readNumber(oldValue);
  s.writeDirect(rightAligned3(value), row, kFieldColumn, attribute(c_.colors.bar()));
  return value;
}

void ChartPrintOptions::writeTitleName() {
  // resize cuts a long name and pads a short one, so the blanks wipe out a longer name shown
  // before. The caption ends at column 60, and the name fills 61 to 78.
  std::string name = c_.title.familyName;
  name.resize(kTitleNameWidth, ' ');
  writeOptionLine(c_.screen, c_.colors, kTitleRow, kTitleColumn,
                  {{"N", true}, {"ames on Title Page: "}, {name}});
}

void ChartPrintOptions::writeFlag(int row, int flag) {
  c_.screen.writeDirect(flag != 0 ? "Yes" : " No", row, kFieldColumn, attribute(c_.colors.bar()));
}

bool ChartPrintOptions::askRange(int& first, int& last) {
  Screen& s = c_.screen;
  const ColorSettings& col = c_.colors;
  const int bar = attribute(col.bar());
  s.color(col.bar());
  // Each field takes as many digits as the last page has, as Jump does.
  const int digits = numberFieldDigits(c_.persons.lastPage());
  // Up to four digits start at column 18; five start at 17, so the field still ends at 21, clear
  // of the "to" at 23.
  const int firstColumn = pageFieldColumn(18, digits);
  // Any answer but Y or Esc asks again, with the numbers just typed as the new defaults. The
  // bounds are not checked here; printPass keeps to pages 1 to lastPage.
  for (;;) {
    s.writeDirect(std::string(79, ' '), 25, 1, bar);
    s.writeDirect("Print range       to", 25, 5, bar);
    s.locate(25, firstColumn);
    first = s.readNumber(first, digits);
    s.writeDirect(rightAligned(first, digits), 25, firstColumn, bar);
    s.locate(25, 27);
    last = s.readNumber(last, digits);
    s.writeDirect(rightAligned(last, digits), 25, 27, bar);
    s.locate(25, 35);
    s.print("Range O.K. to print ?");
    s.color(col.key());
    s.print("(Y/N/[ESC]) ");
    s.color(col.bar());
    const std::string answer = upperKey(s.waitKey());
    if (answer == keys::kEsc) return false;
    if (answer == "Y") return true;
  }
}

long ChartPrintOptions::askModifiedSince() {
  Screen& s = c_.screen;
  const ColorSettings& col = c_.colors;
  s.writeDirect(std::string(67, ' '), 25, 1, attribute(col.bar()));
  writeOptionLine(s, col, 25, 68, {{"[ESC]", true}, {" Cancel "}});
  s.locate(25, 1);
  s.color(col.bar());
  s.print(" Enter date last printed: ");
  s.color(col.key());
  s.print("[dd mmm yyyy] ");
  // Eleven characters hold the whole pattern, and the positions matter: "05 MAR 1990" gives
  // 19900305.
  return modifiedSinceOf(s.editLine("", 11));
}

}  // namespace grv
