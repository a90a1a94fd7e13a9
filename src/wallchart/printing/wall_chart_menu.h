// The wall chart dialogue, reached with "W" from the print menu: the layout
// options and a generation run, then the printing options, as often as the
// user asks for a new layout.
#pragma once

#include <functional>

#include "wallchart/printing/wall_chart_context.h"
#include "wallchart/printing/wall_layout.h"
#include "wallchart/printing/wall_print_options.h"
#include "wallchart/printing/wall_stamps.h"

namespace grv {

class WallChart {
 public:
  explicit WallChart(const WallChartContext& context) : context_(context) {}

  // The whole dialogue. Its windows open over the main screen and are all
  // closed again when it returns. The chart page of the person chosen on
  // the chart shown on the screen, 0 when the dialogue was left with Esc.
  int wallChartMenu();

  // One generation run over the cleared full-screen window: closes the
  // layout window, places the tree, writes the lines file; false when the
  // lines file could not be written.
  std::function<bool()> generateWallChart;
  // The wall chart form of the name index, with the stamps.
  WallIndexPrinter printWallIndex;
  // How many people the layout chosen puts on the chart.
  WallHeadcounter countPeople;
  // The chart on the screen.
  WallChartViewer viewWallChart;

  // The stamps of the last layout, printed on the strips and the index.
  WallStamps stamps;

 private:
  WallChartContext context_;
};

}  // namespace grv
