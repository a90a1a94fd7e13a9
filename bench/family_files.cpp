#include "family_files.h"

#include "grvprep/grvprep_run.h"

namespace grv::bench {

std::string writeConverted(fixtures::PafBuilder family, const std::filesystem::path& dir) {
  family.write(dir);
  return prep::convertPafFiles({dir / "INDIV2.DAT", dir / "MARR2.DAT", dir / "INDIV2.GRV"});
}

bool readFamily(const std::filesystem::path& dir, PersonStore& persons, NameFile& names) {
  if (!persons.open(dir / "INDIV2.GRV") || !names.open(dir / "NAME2.DAT")) return false;
  persons.loadPersons();
  return true;
}

}  // namespace grv::bench
