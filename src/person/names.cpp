/*
 * Turns packed dates into column-aligned text. Each function has readDate decode the date and
 * fills missing parts with blanks; qualifiedDateText builds on dateText, and markedYearText on
 * qualifierMark. Qualifiers show only for a marked family.
 */
#include "person/names.h"

#include <array>
#include <string_view>

namespace grv {
namespace {

constexpr std::array<std::string_view, 12> kMonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The words of the day's columns; none has a word when the date has a day.
constexpr std::array<std::string_view, 4> kQualifierWords = {"", "abt", "bef", "aft"};
// Indexed by the DateQualifier value like the words above, so both arrays must keep the same
// order.
constexpr std::array<char, 4> kQualifierMarks = {0, '~', '<', '>'};

// A number wider than the field is kept whole, so the text grows rather than losing digits.
std::string rightAligned(int n, std::size_t width) {
  std::string digits = std::to_string(n);
  return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

std::string yearOf(const DateParts& parts) { return parts.year == 0 ? "    " : rightAligned(parts.year, 4); }

}  // namespace

std::string dateText(const PackedDate& date, bool markedFamily) {
  const DateParts parts = readDate(date, markedFamily);
  std::string text;
  if (parts.day == 0) {
    text += "   ";
  } else {
    text += rightAligned(parts.day, 2);
    text += ' ';
  }
  text += (parts.month >= 1 && parts.month <= 12)
              ? kMonthAbbreviations[static_cast<std::size_t>(parts.month - 1)]
              : std::string_view("   ");
  // Day 5, month 3, year 1850 gives " 5 Mar 1850": 3 + 3 + 5 = 11 characters.
  text += parts.year == 0 ? std::string(5, ' ') : " " + yearOf(parts);
  return text;
}

std::string qualifiedDateText(const PackedDate& date, bool markedFamily) {
  std::string text = dateText(date, markedFamily);
  if (!markedFamily) return text;
  const DateParts parts = readDate(date, true);
  if (parts.qualifier == DateQualifier::none || parts.day != 0 || parts.year == 0) return text;
  const std::string_view word = kQualifierWords[static_cast<std::size_t>(parts.qualifier)];
  const bool month = parts.month >= 1 && parts.month <= 12;
  // The word replaces the three blank day columns that substr(3) drops. A month needs a blank
  // before it; without a month its own blank columns already part the word from the year.
  return std::string(word) + (month ? " " : "") + text.substr(3);
}

std::string yearField(const PackedDate& date, bool markedFamily) {
  return yearOf(readDate(date, markedFamily));
}

char qualifierMark(const PackedDate& date, bool markedFamily) {
  if (!markedFamily) return 0;
  const DateParts parts = readDate(date, true);
  return parts.year == 0 ? 0 : kQualifierMarks[static_cast<std::size_t>(parts.qualifier)];
}

std::string markedYearText(const PackedDate& date, bool markedFamily) {
  const DateParts parts = readDate(date, markedFamily);
  const char mark = qualifierMark(date, markedFamily);
  if (mark == 0) return yearOf(parts);
  // The mark joins the digits before padding, so year 85 with '~' becomes "~85" and then " ~85".
  const std::string marked = mark + std::to_string(parts.year);
  return marked.size() >= 4 ? marked : std::string(4 - marked.size(), ' ') + marked;
}

}  // namespace grv
