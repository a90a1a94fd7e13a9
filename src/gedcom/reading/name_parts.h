// A GEDCOM name in its parts: the given names, the surname and the suffix
// that tells people of one name apart ("Jr.", "II"). The text after the
// surname's slashes is read by these rules, in this order:
//   1. a second slashed part joins the surname ("Juan /García/ /López/");
//   2. generation and regnal numbers, "Esq." and their like are the suffix;
//   3. a slashed part with only a roman numeral after it names someone
//      without a family name ("/William/ I" is William I);
//   4. other text after the surname, when given names stand before it, is
//      a title and left out ("Anne /Boleyn/ Queen of England");
//   5. other text after the surname with nothing before it is given names
//      ("/Kovács/ János", Eastern order).
// An underscore in a name is a blank ("Edward_VII").
#pragma once

#include <string>
#include <vector>

#include "gedcom/reading/gedcom_records.h"

namespace grv::gedcom {

struct NameParts {
  std::vector<std::string> given;  // in their order
  std::string surname, suffix;

  // What the rules did, for the report; empty or false where nothing.
  bool underscores = false;
  std::string joinedSurname;  // "García López", when rule 1 made the surname
  std::string suffixRead;  // the suffix taken from the text after the surname
  bool withoutFamilyName = false;  // rule 3
  std::string title;  // "Queen of England", left out
  std::string givenAfterSurname;  // "János", read as given names
};

// "Given names /Surname/ suffix"; GIVN, SURN and NSFX win where given.
NameParts nameParts(const GedcomName& name);

// Split at blanks and commas (GIVN may list names either way).
std::vector<std::string> splitNames(const std::string& s);

std::string joined(const std::vector<std::string>& v, std::size_t from, const char* between);

}  // namespace grv::gedcom
