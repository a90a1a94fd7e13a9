// The window between the two passes of a double-sided print: the right-hand
// pages are done and the paper is to be turned over.
#pragma once

#include "host/keyboard.h"
#include "printer/option_window.h"
#include "printer/printer_output.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

// Waits for a key under the window and closes it again; false on Esc, which
// ends the run after the right-hand pages.
// The printer file stays open meanwhile: pass 2 belongs to the same run.
inline bool paperTurnedOver(Screen& screen, const ColorSettings& colors, PrinterOutput& output) {
  screen.openWindow(9, 24, 16, 54, 2, colors.barColor, colors.barBack, 1);
  writeOptionLine(screen, colors, 10, 27, {{"Right hand pages complete"}});
  writeOptionLine(screen, colors, 12, 28, {{"Reverse paper and press"}});
  writeOptionLine(screen, colors, 14, 29, {{"[ANY KEY]", true}, {" to continue"}});
  writeOptionLine(screen, colors, 15, 29, {{"[ESC]", true}, {"     to cancel"}});
  const bool turned = output.waitWithinRun([&] { return screen.waitKey() != keys::kEsc; });
  screen.closeWindow();
  return turned;
}

}  // namespace grv
