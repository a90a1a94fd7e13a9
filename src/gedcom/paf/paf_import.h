// A GEDCOM file's individuals and families as PAF 2.1's records: every
// individual, family and child link that PAF can hold, in the order that
// lets grv list children and marriages as the GEDCOM file has them.
#pragma once

#include <string>
#include <vector>

#include "formats/paf_data.h"
#include "formats/paf_files.h"
#include "gedcom/paf/paf_text.h"
#include "gedcom/reading/gedcom_records.h"
#include "gedcom/reading/import_report.h"

namespace grv::gedcom {

struct PafRecords {
  std::vector<paf::PafIndividual> individuals;  // individuals[0] is individual 1
  std::vector<paf::PafMarriage> marriages;
  paf::NameFileWriter names;
  int childLinks = 0;
  int personRecords = 0;  // the records grvprep will write, placeholders included
};

struct PafImport {
  PafRecords records;
  // "the tree starts from Henry STUART (1545), ..." when individual 1 is
  // not the file's first; "" when the file's order stays.
  std::string treeStart;
  std::string refused;  // why the file cannot be held in PAF's form; "" when it can
};

// living, when not empty, marks the individuals shown as "Living": the
// surname kept, no other name, no dates or places, and no date or place for
// their marriages.
PafImport importToPaf(const GedcomFile& file, ImportReport& report, AsciiTransliterator& ascii,
                      const std::vector<bool>& living = {});

}  // namespace grv::gedcom
