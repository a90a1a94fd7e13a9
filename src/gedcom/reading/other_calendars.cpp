#include "gedcom/reading/other_calendars.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace grv::gedcom {
namespace {

// Days since 1 January 1970 of a day of the proleptic Gregorian calendar.
long daysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153L * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

GregorianDay civilFromDays(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (month <= 2)), month, day};
}

// The years the republic kept its calendar: I (from 22 September 1792) to
// XIV (until 31 December 1805). Years III, VII and XI had six
// complementary days, so year y begins y / 4 days later than 365 days a
// year would put it.
constexpr int kLastFrenchYear = 14;
bool isSextile(int year) { return year % 4 == 3; }
long frenchYearStart(int year) { return daysFromCivil(1792, 9, 22) + 365L * (year - 1) + year / 4; }

constexpr double kDayMs = 86400000.0;

}  // namespace

std::optional<GregorianSpan> frenchRepublicanToGregorian(int year, int month, int day) {
  if (year < 1 || year > kLastFrenchYear || month < 0 || month > 13 || day < 0) return std::nullopt;
  const int complementaryDays = isSextile(year) ? 6 : 5;
  if (day > (month == 13 ? complementaryDays : 30) || (day > 0 && month == 0)) return std::nullopt;
  const long start = frenchYearStart(year);
  if (month == 0) return GregorianSpan{civilFromDays(start), civilFromDays(frenchYearStart(year + 1) - 1)};
  const long monthStart = start + 30L * (month - 1);
  if (day == 0)
    return GregorianSpan{civilFromDays(monthStart),
                         civilFromDays(monthStart + (month == 13 ? complementaryDays : 30) - 1)};
  const GregorianDay d = civilFromDays(monthStart + day - 1);
  return GregorianSpan{d, d};
}

HebrewCalendar::HebrewCalendar() = default;
HebrewCalendar::~HebrewCalendar() = default;

// ICU's months count from 0 (Tishri), with 5 for Adar I, which only a leap
// year has, and 6 for Adar (Adar II in a leap year). Each month is asked of
// ICU once: its first day and its length.
std::optional<HebrewCalendar::Month> HebrewCalendar::month(int year, int icuMonth) {
  const long key = year * 16L + icuMonth;
  if (auto found = months_.find(key); found != months_.end()) return found->second;
  if (!hebrew_) {
    UErrorCode status = U_ZERO_ERROR;
    hebrew_.reset(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(),
                                                icu::Locale("en@calendar=hebrew"), status));
    if (U_FAILURE(status) || !hebrew_ || std::string(hebrew_->getType()) != "hebrew")
      throw std::runtime_error("ICU has no Hebrew calendar");
    hebrew_->setLenient(false);
  }
  UErrorCode status = U_ZERO_ERROR;
  hebrew_->clear();
  hebrew_->set(UCAL_YEAR, year);
  hebrew_->set(UCAL_MONTH, icuMonth);
  hebrew_->set(UCAL_DATE, 1);
  const UDate t = hebrew_->getTime(status);
  const int length = hebrew_->getActualMaximum(UCAL_DATE, status);
  std::optional<Month> m;
  if (U_SUCCESS(status)) m = Month{static_cast<long>(std::floor(t / kDayMs)), length};
  months_.emplace(key, m);
  return m;
}

std::optional<GregorianSpan> HebrewCalendar::toGregorian(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 0 || month > 13 || day < 0 || day > 30 || (day > 0 && month == 0))
    return std::nullopt;
  if (month == 0) {
    auto first = this->month(year, 0), next = this->month(year + 1, 0);
    if (!first || !next) return std::nullopt;
    return GregorianSpan{civilFromDays(first->firstDay), civilFromDays(next->firstDay - 1)};
  }
  // ADR is Adar I in a leap year and plain Adar otherwise; ADS is Adar II,
  // which a common year does not have: ADS alone is read as its Adar, a
  // day of it is no day.
  const bool leap = (7 * year + 1) % 19 < 7;
  if (month == 7 && !leap && day > 0) return std::nullopt;
  const auto m = this->month(year, month == 6 && !leap ? 6 : month - 1);
  if (!m || day > m->length) return std::nullopt;
  if (day > 0)
    return GregorianSpan{civilFromDays(m->firstDay + day - 1), civilFromDays(m->firstDay + day - 1)};
  return GregorianSpan{civilFromDays(m->firstDay), civilFromDays(m->firstDay + m->length - 1)};
}

}  // namespace grv::gedcom
