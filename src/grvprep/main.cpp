// grvprep: turns PAF 2.1's individual and marriage files into the person
// file INDIV2.GRV that grv charts from.
#include <unistd.h>

#include <cstring>
#include <exception>
#include <iostream>

#include "grvprep/grvprep_run.h"
#include "host/write_failures.h"

namespace {

// Goes to stdout with status 0 for --help and to stderr with status 2 after an unknown argument.
// The statuses listed here have to agree with what main and runGrvprep return.
const char* const kUsage =
    "usage: grvprep\n"
    "\n"
    "Converts PAF 2.1's INDIV2.DAT and MARR2.DAT into the person file INDIV2.GRV\n"
    "that grv charts from, in the same directory. It asks for that directory and\n"
    "reads one line: printf '%s\\n' DIR | grvprep works in scripts.\n"
    "\n"
    "  --help     this text\n"
    "  --version  the version\n"
    "\n"
    "exit status: 0 when the person file is written, 1 when the input ends or the\n"
    "conversion cannot be done, 2 for an argument it does not know.\n"
    "\n"
    "environment:\n"
    "  GRV_DRIVE_A .. GRV_DRIVE_Z\n"
    "                 the directory a drive letter of the answer stands for\n"
    "See man grvprep.\n";

}  // namespace

int main(int argc, char** argv) {
  grv::failWritesPastTheFileSizeLimit();
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::cout << kUsage;
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << "grvprep " << GRV_VERSION << '\n';
    return 0;
  }
  if (argc > 1) {
    std::cerr << "grvprep: unknown argument " << argv[1] << "\n\n" << kUsage;
    return 2;
  }
  // An exception, such as std::bad_alloc while the records are held in memory, ends as one line on
  // stderr and status 1 instead of terminating the program.
  try {
    grv::DosFiles files;
    // The screen is cleared only when stdout is a terminal, so output sent to a pipe or file holds
    // no escape sequence.
    return grv::prep::runGrvprep(std::cin, std::cout, std::cerr, files, ::isatty(STDOUT_FILENO) == 1);
  } catch (const std::exception& e) {
    std::cerr << "grvprep: " << e.what() << '\n';
    return 1;
  }
}
