#include "person/names.h"

#include <array>
#include <fstream>
#include <string_view>

namespace grv {
namespace {

constexpr std::array<std::string_view, 12> kMonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

std::string dateText(const PackedDate& date) {
  const int b0 = date.bytes[0], b1 = date.bytes[1], b2 = date.bytes[2];
  const int year = b0 * 16 + b1 / 16;
  const int month = (b1 & 15) * 2 + b2 / 128;
  const int day = (b2 & 127) / 4;

  std::string text;
  if (day == 0) {
    text += "   ";
  } else {
    if (day < 10) text += ' ';
    text += std::to_string(day);
    text += ' ';
  }
  text += (month >= 1 && month <= 12) ? kMonthAbbreviations[month - 1] : std::string_view("   ");
  if (year <= 1000) {
    text += "     ";
  } else {
    text += ' ';
    text += std::to_string(year);
  }
  return text;
}

}  // namespace grv
