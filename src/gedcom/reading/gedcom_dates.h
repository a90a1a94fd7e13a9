// A GEDCOM date value in PAF's form: day, month and year of the first date
// in the value, in the 12/5/5-bit packed date, with the date mark of a
// marked family where it has a year from 1 to 1000 or a qualifier. French Republican and Hebrew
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
  // About (ABT, EST, CAL, a range or period, INT, "?"), before (BEF) or
  // after (AFT).
  DateQualifier qualifier = DateQualifier::none;
  // A range or period (BET ... AND ..., FROM ... TO ...), an INT date or
  // "?" was kept as about its first date, a dual year was not the next
  // year, or a converted month or year spans two Gregorian years: the date
  // kept is where it begins. (ABT, BEF or AFT alone are kept whole.)
  bool approximate = false;
  bool qualified = false;  // of these, a range, a period, INT or "?"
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
