// A GEDCOM file from its bytes to PAF 2.1's three files and the person file
// grvprep makes from them, all in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/title_names.h"
#include "gedcom/paf/living_people.h"
#include "gedcom/paf/paf_import.h"
#include "gedcom/reading/import_report.h"

namespace grv::gedcom {

struct ImportOptions {
  LivingPeople living = LivingPeople::shown;
  CivilDay today;  // the day the living are counted from
};

struct GedcomImport {
  ImportReport report;
  std::string encoding;  // "UTF-8", "ANSEL", ...
  std::string version;  // HEAD.GEDC.VERS, "" when not given
  int individuals = 0;
  int families = 0;
  int childLinks = 0;
  int personRecords = 0;
  // The individuals counted as living: shown as "Living", or left out (and
  // then not among the individuals).
  int living = 0;
  // "the tree starts from Henry STUART (1545), ..." when the file's first
  // individual, who has no relatives, is not individual 1; "" otherwise.
  std::string treeStart;
  std::string failure;  // why nothing can be written; "" on success
  // INDIV2.DAT, MARR2.DAT, NAME2.DAT and INDIV2.GRV, on success.
  std::vector<std::uint8_t> individualFile, marriageFile, nameFile, personFile;
  // What the family's grvtitle.txt starts with, on success.
  TitleNames title;
};

GedcomImport importGedcom(const std::vector<std::uint8_t>& bytes, const ImportOptions& options = {});

}  // namespace grv::gedcom
