// The print menu on row 25: the way from the main screen to the chart
// printing options, the wall chart and the printer configuration.
#pragma once

#include <functional>

#include "charts/chart_page.h"
#include "charts/chart_print_options.h"
#include "mainscreen/main_screen.h"
#include "person/person_store.h"
#include "printer/printer_config_menu.h"
#include "printer/printer_output.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

class PrintMenu {
 public:
  PrintMenu(Screen& screen, MainScreen& mainScreen, ChartPages& chart, PersonStore& persons,
            PrinterOutput& output, ChartPrintOptions& chartOptions, PrinterConfigMenu& configMenu,
            const ColorSettings& colors)
      : screen_(screen), main_(mainScreen), chart_(chart), persons_(persons), output_(output),
        chartOptions_(chartOptions), configMenu_(configMenu), colors_(colors) {}

  // The menu, until Esc, a run of several chart pages or a cancelled print;
  // the command loop then writes its command line again.
  void printMenu();

  // The wall chart dialogue ("W"); while it is not set the key is refused.
  // The chart page of a person chosen on the wall chart shown on the
  // screen, which the main screen then shows; 0 for none.
  std::function<int()> wallChart;

 private:
  void writeMenu();
  void afterWallChart();

  Screen& screen_;
  MainScreen& main_;
  ChartPages& chart_;
  PersonStore& persons_;
  PrinterOutput& output_;
  ChartPrintOptions& chartOptions_;
  PrinterConfigMenu& configMenu_;
  const ColorSettings& colors_;
};

}  // namespace grv
