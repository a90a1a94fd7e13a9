#include "gedcom/reading/gedcom_dates.h"

#include <array>
#include <cctype>
#include <optional>
#include <vector>

namespace grv::gedcom {
namespace {

constexpr int kLatestYear = 4095;  // 12 bits

constexpr std::array<const char*, 12> kMonths = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                                 "MAY",       "JUNE",     "JULY",     "AUGUST",
                                                 "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
// GEDCOM's codes; the French ones begin the months' full names.
constexpr std::array<const char*, 13> kFrenchMonths = {"VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
                                                       "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};
constexpr std::array<const char*, 13> kHebrewMonths = {"TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "ADS",
                                                       "NSN", "IYR", "SVN", "TMZ", "AAV", "ELL"};

// Words that qualify a date, and what each keeps. Beside GEDCOM's own, the
// spellings people type. A range, a period and an interpreted date are
// about their first date.
struct QualifierWord {
  const char* word;
  DateQualifier qualifier;
  bool keptWhole;  // nothing of the value is lost
};
// clang-format off
constexpr std::array<QualifierWord, 18> kQualifierWords = {{
    {"ABT", DateQualifier::about, true},         {"EST", DateQualifier::about, true},
    {"CAL", DateQualifier::about, true},         {"BEF", DateQualifier::before, true},
    {"AFT", DateQualifier::after, true},         {"FROM", DateQualifier::about, false},
    {"TO", DateQualifier::about, false},         {"BET", DateQualifier::about, false},
    {"INT", DateQualifier::about, false},        {"ABOUT", DateQualifier::about, true},
    {"CIRCA", DateQualifier::about, true},       {"CA", DateQualifier::about, true},
    {"C", DateQualifier::about, true},           {"BEFORE", DateQualifier::before, true},
    {"AFTER", DateQualifier::after, true},       {"BETWEEN", DateQualifier::about, false},
    {"ESTIMATED", DateQualifier::about, true},   {"CALCULATED", DateQualifier::about, true},
}};
// clang-format on

const QualifierWord* qualifierWord(const std::string& w) {
  for (const QualifierWord& k : kQualifierWords)
    if (w == k.word) return &k;
  return nullptr;
}

// A calendar escape of 5.5 ("@#DJULIAN@", read as the word "@#DJULIAN"),
// a calendar name of 7.0 ("JULIAN", "_MAYAN"), or "" for another word.
std::string calendarOf(const std::string& w) {
  if (w.rfind("@#D", 0) == 0) return w.substr(3);
  if (w == "GREGORIAN" || w == "JULIAN" || w == "HEBREW" || w == "FRENCH_R" || w == "ROMAN" || w == "UNKNOWN")
    return w;
  if (w.size() > 1 && w[0] == '_') return w.substr(1);
  return "";
}

std::string calendarName(const std::string& calendar) {
  if (calendar == "UNKNOWN") return "an unknown calendar";
  if (calendar == "ROMAN") return "the Roman calendar";
  return "the " + calendar + " calendar";
}

// A month named by GEDCOM's three letters or by its English name.
int gregorianMonth(const std::string& w) {
  if (w.size() < 3) return 0;
  for (std::size_t m = 0; m < kMonths.size(); ++m)
    if (std::string_view(kMonths[m]).substr(0, w.size()) == w) return static_cast<int>(m + 1);
  return 0;
}

int frenchMonth(const std::string& w) {
  for (std::size_t m = 0; m < kFrenchMonths.size(); ++m)
    if (w.size() >= 4 && w.compare(0, 4, kFrenchMonths[m]) == 0) return static_cast<int>(m + 1);
  return 0;
}

int hebrewMonth(const std::string& w) {
  for (std::size_t m = 0; m < kHebrewMonths.size(); ++m)
    if (w == kHebrewMonths[m]) return static_cast<int>(m + 1);
  return 0;
}

bool allDigits(const std::string& w) {
  if (w.empty()) return false;
  for (char c : w)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string upper(std::string_view s) {
  std::string out;
  for (char c : s) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The length of the blank at s[i]: blanks, tabs, control codes, and the
// spaces of Unicode (no-break, ideographic ...) that some files end a
// value with; 0 for any other character.
std::size_t blankAt(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c <= 0x20 || c == 0x7F) return 1;
  auto byte = [&](std::size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0; };
  if (c == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0xA0) return 2;  // C1 controls, no-break space
  if (c == 0xE2 && byte(1) == 0x80 && (byte(2) <= 0x8B || byte(2) == 0xAF))
    return 3;  // U+2000 to U+200B, U+202F
  if (c == 0xE2 && byte(1) == 0x81 && byte(2) == 0x9F) return 3;  // U+205F
  if (c == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return 3;  // ideographic space
  if (c == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) return 3;  // zero-width no-break space
  return 0;
}

// Upper-cased words up to a phrase in parentheses (an INT date's); commas,
// full stops and question marks count as blanks. A calendar escape is one
// word, its blank read as "_" ("@#DFRENCH R@" gives "@#DFRENCH_R"), and so
// is 7.0's FRENCH_R written as two words.
std::vector<std::string> words(std::string_view s) {
  std::vector<std::string> out;
  std::string w;
  auto end = [&] {
    if (!w.empty()) out.push_back(std::move(w));
    w.clear();
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (s.substr(i, 3) == "@#D") {
      end();
      std::size_t close = s.find('@', i + 3);
      if (close == std::string_view::npos) close = s.size();
      w = "@#D" + upper(s.substr(i + 3, close - i - 3));
      for (char& ch : w)
        if (ch == ' ') ch = '_';
      end();
      i = close;
    } else if (c == '(') {
      break;
    } else if (std::size_t blank = blankAt(s, i); blank > 0) {
      end();
      i += blank - 1;
    } else if (c == ',' || c == '.' || c == '?') {
      end();
    } else {
      w += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  end();
  for (std::size_t k = 0; k + 1 < out.size(); ++k)
    if (out[k] == "FRENCH" && out[k + 1] == "R") {
      out[k] = "FRENCH_R";
      out.erase(out.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    }
  return out;
}

// One date of the value, with the calendar it is written in ("" for the
// Gregorian calendar by default).
struct DatePhrase {
  std::string calendar;
  int calendarsNamed = 0;  // more than one is no GEDCOM: the last named is read
  std::vector<std::string> words;
};

struct Qualified {
  bool qualified = false;
  const QualifierWord* first = nullptr;  // the first qualifier
  int words = 0;  // qualifier words before the date
  std::vector<DatePhrase> dates;  // a range or period has two
};

// Qualifiers and a calendar stand before the first date in either order;
// TO and AND begin the second date, which names its own calendar.
Qualified splitDates(const std::vector<std::string>& w) {
  Qualified out;
  std::size_t i = 0;
  DatePhrase current;
  for (; i < w.size(); ++i) {
    if (const QualifierWord* q = qualifierWord(w[i])) {
      out.qualified = true;
      if (out.first == nullptr) out.first = q;
      ++out.words;
    } else if (std::string c = calendarOf(w[i]); !c.empty()) {
      current.calendar = c;
      ++current.calendarsNamed;
    } else {
      break;
    }
  }
  for (; i < w.size(); ++i) {
    if (w[i] == "TO" || w[i] == "AND") {
      out.dates.push_back(std::move(current));
      current = {};
    } else if (std::string c = calendarOf(w[i]); !c.empty() && current.words.empty()) {
      current.calendar = c;
      ++current.calendarsNamed;
    } else {
      current.words.push_back(w[i]);
    }
  }
  out.dates.push_back(std::move(current));
  return out;
}

struct DayMonthYear {
  int day = 0, month = 0;
  bool dayZero = false;  // "0 JAN 1900": a day no month has
  std::string year;
};

// [day] [month] year, or month day year ("MARCH 12 1901").
std::optional<DayMonthYear> dayMonthYear(std::vector<std::string> parts, int (*monthOf)(const std::string&)) {
  if (parts.empty() || parts.size() > 3) return std::nullopt;
  DayMonthYear out;
  out.year = parts.back();
  parts.pop_back();
  for (const std::string& p : parts) {
    if (int m = monthOf(p); m != 0 && out.month == 0) out.month = m;
    else if (allDigits(p) && p.size() <= 2 && out.day == 0 && !out.dayZero)
      out.day = std::stoi(p), out.dayZero = out.day == 0;
    else return std::nullopt;
  }
  if (out.day > 0 && out.month == 0) return std::nullopt;
  return out;
}

bool beforeCommonEra(const std::vector<std::string>& parts) {
  const std::string& last = parts.back();
  return last == "BC" || last == "BCE" || last == "B" || last == "C";
}

PafDate dropped(std::string why) {
  PafDate d;
  d.dropped = std::move(why);
  return d;
}

// The year that a dual year ("1716/17", "1699/0", "1699/1700") gives: the
// alternative is taken only when its digits are those of the next year;
// otherwise the first year stands and the alternative is odd.
struct DualYear {
  int year = 0;
  bool odd = false;
};

std::optional<DualYear> dualYear(const std::string& w) {
  auto slash = w.find('/');
  if (slash == std::string::npos) return std::nullopt;
  std::string first = w.substr(0, slash), second = w.substr(slash + 1);
  if (!allDigits(first) || !allDigits(second) || first.size() > 4 || second.size() > first.size())
    return std::nullopt;
  const int year = std::stoi(first);
  int scale = 1;
  for (std::size_t i = 0; i < second.size(); ++i) scale *= 10;
  if ((year + 1) % scale == std::stoi(second)) return DualYear{year + 1, false};
  return DualYear{year, true};
}

PafDate kept(int year, int month, int day) {
  if (year > kLatestYear) return dropped("a year above 4095");
  if (year < 1) return dropped("the year 0, which no calendar has");
  PafDate d;
  d.date = packDate(year, month, day);
  return d;
}

bool isLeapYear(int year, bool julian) {
  return year % 4 == 0 && (julian || year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(int year, int month, bool julian) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && isLeapYear(year, julian)) return 29;
  return month >= 1 && month <= 12 ? kDays[static_cast<std::size_t>(month - 1)] : 31;
}

// Digits only, of a length from `least` to `most`.
std::optional<int> number(std::string_view w, std::size_t least, std::size_t most) {
  if (w.size() < least || w.size() > most) return std::nullopt;
  int n = 0;
  for (char c : w) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// 1850-03-12 or 1850-03: the year first, so the order is plain.
std::optional<DayMonthYear> isoDate(const std::vector<std::string>& words) {
  if (words.size() != 1) return std::nullopt;
  const std::string& w = words[0];
  const std::size_t dash = w.find('-');
  if (dash == std::string::npos) return std::nullopt;
  const std::size_t second = w.find('-', dash + 1);
  const auto year = number(std::string_view(w).substr(0, dash), 4, 4);
  const auto month = number(
      std::string_view(w).substr(dash + 1, second == std::string::npos ? second : second - dash - 1), 1, 2);
  const auto day = second == std::string::npos ? std::optional<int>(0)
                                               : number(std::string_view(w).substr(second + 1), 1, 2);
  if (!year || !month || !day || *month < 1 || *month > 12 || *day > 31) return std::nullopt;
  return DayMonthYear{*day, *month, false, std::to_string(*year)};
}

// 12.03.1850, 12/03/1850, 03-12-1850: day and month in figures, in an
// order only the writer knew.
bool figuresOnly(const std::vector<std::string>& words) {
  auto figures = [](std::string_view day, std::string_view month, std::string_view year) {
    return number(day, 1, 2) && number(month, 1, 2) && number(year, 3, 4);
  };
  if (words.size() == 3) return figures(words[0], words[1], words[2]);
  if (words.size() != 1) return false;
  const std::string_view w = words[0];
  const std::size_t first = w.find_first_of("-/");
  const std::size_t second = first == std::string_view::npos ? first : w.find_first_of("-/", first + 1);
  if (second == std::string_view::npos) return false;
  return figures(w.substr(0, first), w.substr(first + 1, second - first - 1), w.substr(second + 1));
}

PafDate gregorianOrJulian(const DatePhrase& phrase) {
  if (figuresOnly(phrase.words)) return dropped("day and month in figures, in an order that is not known");
  auto dmy = isoDate(phrase.words);
  const bool iso = dmy.has_value();
  if (!iso) dmy = dayMonthYear(phrase.words, gregorianMonth);
  if (!dmy || dmy->day > 31) return dropped("not a date");
  int year = 0;
  DualYear dual;
  bool isDual = false;
  if (allDigits(dmy->year) && dmy->year.size() <= 6) {
    year = std::stoi(dmy->year);
  } else if (auto d = dualYear(dmy->year)) {
    dual = *d;
    isDual = true;
    year = d->year;
  } else {
    return dropped("not a date");
  }
  // A dual year is an Old Style date, of the Julian calendar's leap years.
  const bool julian = phrase.calendar == "JULIAN" || isDual;
  const bool impossible = dmy->dayZero || dmy->day > daysInMonth(year, dmy->month, julian);
  PafDate out = kept(year, dmy->month, impossible ? 0 : dmy->day);
  if (!out.dropped.empty()) return out;
  out.impossibleDay = impossible;
  out.nonGedcom = iso;
  if (isDual && dual.odd) {
    out.oddDualYear = dmy->year;
    out.approximate = true;
  } else {
    out.dualYear = isDual;
  }
  out.julian = phrase.calendar == "JULIAN";
  return out;
}

// The Gregorian date of a converted one: the day when it names a day; for
// a month or a year, the month or year its first and last day have in common, or the year
// it begins in, read as approximate.
PafDate fromSpan(const GregorianSpan& s, const char* calendar) {
  const GregorianDay& a = s.first;
  const GregorianDay& b = s.last;
  PafDate out;
  if (a == b) out = kept(a.year, a.month, a.day);
  else if (a.year == b.year) out = kept(a.year, a.month == b.month ? a.month : 0, 0);
  else out = kept(a.year, 0, 0);
  if (!out.dropped.empty()) return out;
  out.spansYears = a.year != b.year;
  out.approximate = out.spansYears;
  out.convertedFrom = calendar;
  return out;
}

}  // namespace

PafDate DateReader::read(std::string_view value) {
  std::size_t first = 0;
  while (first < value.size() && blankAt(value, first) > 0) first += blankAt(value, first);
  if (first >= value.size()) return {};
  if (value[first] == '(') return dropped("a date phrase");
  const Qualified q = splitDates(words(value));
  const DatePhrase* date = nullptr;
  for (const DatePhrase& d : q.dates)
    if (!d.words.empty()) {
      date = &d;
      break;
    }
  if (date == nullptr) return dropped("no date in the value");
  if (beforeCommonEra(date->words)) return dropped("a date before the Common Era");

  PafDate out;
  const std::string& calendar = date->calendar;
  if (calendar.empty() || calendar == "GREGORIAN" || calendar == "JULIAN") {
    out = gregorianOrJulian(*date);
  } else if (calendar == "FRENCH_R" || calendar == "HEBREW") {
    const bool french = calendar == "FRENCH_R";
    auto dmy = dayMonthYear(date->words, french ? frenchMonth : hebrewMonth);
    if (!dmy || !allDigits(dmy->year) || dmy->year.size() > 4) return dropped("not a date");
    const int year = std::stoi(dmy->year);
    if (french && (year < 1 || year > 14)) return dropped("a French Republican year outside 1 to 14");
    auto convert = [&](int day) {
      return french ? frenchRepublicanToGregorian(year, dmy->month, day)
                    : hebrew_.toGregorian(year, dmy->month, day);
    };
    auto span = convert(dmy->day);
    // A day the month does not have (30 TVT, 6 COMP in a year of five
    // complementary days): the month stands.
    const bool impossible =
        dmy->dayZero || (!span && dmy->day > 0 && dmy->day <= 31 && (span = convert(0)).has_value());
    if (!span)
      return dropped(french ? "not a day of the French Republican calendar"
                            : "not a day of the Hebrew calendar");
    out = fromSpan(*span, french ? "French Republican" : "Hebrew");
    out.impossibleDay = impossible && out.dropped.empty();
  } else {
    return dropped(calendarName(calendar));
  }
  if (!out.dropped.empty()) return out;
  out.nonGedcom = out.nonGedcom || date->calendarsNamed > 1;
  const bool questioned = value.find('?') != std::string_view::npos;
  if (q.first != nullptr) out.qualifier = q.first->qualifier;
  else if (questioned) out.qualifier = DateQualifier::about;
  // ABT 1501, BEF MAR 1501: one qualifier before one date is kept whole.
  const bool keptWhole = q.first != nullptr && q.first->keptWhole && q.words == 1 && q.dates.size() == 1;
  out.qualified = (q.qualified && !keptWhole) || questioned;
  out.approximate = out.approximate || out.qualified;
  out.date = withDateMark(out.date, out.qualifier);
  return out;
}

PafDate pafDate(std::string_view value) { return DateReader().read(value); }

}  // namespace grv::gedcom
