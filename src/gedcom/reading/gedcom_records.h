// The individuals and families of a GEDCOM file, with only what PAF 2.1 can
// hold: names, sex, the four life events, the marriage and the links.
#pragma once

#include <string>
#include <vector>

#include "gedcom/reading/gedcom_lines.h"

namespace grv::gedcom {

struct GedcomEvent {
  std::string date;
  int dateLine = 0;  // 0 when there is no DATE
  std::string place;
  int placeLine = 0;
  std::string placeForm;  // the PLAC's own FORM: the names of its levels, "" when not given
  int line = 0;  // of the event's first record; 0 when the record tells of no such event
};

struct GedcomName {
  std::string value;  // "Given names /Surname/ suffix"
  std::string given, surname, suffix;  // GIVN, SURN, NSFX
  std::string surnamePrefix;  // SPFX: "van", "de, la"
  std::string prefix;  // NPFX: "Dr.", "Sir"
  bool hasGiven = false, hasSurname = false, hasSuffix = false;
  int line = 0;  // 0 when the individual has no NAME
  const char* tag = "NAME";  // or the variant's "ROMN", "TRAN", "FONE"
  // The name in other scripts or spellings the file gives: ROMN first,
  // then TRAN, then FONE, each in file order.
  std::vector<GedcomName> variants;
};

struct GedcomLink {
  std::string xref;
  int line = 0;
  std::string pedigree;  // PEDI of a FAMC, or _FREL/_MREL when not natural; upper-cased
};

struct GedcomIndividual {
  std::string xref;
  int line = 0;
  GedcomName name;  // the first NAME
  // For the report: the further NAME records, not shown, and how the
  // records of each event came together (a date or place taken from a
  // second record, an EVEN read as the event, a further record left out).
  std::vector<NoteEntry> notes;
  char sex = ' ';  // 'M', 'F' or blank
  GedcomEvent birth, christening, death, burial;
  std::vector<GedcomLink> childOf;  // FAMC
  std::vector<GedcomLink> spouseOf;  // FAMS
};

struct GedcomFamily {
  std::string xref;
  int line = 0;
  GedcomLink husband, wife;  // xref "" when none
  std::vector<GedcomLink> children;
  GedcomEvent marriage;
  std::vector<NoteEntry> notes;  // how the marriage's records came together
};

struct GedcomFile {
  std::string version;  // HEAD.GEDC.VERS, "" when not given
  std::string placeForm;  // HEAD.PLAC.FORM: the names of the place levels, "" when not given
  GedcomLink homePerson;  // the individual the file names as its home person (_HOME, _ROOT ...)
  std::string homeTag;  // the tag that named it
  std::vector<GedcomIndividual> individuals;
  std::vector<GedcomFamily> families;
};

GedcomFile readGedcomRecords(const GedcomTree& tree, ImportReport& report);

}  // namespace grv::gedcom
