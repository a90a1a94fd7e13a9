// Dates as text, as every chart and list shows them. (Names and places are
// the name file's texts: formats/name_file.h.) A marked family's dates (the
// name file's mark, formats/name_file.h) may hold years from 1 to 1000 and
// a qualifier; every other family's read as PAF's.
#pragma once

#include <cstddef>
#include <string>

#include "formats/person_record.h"

namespace grv {

inline constexpr std::size_t kDateTextLength = 11;

// The 11-character date: day in two columns and a blank, the month's
// abbreviation, a blank and the year right-aligned in four columns; each
// missing part in blanks.
std::string dateText(const PackedDate& date, bool markedFamily = false);

// The date text with its qualifier where the day's three columns are free:
// "abt    1501" for a year alone, and for a month and year one column more,
// "bef Mar 1501" (12 characters). With a day, or without a qualifier, the
// plain date text.
std::string qualifiedDateText(const PackedDate& date, bool markedFamily);

// The last four characters of the date text: the year right-aligned, or
// four blanks.
std::string yearField(const PackedDate& date, bool markedFamily);

// The qualifier's mark: '~' about, '<' before, '>' after; 0 for none (and
// for a date without a year).
char qualifierMark(const PackedDate& date, bool markedFamily);

// The year with its qualifier's mark directly before the digits, in four
// columns when they hold it ("1501", " 742", "~742"), else five ("~1501");
// four blanks without a year.
std::string markedYearText(const PackedDate& date, bool markedFamily);

}  // namespace grv
