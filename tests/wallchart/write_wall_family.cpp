// write_wall_family hanover DIR: the Hanover family's person file and name
// file (INDIV2.GRV, NAME2.DAT) in DIR, two of its records on one cell of
// the All People chart.
// write_wall_family synthetic INDIVIDUALS DIR: the synthetic family of the
// benchmarks, converted by grvprep's conversion.
// For the wall chart's scripts that run grv in a real terminal.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "collision_family.h"
#include "grvprep/grvprep_run.h"
#include "synthetic_family.h"

int main(int argc, char** argv) {
  const std::string kind = argc > 1 ? argv[1] : "";
  if (!((kind == "hanover" && argc == 3) || (kind == "synthetic" && argc == 4))) {
    std::cerr << "usage: write_wall_family hanover DIR | synthetic INDIVIDUALS DIR\n";
    return 2;
  }
  try {
    const std::filesystem::path dir = argv[argc - 1];
    std::filesystem::create_directories(dir);
    if (kind == "hanover") {
      grv::test::hanoverFamily().write(dir);
      return 0;
    }
    grv::bench::syntheticFamily(std::atoi(argv[2])).write(dir);
    const std::string failure =
        grv::prep::convertPafFiles({dir / "INDIV2.DAT", dir / "MARR2.DAT", dir / "INDIV2.GRV"});
    if (!failure.empty()) {
      std::cerr << "write_wall_family: " << failure << '\n';
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "write_wall_family: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
