// Dates of the French Republican and the Hebrew calendar as Gregorian days.
// A date without a day stands for its whole month (or year), so the result
// is the first and the last Gregorian day it covers.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Calendar;
U_NAMESPACE_END

namespace grv::gedcom {

struct GregorianDay {
  int year = 0, month = 0, day = 0;
  bool operator==(const GregorianDay&) const = default;
};

struct GregorianSpan {
  GregorianDay first, last;
};

// French Republican months 1 to 12 (VEND ... FRUC), 13 for the
// complementary days; month and day 0 when not given.
std::optional<GregorianSpan> frenchRepublicanToGregorian(int year, int month, int day);

// Hebrew months in GEDCOM's order, 1 TSH to 13 ELL, with 6 ADR and 7 ADS;
// month and day 0 when not given.
class HebrewCalendar {
 public:
  HebrewCalendar();
  ~HebrewCalendar();
  HebrewCalendar(const HebrewCalendar&) = delete;
  HebrewCalendar& operator=(const HebrewCalendar&) = delete;

  std::optional<GregorianSpan> toGregorian(int year, int month, int day);

 private:
  struct Month {
    long firstDay;  // days since 1 January 1970
    int length;
  };
  std::optional<Month> month(int year, int icuMonth);

  // Made at the first Hebrew date: most files have none.
  std::unique_ptr<icu::Calendar> hebrew_;
  std::unordered_map<long, std::optional<Month>> months_;  // by year × 16 + month
};

}  // namespace grv::gedcom
