#include "charts/chart_print_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "charts/printed_page.h"
#include "charts/title_page.h"
#include "host/keyboard.h"
#include "host/upper_case.h"
#include "screen/number_text.h"

namespace grv {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// The asterisks cover exactly a printed chart line, screen columns 4 to 77.
constexpr int kChartLineWidth = 74;

std::string blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

}  // namespace

int monthNumber(std::string_view text) {
  const std::string upper = upperCase(text);
  for (std::size_t m = 0; m < kMonths.size(); ++m)
    if (upper == kMonths[m]) return static_cast<int>(m) + 1;
  return 0;
}

double numberValue(std::string_view text) {
  std::string withoutBlanks;
  for (char c : text)
    if (c != ' ') withoutBlanks += c;
  return leadingNumber(withoutBlanks);
}

long modifiedSinceOf(std::string_view typed) {
  const double day = numberValue(typed.substr(0, std::min<std::size_t>(2, typed.size())));
  const int month = typed.size() > 3 ? monthNumber(typed.substr(3, 3)) : 0;
  const double year = numberValue(typed.size() > 4 ? typed.substr(typed.size() - 4) : typed);
  const double value = std::nearbyint(year * 10000 + month * 100 + day);
  // A year typed with an exponent can leave the 32-bit range; it is held at
  // its edge rather than overflowing.
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  if (std::isnan(value)) return 0;
  return static_cast<long>(std::clamp(value, kLowest, kHighest));
}

void ChartPrintRun::writeBar(std::string_view text, int column) {
  c_.screen.writeDirect(text, 25, column, attribute(c_.colors.bar()));
}

void ChartPrintRun::startPrint() {
  c_.output.pageSetup();
  c_.output.printText(c_.settings.chartModeCommand, 0);
}

void ChartPrintRun::printThisChart() {
  writeBar(blanks(80), 1);
  writeBar(" Printing page.....", 1);
  printChartPage(c_.chart, c_.screen, c_.output, c_.colors, rightHandMargin());
}

void ChartPrintRun::printPages(int first, int last, int currentPage) {
  writeBar(blanks(67), 1);
  c_.screen.writeDirect("[ESC]", 25, 68, attribute(c_.colors.key()));
  writeBar(" Cancel ", 73);
  writeBar("Printing pages.....Printing page  xxx  to  " + rightAligned3(last), 6);

  c_.chart.quietDrawing = true;
  printTitlePageAlone(c_.output, c_.settings, c_.clock, c_.title.familyName, c_.title.creditLines);
  const bool doubleSided = c_.settings.chartDoubleSided != 0;
  printPass(first, last, doubleSided ? Pass::oddPages : Pass::single, 40, true);
  if (doubleSided && c_.output.printCancelled == 0) {
    if (c_.output.paperTurnedOver()) printPass(first, last, Pass::evenPages, 40);
    else c_.output.pageSetup();
  }
  endRun(currentPage);
}

void ChartPrintRun::printModifiedPages(int currentPage) {
  writeBar(blanks(67), 1);
  writeBar(" Printing modified pages.....Printing page  xxx  of  " + rightAligned3(c_.persons.lastPage()), 1);
  c_.chart.quietDrawing = true;
  printTitlePageAlone(c_.output, c_.settings, c_.clock, c_.title.familyName, c_.title.creditLines);
  printPass(1, c_.persons.lastPage(), Pass::modified, 45, true);
  endRun(currentPage);
}

bool ChartPrintRun::wanted(int page, Pass pass) const {
  switch (pass) {
    case Pass::single: return true;
    case Pass::oddPages: return page % 2 != 0;
    case Pass::evenPages: return page % 2 == 0;
    case Pass::modified: return c_.chart.pageModified;
  }
  return false;
}

// Pages outside 1..lastPage carry no couple and print nothing. A sheet is
// asked for only between two printed pages (the title page counts when it
// went just before), so a hand-fed sheet never stays blank.
void ChartPrintRun::printPass(int first, int last, Pass pass, int progressColumn, bool afterTitlePage) {
  const int margin = pass == Pass::evenPages ? leftHandMargin() : rightHandMargin();
  bool printedOne = afterTitlePage;
  // The page being handled takes as many columns as the last page's number,
  // so a shorter number (pass 2 starts again from the first page) leaves no
  // digit of a longer one behind it.
  const int digits = numberFieldDigits(c_.persons.lastPage());
  for (int p = std::max(first, 1); p <= std::min(last, c_.persons.lastPage()); ++p) {
    writeBar(rightAligned(p, digits), pageFieldColumn(progressColumn, digits));
    c_.chart.drawChartPage(p);
    if (wanted(p, pass)) {
      if (printedOne && c_.output.printCancelled == 0) c_.output.promptNextSheet();
      printChartPage(c_.chart, c_.screen, c_.output, c_.colors, margin);
      printedOne = true;
    }
    if (c_.output.printCancelled != 0) break;
  }
}

void ChartPrintRun::endRun(int currentPage) {
  c_.chart.quietDrawing = false;
  // Without chart pages nothing was drawn, and there is no page to go back to.
  if (c_.persons.lastPage() >= 1) c_.chart.drawChartPage(currentPage);
}

void ChartPrintRun::printAlignmentLine() {
  const std::string stars(kChartLineWidth, '*');
  if (c_.settings.chartDoubleSided != 0) {
    c_.output.printText("Left hand page", 1);
    c_.output.printText(blanks(leftHandMargin()) + stars, 1);
    c_.output.printText("Right hand page", 1);
  }
  c_.output.printText(blanks(rightHandMargin()) + stars, 1);
  c_.output.printText(c_.settings.initCommand, 0);
}

}  // namespace grv
