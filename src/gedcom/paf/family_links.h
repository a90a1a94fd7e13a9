// The links between a GEDCOM file's individuals and families, made whole
// for PAF: both sides of every link agree, each individual has at most one
// parents' family, no one is their own ancestor, and the families stand in
// an order that keeps every individual's marriages in FAMS order.
#pragma once

#include <vector>

#include "gedcom/reading/gedcom_records.h"
#include "gedcom/reading/import_report.h"

namespace grv::gedcom {

struct FamilyLinks {
  // Indices into GedcomFile::individuals and ::families; -1 for none.
  std::vector<int> husband, wife;  // per family
  std::vector<std::vector<int>> children;  // per family, in the family's order
  std::vector<int> parents;  // per individual: its parents' family
  std::vector<std::vector<int>> marriages;  // per individual: its families, FAMS order first
  std::vector<int> order;  // the families to write, in marriage file order
};

FamilyLinks linkFamilies(const GedcomFile& file, ImportReport& report);

}  // namespace grv::gedcom
