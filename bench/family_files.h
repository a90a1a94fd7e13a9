// A benchmark's family on disk: PAF's files written and made into the
// person file by the converter, then read as grv reads them.
#pragma once

#include <filesystem>
#include <string>

#include "formats/name_file.h"
#include "person/person_store.h"
#include "support/paf_builder.h"
#include "synthetic_family.h"

namespace grv::bench {

// The family's PAF files written into dir with the person file the converter
// makes of them; the converter's error, or empty.
std::string writeConverted(fixtures::PafBuilder family, const std::filesystem::path& dir);
// The synthetic family of that many individuals written into dir, converted
// and read; what went wrong, or empty.
std::string readSyntheticFamily(int individuals, const std::filesystem::path& dir, PersonStore& persons,
                                NameFile& names);

}  // namespace grv::bench
