// The window between the two passes of a double-sided print: the right-hand
// pages are done and the paper is to be turned over.
#pragma once

#include <string>

#include "host/keyboard.h"
#include "printer/option_window.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

// Waits for a key under the window and closes it again; false on Esc, which
// ends the run after the right-hand pages.
inline bool paperTurnedOver(Screen& screen, const ColorSettings& colors) {
  screen.openWindow(9, 24, 16, 54, 2, colors.barColor, colors.barBack, 1);
  writeOptionLine(screen, colors, 10, 27, {{"Right hand pages complete"}});
  writeOptionLine(screen, colors, 12, 28, {{"Reverse paper and press"}});
  writeOptionLine(screen, colors, 14, 29, {{"[ANY KEY]", true}, {" to continue"}});
  writeOptionLine(screen, colors, 15, 29, {{"[ESC]", true}, {"     to cancel"}});
  const std::string key = screen.waitKey();
  screen.closeWindow();
  return key != keys::kEsc;
}

}  // namespace grv
