#include "mainscreen/print_menu.h"

#include "host/keyboard.h"
#include "host/upper_case.h"
#include "screen/bar_line.h"

namespace grv {

void PrintMenu::writeMenu() {
  // clang-format off
  writeCommandLine(screen_, colors_, 2,
                   {{"T", true}, {"hree generation charts   ", false}, {"W", true}, {"all chart   ", false},
                    {"C", true}, {"onfig   ", false}, {"[ESC] ", true}, {"Cancel ", false}});
  // clang-format on
}

void PrintMenu::printMenu() {
  output_.printCancelled = 0;
  for (;;) {
    writeMenu();
    std::string key = screen_.waitKey();
    if (key.size() == 1) key[0] = upperCase(key[0]);
    if (key == keys::kEsc) return;
    if (key == "T") {
      if (chartOptions_.chartPrintOptions(main_.currentPage)) return;
    } else if (key == "W" && wallChart) {
      // A person chosen on the chart leads to their page, as Find does.
      const int page = wallChart();
      const bool toPage = page >= 1 && page <= persons_.lastPage();
      if (toPage) main_.currentPage = page;
      afterWallChart();
      if (toPage) return;
    } else if (key == "C") {
      configMenu_.printerConfigMenu();
    } else {
      screen_.errorBeep();
    }
    if (output_.printCancelled != 0) return;
  }
}

// The wall chart uses the whole screen: the chart page comes back.
void PrintMenu::afterWallChart() {
  if (persons_.lastPage() < 1) {
    chart_.drawChartFrame(true);
    return;
  }
  chart_.drawChartPage(main_.currentPage);
  main_.shownPage = main_.currentPage;
}

}  // namespace grv
