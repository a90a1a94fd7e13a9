// A GEDCOM date value in PAF's form: day, month and year of the first date
// in the value, in the 12/5/5-bit packed date. French Republican and Hebrew
// dates become Gregorian ones; Julian dates are kept as written. A day the
// month does not have is left out; ISO dates (1850-03-12) are read.
#pragma once

#include <string>
#include <string_view>

#include "formats/person_record.h"
#include "gedcom/reading/other_calendars.h"

namespace grv::gedcom {

struct PafDate {
  PackedDate date;  // empty when dropped
  // A qualifier (ABT, BEF, BET ... AND ...) or "?" was dropped, a dual year
  // was not the next year, or a converted month or year spans two
  // Gregorian years: the date kept is where it begins.
  bool approximate = false;
  bool qualified = false;  // of these, a qualifier or "?"
  bool dualYear = false;  // 1716/17: the later year kept
  std::string oddDualYear;  // "1647/16", not the next year: the first year kept
  bool spansYears = false;  // a converted month or year that runs into the next Gregorian year
  bool julian = false;  // kept as written
  bool impossibleDay = false;  // 31 APR, 29 FEB 1900: the day left out, the month and year kept
  bool nonGedcom = false;  // read from a form GEDCOM does not define: 1850-03-12
  std::string convertedFrom;  // "French Republican", "Hebrew"; "" when not converted
  std::string dropped;  // why no date could be kept; "" when kept
};

// The calendars are made when the first date that needs them comes.
class DateReader {
 public:
  PafDate read(std::string_view value);

 private:
  HebrewCalendar hebrew_;
};

PafDate pafDate(std::string_view value);

}  // namespace grv::gedcom
