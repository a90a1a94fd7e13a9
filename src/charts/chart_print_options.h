// The three-generation chart printing options: the window where the chart
// margins, double-sided printing, the printer mode command and the font size
// are set, and from which every chart print and the chart index start.
#pragma once

#include <functional>
#include <string>

#include "charts/chart_print_run.h"

namespace grv {

class ChartPrintOptions {
 public:
  explicit ChartPrintOptions(const ChartPrintContext& context) : c_(context), run_(context) {}

  // The options screen, until Esc. True when a run of all pages, a range or
  // the modified pages printed (or was cancelled) meanwhile, so that the
  // print menu closes as well. currentPage is the page the user is on.
  bool chartPrintOptions(int currentPage);

  // Prints the chart index ("I"); while it is not set the key is refused.
  std::function<void()> printChartIndex;
  // Opens the window of the title page's names ("N"); while it is not set
  // the key is refused.
  std::function<void()> editTitleNames;

 private:
  enum class Outcome { stay, reopen, reopenAfterRun };
  void drawOptions();
  bool modifiedChartsOffered();
  Outcome handleKey(const std::string& key, int currentPage);
  Outcome printFromTheOptions(const std::string& key, int currentPage);
  int numberField(int row, int oldValue);
  void writeFlag(int row, int flag);
  void writeTitleName();
  // The range asked for on row 25; false on Esc at the question.
  bool askRange(int& first, int& last);
  // The date typed on row 25, as the run of modified pages compares it.
  long askModifiedSince();

  ChartPrintContext c_;
  ChartPrintRun run_;
};

}  // namespace grv
