// The window between the two passes of a double-sided print: the right-hand
// pages are done and the paper is to be turned over.
#pragma once

#include "screen/bar_line.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

// Opens the window; its opener waits for the key (Esc ends the run after the
// right-hand pages) and closes it again.
inline void openPaperTurnWindow(Screen& screen, const ColorSettings& colors) {
  screen.openWindow(9, 24, 16, 54, 2, colors.bar(), 1);
  writeOptionLine(screen, colors, 10, 27, {{"Right hand pages complete"}});
  writeOptionLine(screen, colors, 12, 28, {{"Reverse paper and press"}});
  writeOptionLine(screen, colors, 14, 29, {{"[ANY KEY]", true}, {" to continue"}});
  writeOptionLine(screen, colors, 15, 29, {{"[ESC]", true}, {"     to cancel"}});
}

}  // namespace grv
