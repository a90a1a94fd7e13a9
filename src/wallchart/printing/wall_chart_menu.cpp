#include "wallchart/printing/wall_chart_menu.h"

#include "wallchart/printing/wall_layout.h"

namespace grv {

void WallChart::wallChartMenu() {
  context_.grid.collisionsSkipped = false;
  for (;;) {
    if (!wallLayoutOptions(context_, stamps, generateWallChart)) return;
    WallPrintChoice choice = wallPrintOptions(context_, stamps, printWallIndex);
    context_.screen.closeWindow();  // the full-screen window of the layout
    if (choice == WallPrintChoice::leave) return;
  }
}

}  // namespace grv
