// A GEDCOM name in its parts: the given names, the surname and the suffix
// that tells people of one name apart ("Jr.", "II"). Text after the
// surname that is no suffix ("/Kovacs/ Janos", Eastern order) is given names.
#pragma once

#include <string>
#include <vector>

#include "gedcom/reading/gedcom_records.h"

namespace grv::gedcom {

struct NameParts {
  std::vector<std::string> given;  // in their order
  std::string surname, suffix;
};

// "Given names /Surname/ suffix"; GIVN, SURN and NSFX win where given.
NameParts nameParts(const GedcomName& name);

// Split at blanks and commas (GIVN may list names either way).
std::vector<std::string> splitNames(const std::string& s);

std::string joined(const std::vector<std::string>& v, std::size_t from, const char* between);

}  // namespace grv::gedcom
