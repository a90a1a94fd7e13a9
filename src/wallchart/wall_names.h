// A person of the wall chart named on the screen as the chart's cells name
// them: the given names, then the surname in capitals, and the birth year
// when the chart prints one.
#pragma once

#include <string>

#include "formats/name_file.h"
#include "formats/person_record.h"
#include "host/cp437_letters.h"

namespace grv {

// The year of a date as a cell prints it: a year above 1000 (in a marked
// family any year), else 0 (the cell prints box lines).
inline int wallChartYear(const PackedDate& date, bool markedFamily = false) {
  return readDate(date, markedFamily).year;
}

// "Amelia Sophia HANOVER": the name's parts that are filled, one blank
// between them; empty for a record without a name.
inline std::string wallChartName(const Person& person, const NameFile& names) {
  std::string name;
  for (const std::string& part : {names.nameText(person.givenName1), names.nameText(person.givenName2),
                                  capitalLetters(names.nameText(person.surname))}) {
    if (part.empty()) continue;
    if (!name.empty()) name += ' ';
    name += part;
  }
  return name;
}

// "Amelia Sophia HANOVER 1711", or "record 44" for a record without a name.
inline std::string wallChartNameAndYear(const Person& person, int record, const NameFile& names) {
  std::string name = wallChartName(person, names);
  if (name.empty()) return "record " + std::to_string(record);
  if (const int born = wallChartYear(person.birth.date, names.familyMarked()); born != 0)
    name += " " + std::to_string(born);
  return name;
}

}  // namespace grv
