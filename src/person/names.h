// Dates as text, as every chart and list shows them. (Names and places are
// the name file's texts: formats/name_file.h.)
#pragma once

#include <cstddef>
#include <string>

#include "formats/person_record.h"

namespace grv {

inline constexpr std::size_t kDateTextLength = 11;

// The 11-character date: day in two columns and a blank, the month's
// abbreviation, a blank and the year; each missing part in blanks.
std::string dateText(const PackedDate& date);

}  // namespace grv
