// The Wall Chart Printing Options: the page settings of the printed wall
// chart, the printed size that follows from them, and the keys that print
// the chart, print its index or go back for a new layout.
#pragma once

#include <functional>
#include <string_view>

#include "wallchart/printing/wall_chart_context.h"
#include "wallchart/printing/wall_stamps.h"

namespace grv {

// Prints the wall chart form of the name index with the stamps given.
using WallIndexPrinter = std::function<void(std::string_view date, std::string_view time)>;

// Shows the chart on the screen; the chart page of the person chosen there,
// 0 when the user came back to the printing options.
using WallChartViewer = std::function<int()>;

enum class WallPrintChoice { newLayout, leave, goToPage };
struct WallPrintOutcome {
  WallPrintChoice choice = WallPrintChoice::leave;
  int page = 0;  // for goToPage
};

// The screen's whole loop; its window is closed again before it returns.
// "V" is refused while viewWallChart is not set.
WallPrintOutcome wallPrintOptions(const WallChartContext& context, const WallStamps& stamps,
                                  const WallIndexPrinter& printWallIndex,
                                  const WallChartViewer& viewWallChart = {});

// The largest Characters/Line the printer can take on one line: 247 on a
// PostScript printer, 254 less the mode command on a text printer.
int wallCharsPerLineLimit(const PrinterSettings& settings);

}  // namespace grv
