// A GEDCOM file through the whole import: whatever it holds, a successful
// import gives PAF files of the counts it reports, 7-bit name texts, name
// numbers inside the name file, and a person file of the records it counted.
#include "formats/paf_data.h"
#include "formats/person_record.h"
#include "fuzz_input.h"
#include "gedcom/paf/gedcom_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grv;
  const gedcom::GedcomImport in = gedcom::importGedcom(std::vector<std::uint8_t>(data, data + size));
  if (!in.failure.empty()) return 0;
  const paf::PafData paf(in.individualFile, in.marriageFile);
  fuzz::require(paf.individualCount() == in.individuals, "INDIV2.DAT does not hold the individuals reported");
  fuzz::require(paf.marriageCount() == in.families, "MARR2.DAT does not hold the families reported");
  fuzz::require(in.personFile.size() == static_cast<std::size_t>(in.personRecords) * kPersonRecordSize,
                "the person file does not hold the records counted");
  fuzz::require(in.nameFile.size() % 21 == 0, "NAME2.DAT is not whole entries");
  for (std::uint8_t b : in.nameFile) fuzz::require(b < 128, "a name text beyond 7 bits");
  const int entries = static_cast<int>(in.nameFile.size() / 21) - 1;
  for (int h = 1; h <= paf.individualCount(); ++h)
    for (int n : paf.individual(h).names)
      fuzz::require(n >= 0 && n <= entries, "a name number outside NAME2.DAT");
  return 0;
}
