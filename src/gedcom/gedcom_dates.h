// A GEDCOM date value in PAF's form: day, month and year of the first date
// in the value, in the 12/5/5-bit packed date.
#pragma once

#include <string>
#include <string_view>

#include "person/person.h"

namespace grv::gedcom {

struct PafDate {
  PackedDate date;  // empty when dropped
  bool approximate = false;  // a qualifier (ABT, BEF, BET ... AND ...) was dropped
  bool dualYear = false;     // 1700/01: the later year kept
  bool julian = false;       // kept as written
  std::string dropped;       // why no date could be kept; "" when kept
};

PafDate pafDate(std::string_view value);

}  // namespace grv::gedcom
