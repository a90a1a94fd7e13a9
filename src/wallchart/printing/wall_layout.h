// The first screen of the wall chart dialogue: the layout options (spacing,
// optimization, chart type) over a cleared screen, and the start of a
// generation run.
#pragma once

#include <functional>
#include <string>

#include "wallchart/printing/wall_chart_context.h"
#include "wallchart/printing/wall_stamps.h"

namespace grv {

// Makes fresh stamps, opens the full-screen window, empties the grid and
// shows the layout window. True once "G" has generated the chart (the
// full-screen window still open, for the printing options); false on Esc,
// every window closed again. A generation that could not write the lines
// file also gives false, after closing the full-screen window: nothing may
// be printed from it.
// Below the layout window the screen says how many people the chart will
// hold, counted by countPeople (nothing is shown while it is not set).
using WallHeadcounter = std::function<WallHeadcount()>;
bool wallLayoutOptions(const WallChartContext& context, WallStamps& stamps,
                       const std::function<bool()>& generateWallChart,
                       const WallHeadcounter& countPeople = {});

// "The chart will hold 2950 of the 3010 people in the file."
std::string headcountText(const WallHeadcount& count);

}  // namespace grv
