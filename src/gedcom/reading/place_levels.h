// A place of GEDCOM in PAF's four levels. A place of more than four levels
// keeps its town: the header's PLAC FORM (or the place's own) says which
// levels are the town, the county, the state and the country; without it,
// empty levels and postal codes go first, then the most specific levels.
#pragma once

#include <string>
#include <vector>

namespace grv::gedcom {

// The levels as written, split at commas and trimmed.
std::vector<std::string> placeLevels(const std::string& place);

// At most four of the levels, in their order. The form's names are in
// ASCII ("City, County, State, Country"); "" when the file names none.
std::vector<std::string> fourLevels(const std::vector<std::string>& levels, const std::string& form);

}  // namespace grv::gedcom
