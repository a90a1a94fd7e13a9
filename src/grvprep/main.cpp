// grvprep: turns PAF 2.1's individual and marriage files into the person
// file INDIV2.GRV that grv charts from.
#include <unistd.h>

#include <exception>
#include <iostream>

#include "grvprep/grvprep_run.h"

int main() {
  try {
    grv::DosFiles files;
    return grv::prep::runGrvprep(std::cin, std::cout, std::cerr, files, ::isatty(STDOUT_FILENO) == 1);
  } catch (const std::exception& e) {
    std::cerr << "grvprep: " << e.what() << '\n';
    return 1;
  }
}
