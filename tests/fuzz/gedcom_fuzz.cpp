// A GEDCOM file through the whole import: whatever it holds, a successful
// import gives PAF files of the counts it reports, a marked name file whose
// texts are 7-bit or code page 437's accented letters, name numbers inside
// the name file, and a person file of the records it counted; with the
// living shown as "Living" or left out as well.
#include <algorithm>

#include "formats/name_file.h"
#include "formats/paf_data.h"
#include "formats/person_record.h"
#include "fuzz_input.h"
#include "gedcom/paf/gedcom_import.h"
#include "host/cp437_letters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grv;
  // Every third input is read with --living: hide, private, or not at all.
  const gedcom::LivingPeople living = size % 3 == 1   ? gedcom::LivingPeople::hidden
                                      : size % 3 == 2 ? gedcom::LivingPeople::privateNames
                                                      : gedcom::LivingPeople::shown;
  const gedcom::GedcomImport in =
      gedcom::importGedcom(std::vector<std::uint8_t>(data, data + size), {living, {2026, 3, 15}});
  if (!in.failure.empty()) return 0;
  const paf::PafData paf(in.individualFile, in.marriageFile);
  fuzz::require(paf.individualCount() == in.individuals, "INDIV2.DAT does not hold the individuals reported");
  fuzz::require(paf.marriageCount() == in.families, "MARR2.DAT does not hold the families reported");
  fuzz::require(in.personFile.size() == static_cast<std::size_t>(in.personRecords) * kPersonRecordSize,
                "the person file does not hold the records counted");
  fuzz::require(in.nameFile.size() % 21 == 0, "NAME2.DAT is not whole entries");
  fuzz::require(in.nameFile.size() >= kFamilyMark.size() &&
                    std::equal(kFamilyMark.begin(), kFamilyMark.end(), in.nameFile.begin(),
                               [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }),
                "NAME2.DAT without the family mark");
  for (std::size_t i = kFamilyMark.size(); i < in.nameFile.size(); ++i) {
    const std::uint8_t b = in.nameFile[i];
    fuzz::require(b < 128 || isCp437Letter(b), "a name text beyond 7 bits that is no accented letter");
  }
  const int entries = static_cast<int>(in.nameFile.size() / 21) - 1;
  for (int h = 1; h <= paf.individualCount(); ++h)
    for (int n : paf.individual(h).names)
      fuzz::require(n >= 0 && n <= entries, "a name number outside NAME2.DAT");
  return 0;
}
