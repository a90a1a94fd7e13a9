// The date and time stamps printed in the corner of every wall chart strip
// and on the wall chart index, made afresh each time the layout options
// are entered.
#pragma once

#include <string>

#include "host/clock.h"

namespace grv {

// "Jan" to "Dec" for 1 to 12, three blanks for any other number.
std::string monthAbbrev(int month);

struct WallStamps {
  std::string wallDate = "       ";  // 21Dec26
  std::string wallTime = "       ";  // " 1:23PM", 09:05AM
};

// The 7-character stamps of a moment.
std::string wallDateOf(const DateTime& now);
std::string wallTimeOf(const DateTime& now);
WallStamps wallStampsAt(const DateTime& now);

}  // namespace grv
