#include "gedcom/other_calendars.h"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <stdexcept>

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

std::optional<GregorianDay> HebrewCalendar::gregorianDayOf(double icuTime) {
  UErrorCode status = U_ZERO_ERROR;
  gregorian_->setTime(icuTime, status);
  GregorianDay d;
  d.year = gregorian_->get(UCAL_EXTENDED_YEAR, status);
  d.month = gregorian_->get(UCAL_MONTH, status) + 1;
  d.day = gregorian_->get(UCAL_DATE, status);
  if (U_FAILURE(status)) return std::nullopt;
  return d;
}

// ICU's months count from 0 (Tishri), with 5 for Adar I, which only a leap
// year has, and 6 for Adar (Adar II in a leap year). A day the month does
// not have is refused.
std::optional<double> HebrewCalendar::time(int year, int icuMonth, int day) {
  UErrorCode status = U_ZERO_ERROR;
  hebrew_->clear();
  hebrew_->set(UCAL_YEAR, year);
  hebrew_->set(UCAL_MONTH, icuMonth);
  hebrew_->set(UCAL_DATE, day);
  const UDate t = hebrew_->getTime(status);
  if (U_FAILURE(status)) return std::nullopt;
  return t;
}

void HebrewCalendar::makeCalendars() {
  UErrorCode status = U_ZERO_ERROR;
  hebrew_.reset(
      icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), icu::Locale("en@calendar=hebrew"), status));
  auto gregorian = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::getGMT()->clone(), status);
  // Gregorian throughout, also before 1582.
  gregorian->setGregorianChange(-8.64e15, status);
  gregorian_ = std::move(gregorian);
  if (U_FAILURE(status) || !hebrew_ || std::string(hebrew_->getType()) != "hebrew")
    throw std::runtime_error("ICU has no Hebrew calendar");
  hebrew_->setLenient(false);
}

std::optional<GregorianSpan> HebrewCalendar::toGregorian(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 0 || month > 13 || day < 0 || day > 30 || (day > 0 && month == 0))
    return std::nullopt;
  if (!hebrew_) makeCalendars();
  std::optional<double> first, last;
  if (month == 0) {
    first = time(year, 0, 1);
    if (auto next = time(year + 1, 0, 1)) last = *next - kDayMs;
  } else {
    // ADR is Adar I in a leap year and plain Adar otherwise; ADS is Adar
    // II, which is plain Adar in a year without Adar I.
    const bool leap = (7 * year + 1) % 19 < 7;
    const int icuMonth = month == 6 && !leap ? 6 : month - 1;
    first = time(year, icuMonth, day > 0 ? day : 1);
    if (day > 0) {
      last = first;
    } else if (first) {
      UErrorCode status = U_ZERO_ERROR;
      const int length = hebrew_->getActualMaximum(UCAL_DATE, status);
      if (U_SUCCESS(status)) last = time(year, icuMonth, length);
    }
  }
  if (!first || !last) return std::nullopt;
  auto from = gregorianDayOf(*first), to = gregorianDayOf(*last);
  if (!from || !to) return std::nullopt;
  return GregorianSpan{*from, *to};
}

}  // namespace grv::gedcom
