/*
 * Reads the first date out of a GEDCOM date value and packs its year, month and day. pafDate
 * strips the calendar escape and the phrase, splits the rest into upper-case words, passes the
 * leading qualifiers and calendar names, and takes the words up to the second date as day, month
 * and year. A value that cannot be kept comes back with an empty date and a reason; for a kept one
 * the flags tell what was simplified.
 */
#include "gedcom/gedcom_dates.h"

#include <array>
#include <cctype>
#include <optional>
#include <vector>

namespace grv::gedcom {
namespace {

constexpr int kLatestYear = 4095;  // 12 bits
constexpr int kEarliestShownYear = 1001;

constexpr std::array<const char*, 12> kMonths = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                                 "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// Words that qualify a date. Beside GEDCOM's own, the spellings people type.
bool isQualifier(const std::string& w) {
  // TO is a qualifier only in front of a date; after one it begins the second date, where pafDate
  // stops.
  static constexpr std::array<const char*, 18> kWords = {
      "ABT", "EST", "CAL", "BEF", "AFT", "FROM", "TO", "BET", "INT", "ABOUT",
      "CIRCA", "CA", "C", "BEFORE", "AFTER", "BETWEEN", "ESTIMATED", "CALCULATED"};
  for (const char* k : kWords)
    if (w == k) return true;
  return false;
}

bool isCalendar(const std::string& w) {
  return w == "GREGORIAN" || w == "JULIAN" || w == "HEBREW" || w == "FRENCH_R" || w == "ROMAN" ||
         w == "UNKNOWN";
}

// A month named by GEDCOM's three letters or by its English name.
std::optional<int> monthOf(const std::string& w) {
  // Three letters are the fewest that tell the months apart (JUN and JUL, MAR and MAY). Any longer
  // beginning of the name fits too, so SEPT gives 9.
  if (w.size() < 3) return std::nullopt;
  for (std::size_t m = 0; m < kMonths.size(); ++m)
    if (std::string_view(kMonths[m]).substr(0, w.size()) == w) return static_cast<int>(m + 1);
  return std::nullopt;
}

bool allDigits(const std::string& w) {
  // Lets dualYear refuse "1700/" and "/01" before std::stoi, which throws on an empty string.
  if (w.empty()) return false;
  for (char c : w)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Upper-cased words; commas, full stops and question marks count as blanks.
std::vector<std::string> words(std::string_view s) {
  std::vector<std::string> out;
  std::string w;
  for (char c : s) {
    if (c == ' ' || c == '\t' || c == '\n' || c == ',' || c == '.' || c == '?') {
      if (!w.empty()) out.push_back(std::move(w));
      // A moved-from string has no specified content, so it is emptied before the next word.
      w.clear();
    } else {
      w += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  if (!w.empty()) out.push_back(std::move(w));
  return out;
}

// "1700/01" or "1699/700": the later year, written with the last digits.
std::optional<int> dualYear(const std::string& w) {
  // Without a slash npos + 1 wraps to 0 and both halves are the whole word. pafDate sends such a
  // word here only when it has a non-digit or more than six digits, and the test below refuses
  // both.
  auto slash = w.find('/');
  std::string first = w.substr(0, slash), second = w.substr(slash + 1);
  if (!allDigits(first) || !allDigits(second) || first.size() > 4 || second.size() > first.size())
    return std::nullopt;
  int year = std::stoi(first);
  int scale = 1;
  for (std::size_t i = 0; i < second.size(); ++i) scale *= 10;
  // "1700/01" has scale 100 and gives 1701. "1699/00" first gives 1600, which is earlier than
  // 1699, so one more scale makes it 1700.
  int later = year - year % scale + std::stoi(second);
  if (later < year) later += scale;
  return later;
}

struct Removed {
  std::string rest;
  std::string calendar;
};

// Takes out the 5.5 calendar escapes (@#DJULIAN@) and the phrase in
// parentheses that an INT date carries.
Removed withoutEscapesAndPhrase(std::string_view value) {
  Removed out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value.substr(i, 3) == "@#D") {
      // An escape without its closing @ takes the rest of the value.
      std::size_t close = value.find('@', i + 3);
      if (close == std::string_view::npos) close = value.size();
      // Blanks become underscores so that "FRENCH R" in an escape reads like the calendar word
      // FRENCH_R.
      for (char c : value.substr(i + 3, close - i - 3))
        out.calendar += c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      i = close;
    } else if (value[i] == '(') {
      break;
    } else {
      out.rest += value[i];
    }
  }
  return out;
}

// Starts from a fresh PafDate, so flags set before the refusal do not reach the caller.
PafDate dropped(std::string why) {
  PafDate d;
  d.dropped = std::move(why);
  return d;
}

}  // namespace

PafDate pafDate(std::string_view value) {
  std::size_t first = value.find_first_not_of(" \t\n");
  // A blank value gives neither a date nor a reason.
  if (first == std::string_view::npos) return {};
  if (value[first] == '(') return dropped("a date phrase");
  Removed r = withoutEscapesAndPhrase(value);
  PafDate out;
  std::vector<std::string> w = words(r.rest);
  std::size_t i = 0;
  // Qualifiers and calendar names stand before the date, in either order.
  for (; i < w.size(); ++i) {
    if (isQualifier(w[i])) {
      out.approximate = true;
    } else if (isCalendar(w[i]) || (w[i] == "FRENCH" && i + 1 < w.size() && w[i + 1] == "R")) {
      r.calendar = w[i] == "FRENCH" ? "FRENCH_R" : w[i];
      // Steps over the R as well, which would otherwise be read as part of the date.
      if (w[i] == "FRENCH") ++i;
    } else {
      break;
    }
  }
  if (!r.calendar.empty() && r.calendar != "GREGORIAN" && r.calendar != "JULIAN")
    return dropped("the " + r.calendar + " calendar");
  out.julian = r.calendar == "JULIAN";
  // The first date ends where its second (TO, AND) begins.
  std::vector<std::string> parts;
  // "BET 1850 AND 1860" leaves 1850. "TO 1860" keeps 1860, because the loop above has already
  // passed that TO.
  for (; i < w.size() && w[i] != "TO" && w[i] != "AND"; ++i) parts.push_back(w[i]);
  // words() turned the question marks into blanks, so the value itself is searched.
  if (value.find('?') != std::string_view::npos) out.approximate = true;
  if (parts.empty()) return dropped("no date in the value");
  // words() splits "B.C." into B and C, so C alone can be the last word. A C in front of the date
  // was already passed as a qualifier.
  if (parts.back() == "BC" || parts.back() == "BCE" || parts.back() == "B" || parts.back() == "C")
    return dropped("a date before the Common Era");
  if (parts.size() > 3) return dropped("not a date");

  int day = 0, month = 0;
  std::string yearWord = parts.back();
  parts.pop_back();
  for (const std::string& p : parts) {  // day month, month day, or month alone
    // "5 MAR 1850" and "MAR 5, 1850" both give day 5 and month 3; a second month or a second day
    // is refused.
    if (auto m = monthOf(p); m && month == 0)
      month = *m;
    else if (allDigits(p) && p.size() <= 2 && day == 0)
      day = std::stoi(p);
    else
      return dropped("not a date");
  }
  int year = 0;
  // Six digits keep std::stoi within range; the limits below judge the year itself.
  if (allDigits(yearWord) && yearWord.size() <= 6) {
    year = std::stoi(yearWord);
  } else if (auto dual = dualYear(yearWord)) {
    year = *dual;
    out.dualYear = true;
  } else {
    return dropped("not a date");
  }
  // "12 1850" ends here: a day of 12 without a month.
  if (day > 31 || (day > 0 && month == 0)) return dropped("not a date");
  if (year > kLatestYear) return dropped("a year above 4095");
  if (year < kEarliestShownYear) return dropped("a year before 1001, which charts cannot show");
  out.date = packDate(year, month, day);
  return out;
}

}  // namespace grv::gedcom
