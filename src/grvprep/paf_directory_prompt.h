// Asking the user where PAF's data files are, until both are found.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "host/dos_files.h"

namespace grv::prep {

struct PafFileSet {
  std::filesystem::path individuals;  // INDIV2.DAT
  std::filesystem::path marriages;  // MARR2.DAT
  std::filesystem::path personFile;  // INDIV2.GRV, existing or to be made
};

// The answer as a prefix for PAF's file names: an existing directory named
// without a trailing separator gets one; an empty answer is the current
// directory.
std::string pafPrefix(const std::string& answer, const DosFiles& files);

// Prompts until both files are found; nothing when the input ends first.
// lastRefusal, when given, names the last answer refused and why ("File
// INDIV2.DAT not found in C:\PAF\"); empty when none was.
std::optional<PafFileSet> askForPafDirectory(std::istream& in, std::ostream& out, const DosFiles& files,
                                             std::string* lastRefusal = nullptr);

}  // namespace grv::prep
