// A framed message in the bar colours, centred on the screen, for the few
// failures the user has to know about before going on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

// The widest message line the window holds.
inline constexpr int kMessageWidth = 74;

// The message broken at blanks into lines of at most kMessageWidth
// characters; a word longer than a line is cut.
std::vector<std::string> messageLines(std::string_view message);

// Shows the message with "Press any key" beneath it, waits for a key and
// closes the window again, restoring what lay beneath.
void showMessageWindow(Screen& screen, const ColorSettings& colors, std::string_view message);

}  // namespace grv
