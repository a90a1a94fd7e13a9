// make_sample_family DIR: writes the invented sample family as PAF 2.1 data
// files (INDIV2.DAT, MARR2.DAT, NAME2.DAT) into DIR, ready for grvprep.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "sample_family.h"

int main(int argc, char** argv) {
  // A word starting with "-" is an option asked for, never a folder to write.
  const bool help = argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h");
  if (argc != 2 || argv[1][0] == '-') {
    (help ? std::cout : std::cerr) << "usage: make_sample_family DIR\n"
                                      "Writes the sample family's PAF 2.1 files into DIR.\n";
    return help ? 0 : 2;
  }
  try {
    std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    grv::fixtures::sampleFamily().paf.write(dir);
  } catch (const std::exception& e) {
    std::cerr << "make_sample_family: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
