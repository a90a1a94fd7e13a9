#include "wallchart/printing/wall_stamps.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace grv {
namespace {

// Two digits of a number, with a leading zero below 10.
std::string twoDigits(int number) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", ((number % 100) + 100) % 100);
  return text;
}

}  // namespace

std::string monthAbbrev(int month) {
  static constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (month < 1 || month > 12) return "   ";
  return std::string(kMonths[static_cast<std::size_t>(month - 1)]);
}

std::string wallDateOf(const DateTime& now) {
  return twoDigits(now.day) + monthAbbrev(now.month) + twoDigits(now.year);
}

// The clock text is hh:mm:ss; afternoon hours past 12 take the last two
// characters of a blank and the 12-hour digits, so 13 to 21 read " 1" to
// " 9" and 22, 23 read 10, 11, while 12 and the morning hours stay as the
// clock gives them.
std::string wallTimeOf(const DateTime& now) {
  std::string clock = twoDigits(now.hour) + ":" + twoDigits(now.minute) + ":" + twoDigits(now.second);
  std::string suffix = now.hour < 12 ? "AM" : "PM";
  if (now.hour > 12) {
    char hours[8];
    std::snprintf(hours, sizeof hours, "%2d", (now.hour - 12) % 100);
    clock.replace(0, 2, hours);
  }
  return clock.substr(0, 5) + suffix;
}

WallStamps wallStampsAt(const DateTime& now) { return {wallDateOf(now), wallTimeOf(now)}; }

}  // namespace grv
