// GEDCOM text written in a test, imported, its four files put in a scratch
// folder and read back the way grv reads them: the person file's records
// and the name file's texts.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/name_file.h"
#include "formats/paf_data.h"
#include "formats/person_record.h"
#include "gedcom/paf/gedcom_import.h"
#include "host/cp437.h"
#include "person/names.h"
#include "support/paf_builder.h"
#include "support/person_file.h"
#include "support/scratch_dir.h"

namespace grv::gedcom::test {

// A whole GEDCOM file around the records given: a header with the
// character set and version, the records, the trailer. Lines end in LF.
inline std::string gedcomFile(std::string_view records, std::string_view charset = "UTF-8",
                              std::string_view version = "5.5.1") {
  std::string s = "0 HEAD\n1 SOUR TEST\n1 GEDC\n2 VERS ";
  s += version;
  s += "\n2 FORM LINEAGE-LINKED\n";
  if (!charset.empty()) s += "1 CHAR " + std::string(charset) + "\n";
  s += records;
  s += "0 TRLR\n";
  return s;
}

inline std::vector<std::uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

struct Imported {
  explicit Imported(const std::vector<std::uint8_t>& bytes, const ImportOptions& options = {})
      : result(importGedcom(bytes, options)) {
    if (!result.failure.empty()) return;
    fixtures::writeBytes(dir / "INDIV2.DAT", result.individualFile);
    fixtures::writeBytes(dir / "MARR2.DAT", result.marriageFile);
    fixtures::writeBytes(dir / "NAME2.DAT", result.nameFile);
    fixtures::writeBytes(dir / "INDIV2.GRV", result.personFile);
    names.open(dir / "NAME2.DAT");
    records = fixtures::readPersonFile(dir / "INDIV2.GRV");
  }
  explicit Imported(std::string_view text, const ImportOptions& options = {})
      : Imported(bytesOf(text), options) {}

  const Person& record(int n) const { return records.at(static_cast<std::size_t>(n)); }
  std::string text(int n) const { return names.nameText(n); }
  // "Given1 Given2 /SURNAME/" of record n: the given names, then the surname between slashes.
  std::string name(int n) const {
    const Person& p = record(n);
    std::string s = text(p.givenName1);
    if (p.givenName2) s += " " + text(p.givenName2);
    return s + " /" + text(p.surname) + "/";
  }
  std::string given(int n) const { return text(record(n).givenName1); }
  std::string place(const PlaceRef& p) const { return names.placeText(p); }
  // The children of record n's couple as grv lists them: their first given names.
  std::vector<std::string> children(int n) const {
    std::vector<std::string> out;
    for (int c = record(n).firstChild; c != 0 && out.size() < 100; c = record(c).nextSibling)
      out.push_back(given(c));
    return out;
  }
  // The records whose first given name is this, in record order.
  std::vector<int> recordsOf(const std::string& given1) const {
    std::vector<int> out;
    for (std::size_t n = 1; n < records.size(); ++n)
      if (records[n].givenName1 && text(records[n].givenName1) == given1) out.push_back(static_cast<int>(n));
    return out;
  }
  int count(Note kind) const { return result.report.countOf(kind); }
  // The line numbers the report names for one kind.
  std::vector<int> lines(Note kind) const {
    std::vector<int> out;
    for (const NoteEntry& e : result.report.entries())
      if (e.kind == kind) out.push_back(e.line);
    return out;
  }

  GedcomImport result;
  fixtures::ScratchDir dir;
  NameFile names;
  std::vector<Person> records;  // records[n] is person record n
};

}  // namespace grv::gedcom::test
