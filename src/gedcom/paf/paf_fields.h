// Names, places and events of GEDCOM in the fields of PAF's records: text
// numbers of NAME2.DAT entries and packed dates, each simplification
// reported with its GEDCOM line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/paf_files.h"
#include "formats/person_record.h"
#include "gedcom/paf/paf_text.h"
#include "gedcom/reading/gedcom_dates.h"
#include "gedcom/reading/gedcom_records.h"
#include "gedcom/reading/import_report.h"
#include "gedcom/reading/name_parts.h"

namespace grv::gedcom {

class PafFields {
 public:
  // The header's PLAC FORM names the levels of every place without a FORM
  // of its own.
  PafFields(paf::NameFileWriter& names, AsciiTransliterator& ascii, ImportReport& report,
            std::string headerPlaceForm = "")
      : names_(names), ascii_(ascii), report_(report), headerPlaceForm_(std::move(headerPlaceForm)) {}

  // Surname, first and second given name, the further given names, the
  // suffix: the five name words of an individual.
  // A name written without Latin letters is read from its romanised form
  // when the file gives one.
  std::array<std::int16_t, 5> nameWords(const GedcomName& name);
  // Notes the reading of the records left for the report, in their order.
  void noteRecords(const std::vector<NoteEntry>& notes);
  Event event(const GedcomEvent& event);
  PlaceRef place(const std::string& place, int line, const std::string& ownForm = "");
  PackedDate date(const std::string& date, int line);

 private:
  void noteNameRules(const GedcomName& name, const NameParts& parts);
  void showSuffix(std::array<std::int16_t, 5>& words, const std::vector<std::string>& given,
                  const std::string& suffix, int line);
  // The entry for a text, transliterated and cut to 16 characters.
  std::int16_t text(const std::string& utf8, int line, Note cutKind);

  paf::NameFileWriter& names_;
  AsciiTransliterator& ascii_;
  ImportReport& report_;
  std::string headerPlaceForm_;
  DateReader dates_;
};

}  // namespace grv::gedcom
