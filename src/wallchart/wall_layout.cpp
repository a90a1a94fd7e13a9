/*
 * Runs the options window that comes before a wall chart is generated. The loop shows the current
 * values, takes one key and changes the spacing, optimization or chart type directly in the
 * context's settings and grid, so a change stays even when the user then cancels. G hands control
 * to the callback and Esc leaves at once; the result is true only when the callback returned true.
 */
#include "wallchart/wall_layout.h"

#include <string>

#include "host/cp437.h"
#include "host/keyboard.h"
#include "host/upper_case.h"
#include "wallchart/wall_printed_size.h"

namespace grv {
namespace {

struct LayoutScreen {
  const WallChartContext& c;

  int bar() const { return attribute(c.colors.barColor, c.colors.barBack); }
  int key() const { return attribute(c.colors.keyColor, c.colors.barBack); }

  // A line of the layout window: its hot key in the key colour between the
  // texts before and after it.
  void hotLine(int row, std::string_view before, std::string_view hot, std::string_view after) {
    // Columns advance by the converted text's size, because a "∙" is several bytes in the source
    // but one cell on the screen. For row 13, "Horizontal " fills columns 21 to 31, so the S lands
    // on 32.
    int column = 21;
    c.screen.writeDirect(cp437(before), row, column, bar());
    column += static_cast<int>(cp437(before).size());
    c.screen.writeDirect(cp437(hot), row, column, key());
    column += static_cast<int>(cp437(hot).size());
    c.screen.writeDirect(cp437(after), row, column, bar());
  }

  void open() {
    const ColorSettings& k = c.colors;
    c.screen.openWindow(1, 1, 25, 80, 0, k.textColor, k.textBack, 0);
    c.persons.clearWallGrid();
    c.screen.openWindow(10, 19, 19, 60, 2, k.barColor, k.barBack, 1);
    c.screen.writeDirect("Wall Chart Layout Options", 11, 28, bar());
    hotLine(13, "Horizontal ", "S", "pacing: ∙∙∙∙∙∙∙∙∙∙∙∙∙∙ ");
    hotLine(14, "", "H", "orizontal Optimization: ∙∙∙∙∙∙∙∙∙ ");
    hotLine(15, "", "C", "hart Type: ∙∙∙∙∙∙∙∙∙∙∙∙∙∙");
    hotLine(17, "", "G", "enerate Wall Chart");
    hotLine(18, "", "[ESC]", " Cancel");
  }

  void showValues() {
    const PrinterSettings& s = c.settings;
    c.screen.writeDirect(s.wallSpacing == 2 ? "Yes" : " No", 13, 56, key());
    c.screen.writeDirect(usingFormat(s.wallOptimization, 3), 14, 56, key());
    // The three names are padded to 11 cells, so a new one fully covers the last. A type outside 0
    // to 2 is shown as the first.
    static constexpr std::string_view kTypes[] = {" All People", "Descendants", "  Ancestors"};
    int type = c.grid.chartType;
    c.screen.writeDirect(type >= 0 && type <= 2 ? kTypes[type] : kTypes[0], 15, 48, key());
  }

  void editOptimization() {
    c.screen.writeDirect("   ", 14, 56, key());
    c.screen.locate(14, 56);
    c.screen.color(c.colors.keyColor, c.colors.barBack);
    c.settings.wallOptimization = c.screen.readNumber(c.settings.wallOptimization);
  }
};

}  // namespace

bool wallLayoutOptions(const WallChartContext& context, WallStamps& stamps,
                       const std::function<bool()>& generateWallChart) {
  // Taken once on entry, so the stamps are set whichever way the window is left.
  stamps = wallStampsAt(context.clock.now());
  LayoutScreen layout{context};
  layout.open();
  for (;;) {
    layout.showValues();
    std::string key = context.screen.waitKey();
    if (key.size() == 1) key[0] = upperCase(key[0]);
    if (key == "C") {
      // Steps 0, 1, 2 and back to 0; a value out of range also restarts at 0.
      context.grid.chartType = context.grid.chartType >= 2 || context.grid.chartType < 0 ? 0 : context.grid.chartType + 1;
    } else if (key == "S") {
      context.settings.wallSpacing = context.settings.wallSpacing == 2 ? 1 : 2;
    } else if (key == "H") {
      layout.editOptimization();
    } else if (key == "G" && generateWallChart) {
      // Without a callback G falls through to the beep.
      if (generateWallChart()) return true;
      context.screen.closeWindow();
      return false;
    } else if (key == keys::kEsc) {
      context.screen.closeWindow();
      context.screen.closeWindow();
      return false;
    } else {
      context.screen.errorBeep();
    }
  }
}

}  // namespace grv
