// ged2paf: reads a GEDCOM file and writes PAF 2.1's data files and the
// person file INDIV2.GRV, so that grv can chart the family.
#include <ctime>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "gedcom/ged2paf_run.h"
#include "host/write_failures.h"

namespace {

// Today in the local time zone: the day the living are counted from.
grv::gedcom::CivilDay today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return {1970, 1, 1};
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

int main(int argc, char** argv) {
  grv::failWritesPastTheFileSizeLimit();
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    return grv::gedcom::runGed2paf(args, std::cout, std::cerr, std::filesystem::current_path(), today());
  } catch (const std::exception& e) {
    std::cerr << "ged2paf: " << e.what() << '\n';
    return 1;
  }
}
