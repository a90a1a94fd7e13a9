/*
 * Runs a GEDCOM file through the whole import in memory: bytes to text, text to a line tree, tree
 * to records, records to PAF's files, and those to the person file. One report collects notes from
 * the stages on the way. A stage that cannot go on sets failure and returns early, with the report
 * so far kept. People who count as living are found between reading the records and importing
 * them, since they may have to be removed first.
 */
#include "gedcom/paf/gedcom_import.h"

#include <algorithm>

#include "formats/paf_data.h"
#include "formats/paf_files.h"
#include "gedcom/paf/gedcom_title.h"
#include "gedcom/paf/paf_fields.h"
#include "gedcom/paf/paf_text.h"
#include "gedcom/reading/gedcom_encoding.h"
#include "gedcom/reading/gedcom_lines.h"
#include "gedcom/reading/gedcom_records.h"
#include "grvprep/conversion.h"

namespace grv::gedcom {
namespace {

void noteDecoding(const DecodedText& text, ImportReport& report) {
  if (!text.unknownCharset.empty())
    report.add(Note::UnknownCharset, 0,
               "the character set " + printable(text.unknownCharset) + " is unknown; read as UTF-8");
  if (text.undecodable > 0) report.count(Note::UndecodableCharacter, text.undecodable);
  if (text.readAsAnsi > 0) report.count(Note::ReadAsAnsi, text.readAsAnsi);
}

}  // namespace

GedcomImport importGedcom(const std::vector<std::uint8_t>& bytes, const ImportOptions& options) {
  GedcomImport out;
  if (bytes.empty()) {
    out.failure = "the file is empty";
    return out;
  }
  DecodedText text = decodeGedcom(bytes);
  out.encoding = text.encoding;
  noteDecoding(text, out.report);
  const GedcomTree tree = readGedcomLines(text.utf8, out.report);
  text.utf8.clear();
  GedcomFile file = readGedcomRecords(tree, out.report);
  out.version = file.version;
  std::vector<bool> living;
  // The flags are worked out only when they are needed; otherwise living stays empty and
  // importToPaf gets no flags.
  if (options.living != LivingPeople::shown && !file.individuals.empty()) {
    // The links as the import makes them, for the relatives' births; what
    // they find is reported by the import itself.
    ImportReport unused;
    living = livingIndividuals(file, linkFamilies(file, unused), options.today);
    // Counted before anyone is removed, so the number also holds for people who are left out.
    out.living = static_cast<int>(std::count(living.begin(), living.end(), true));
    if (options.living == LivingPeople::hidden) {
      file = withoutIndividuals(file, living);
      // The flags are indexed by position in the unfiltered file. After the removal those
      // positions have shifted, so old flags would mark the wrong people.
      living.clear();
      if (file.individuals.empty()) {
        out.failure = "every individual of the file counts as living and is left out";
        return out;
      }
    }
  }
  if (file.individuals.empty()) {
    // A file without records or without a header is probably no GEDCOM at all; one that has both
    // merely lacks people.
    out.failure = tree.records.empty() || out.report.countOf(Note::NoHeader) > 0
                      ? "no individual found: this does not look like a GEDCOM file"
                      : "no individual found: the file holds no INDI record";
    return out;
  }

  AsciiTransliterator ascii;
  PafImport paf = importToPaf(file, out.report, ascii, living);
  if (!paf.refused.empty()) {
    out.failure = paf.refused;
    return out;
  }
  PafRecords& r = paf.records;
  out.treeStart = paf.treeStart;
  out.individuals = static_cast<int>(r.individuals.size());
  out.families = static_cast<int>(r.marriages.size());
  out.childLinks = r.childLinks;
  out.personRecords = r.personRecords;
  out.individualFile = paf::individualFileBytes(r.individuals);
  out.marriageFile = paf::marriageFileBytes(r.marriages);
  out.nameFile = r.names.bytes();
  out.title = gedcomTitleNames(tree, r, ascii);

  // The person file is made by grvprep's own conversion, so the two
  // programs cannot differ.
  const paf::PafData data(out.individualFile, out.marriageFile);
  const prep::RecordCounts counts = prep::countRecords(data);
  // Checked before convertPaf, which would otherwise have to number more records than fit. The PAF
  // files and the title are already filled in at this point, so a caller must go by failure and
  // not by whether they are empty.
  if (!counts.fits()) {
    out.failure = "the family needs more person records than a person file can number";
    return out;
  }
  out.personFile = prep::convertPaf(data).bytes();
  return out;
}

}  // namespace grv::gedcom
