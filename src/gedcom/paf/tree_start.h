// Which individual becomes PAF's individual 1, where grv's wall chart tree
// starts. Many files begin with the submitter's own record, with no
// relatives: then the home person the file names, or else the first
// individual of the largest group of people joined by family links, comes
// first and the others keep their order behind it.
#pragma once

#include <string>
#include <vector>

#include "gedcom/paf/family_links.h"
#include "gedcom/reading/gedcom_records.h"
#include "gedcom/reading/import_report.h"

namespace grv::gedcom {

struct TreeStart {
  int individual = 0;  // index into GedcomFile::individuals; 0 when the file's order stays
  std::string why;  // "the file's home person (_HOME)", "the first of the largest family (12 people)"
};

TreeStart chooseTreeStart(const GedcomFile& file, const FamilyLinks& links, ImportReport& report);

// The PAF individual number of each individual (from 1) with `start` first.
std::vector<int> individualNumbers(std::size_t individuals, int start);

}  // namespace grv::gedcom
