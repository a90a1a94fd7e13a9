// Another program run to its end, as a command line would start it but with
// no shell between: its arguments passed as they are, nothing read from the
// terminal (standard input is /dev/null), what it writes to standard output
// and standard error kept for the caller.
#pragma once

#include <string>
#include <vector>

namespace grv {

struct ProgramRun {
  // The exit status; 128 + the signal that ended it; -1 when it could not
  // be started (startError says why).
  int status = -1;
  std::string out;
  std::string err;
  std::string startError;
};

// The program is a path (with a slash) or a name looked up on PATH. The
// signals the caller may have set aside or blocked are back to their usual
// actions in the program.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace grv
