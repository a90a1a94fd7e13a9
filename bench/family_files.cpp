/*
 * Each step needs the files the one before left in the same directory: the builder's PAF files,
 * then the converter's person file, then the stores that open it; the first failure ends the chain
 * with its text.
 */
#include "family_files.h"

#include "grvprep/grvprep_run.h"

namespace grv::bench {

std::string writeConverted(fixtures::PafBuilder family, const std::filesystem::path& dir) {
  family.write(dir);
  return prep::convertPafFiles({dir / "INDIV2.DAT", dir / "MARR2.DAT", dir / "INDIV2.GRV"});
}

std::string readSyntheticFamily(int individuals, const std::filesystem::path& dir, PersonStore& persons,
                                NameFile& names) {
  std::string error = writeConverted(syntheticFamily(individuals), dir);
  if (!error.empty()) return error;
  if (!persons.open(dir / "INDIV2.GRV") || !names.open(dir / "NAME2.DAT")) return "the family cannot be read";
  persons.loadPersons();
  return {};
}

}  // namespace grv::bench
