// The title screen: a pattern of double lines with the program's name in
// large lettering in a shadowed box, which moves up after a second.
#include "host/cp437.h"
#include "mainscreen/startup.h"

namespace grv {
namespace {

// "GRV" drawn with double lines: eight rows of 64 columns from column 9,
// centred in the title box.
constexpr const char* kTitleLettering[8] = {
    "╔════════════════╗     ╔════════════════╗     ╦                ╦",
    "║                ║     ║                ║     ║                ║",
    "║                      ║                ║     ║                ║",
    "║         ╔══════╗     ╠══════╦═════════╝     ║                ║",
    "║         ╚════╗ ║     ║      ╚═══╗           ╚╗              ╔╝",
    "║              ║ ║     ║          ╚╗           ╚╗            ╔╝",
    "║              ║ ║     ║           ╚╗           ╚══╗      ╔══╝",
    "╚══════════════╩═╝     ╩            ╩              ╚══════╝",
};

}  // namespace

void StartUp::showTitleScreen() {
  const bool colour = colorMode != 0;
  const int patternAttr = attribute(colour ? 9 : 7, colour ? 1 : 0);
  const int boxBack = colour ? 1 : 7;

  screen_.cls();
  const std::string pattern = repeated(cp437("║"), 80);
  for (int r = 1; r <= 25; ++r) screen_.writeDirect(pattern, r, 1, patternAttr);

  screen_.openWindow(9, 5, 18, 76, 0, 15, boxBack, 1);
  for (int k = 0; k < 8; ++k)
    screen_.writeDirect(cp437(kTitleLettering[k]), 10 + k, 9, attribute(15, boxBack));
  clock_.wait(1.0);
  screen_.moveWindow(0, 6);
}

}  // namespace grv
