// The chart print runs: the page on the screen, all pages or a range (with
// the title page, single or double sided), the pages changed since a date,
// and the alignment line that shows where the charts fall on the paper.
#pragma once

#include <string>
#include <string_view>

#include "charts/chart_page.h"
#include "formats/printer_settings.h"
#include "formats/title_names.h"
#include "host/clock.h"
#include "person/person_store.h"
#include "printer/printer_output.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

// What a chart print works with, all held for the whole run of grv.
struct ChartPrintContext {
  Screen& screen;
  ChartPages& chart;
  PersonStore& persons;
  PrinterOutput& output;
  PrinterSettings& settings;
  const ColorSettings& colors;
  Clock& clock;
  const TitleNames& title;
};

// 1 to 12 for "JAN" ... "DEC" in any case, 0 for anything else.
int monthNumber(std::string_view text);

// A text read as a decimal number: blanks skipped, reading stops at the
// first character that cannot continue the number; no digits give 0.
double numberValue(std::string_view text);

// The date typed for a run of modified pages, read by position (day in the
// first two characters, the month in characters 4 to 6, the year in the last
// four) as year * 10000 + month * 100 + day.
long modifiedSinceOf(std::string_view typed);

class ChartPrintRun {
 public:
  explicit ChartPrintRun(const ChartPrintContext& context) : c_(context) {}

  // What every print sends first: the page set-up and the chart mode command.
  void startPrint();
  // The page on the screen, exactly as it stands; no title page.
  void printThisChart();
  // The title page and pages first..last, in two passes when double sided;
  // afterwards the page the user was on is drawn again.
  void printPages(int first, int last, int currentPage);
  // The title page and every page a family on which changed on or after
  // the chart's modifiedSince.
  void printModifiedPages(int currentPage);
  // A line of asterisks as wide as a printed chart line, behind the margins.
  void printAlignmentLine();

  // The margins of a right-hand (or single-sided) and a left-hand page.
  int rightHandMargin() const { return c_.settings.chartBindingSpaces + c_.settings.chartLeftMargin; }
  int leftHandMargin() const { return c_.settings.chartLeftMargin; }

 private:
  enum class Pass { single, oddPages, evenPages, modified };
  void printPass(int first, int last, Pass pass, int progressColumn, bool afterTitlePage = false);
  bool wanted(int page, Pass pass) const;
  void endRun(int currentPage);
  void writeBar(std::string_view text, int column);

  ChartPrintContext c_;
};

}  // namespace grv
