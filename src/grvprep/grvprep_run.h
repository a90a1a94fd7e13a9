// The converter from start to end: the prompt, the conversion and the
// replacement of the person file.
#pragma once

#include <iosfwd>
#include <string>

#include "grvprep/paf_directory_prompt.h"
#include "host/dos_files.h"

namespace grv::prep {

// Empty on success, else the reason nothing was written.
std::string convertPafFiles(const PafFileSet& files);

// The program's exit status: 0 once the person file is written, 1 when the
// input ends at the prompt or the conversion cannot be done. clearScreen is
// for a terminal on stdout.
int runGrvprep(std::istream& in, std::ostream& out, std::ostream& err, const DosFiles& files,
               bool clearScreen);

}  // namespace grv::prep
