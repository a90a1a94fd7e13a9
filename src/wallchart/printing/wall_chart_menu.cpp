/*
 * Alternates between the layout options and the printing options until the user leaves or picks a
 * page.
 */
#include "wallchart/printing/wall_chart_menu.h"

#include "wallchart/printing/wall_layout.h"

namespace grv {

int WallChart::wallChartMenu() {
  context_.grid.collisionsSkipped = false;
  for (;;) {
    // On false the layout step has already closed its windows, so none is closed here.
    if (!wallLayoutOptions(context_, stamps, generateWallChart, countPeople)) return 0;
    const WallPrintOutcome outcome = wallPrintOptions(context_, stamps, printWallIndex, viewWallChart);
    context_.screen.closeWindow();  // the full-screen window of the layout
    if (outcome.choice == WallPrintChoice::leave) return 0;
    if (outcome.choice == WallPrintChoice::goToPage) return outcome.page;
  }
}

}  // namespace grv
