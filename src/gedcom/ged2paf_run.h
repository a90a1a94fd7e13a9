// ged2paf from start to end: the command line, the import, the four files
// written into the family's folder, and the summary.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "gedcom/paf/living_people.h"

namespace grv::gedcom {

// The program's exit status: 0 when the files are written, 1 when the file
// cannot be read or imported or the files cannot be written, 2 for a
// command line that cannot be understood. Relative names are taken from
// currentDir; today is the day the living are counted from.
int runGed2paf(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const std::filesystem::path& currentDir, CivilDay today);

}  // namespace grv::gedcom
