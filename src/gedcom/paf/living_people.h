// Who in a GEDCOM file counts as living, for a family chart that is shared
// or hung on a wall: anyone without a death, burial or cremation who was
// born less than 100 years before the day ged2paf runs, or who has no
// birth year and a parent, spouse or child born less than 100 years ago.
#pragma once

#include <vector>

#include "gedcom/paf/family_links.h"
#include "gedcom/reading/gedcom_records.h"

namespace grv::gedcom {

// A day of the Gregorian calendar.
struct CivilDay {
  int year = 0, month = 0, day = 0;
};

// What ged2paf does with the living: nothing, shows them as "Living" with
// the surname and no dates or places, or leaves them out.
enum class LivingPeople { shown, privateNames, hidden };

// Per individual of the file: living by the rule. The birth is the birth's
// date, or the christening's when the birth has no year; a date is taken as
// written (its qualifier aside), a missing month or day as the latest the
// date allows, so that anyone who may be under 100 counts. "Less than 100
// years ago" is after the same day of the month 100 years before today (28
// February for 29 February in a year that has none): someone born on that
// very day is 100 today and no longer counts.
std::vector<bool> livingIndividuals(const GedcomFile& file, const FamilyLinks& links, CivilDay today);

// The file without the individuals marked: their families keep the other
// partner and the children, so their descendants keep their line and the
// other parent, but lose the marriage's date and place; a family left with
// nobody goes.
GedcomFile withoutIndividuals(const GedcomFile& file, const std::vector<bool>& leftOut);

}  // namespace grv::gedcom
