/*
 * Takes the user from the prompt to a replaced person file and turns the result into an exit
 * status. runGrvprep gets the paths from askForPafDirectory and hands them to convertPafFiles,
 * which checks sizes, reads, counts, converts and replaces, in that order. Errors travel back as
 * text, empty meaning success, and runGrvprep prints them on err with status 1.
 */
#include "grvprep/grvprep_run.h"

#include <algorithm>
#include <ostream>

#include "formats/paf_data.h"
#include "grvprep/conversion.h"
#include "host/whole_file.h"

namespace grv::prep {
namespace {

constexpr const char* kClearScreen = "\x1b[2J\x1b[H";

std::string tooManyRecords(std::int64_t individuals, std::int64_t added) {
  return "INDIV2.DAT holds " + std::to_string(individuals) + " individuals and MARR2.DAT calls for " +
         std::to_string(added) + " added records: " + std::to_string(individuals + added) +
         " person records in all, more than the " + std::to_string(kMaxRecordNumber) +
         " a person file can number. Nothing was written.";
}

// The records of a PAF file from its length alone; -1 when it is unknown.
std::int64_t countOfLength(const std::filesystem::path& file, std::int64_t (*count)(std::int64_t)) {
  std::error_code ec;
  auto length = std::filesystem::file_size(file, ec);
  // An unknown length gives -1, which passes the limit checks below; the read that follows then
  // gets to report why the file cannot be had.
  return ec ? -1 : count(static_cast<std::int64_t>(length));
}

}  // namespace

std::string convertPafFiles(const PafFileSet& files) {
  // Oversized files are refused before they are read.
  const std::int64_t individualCount = countOfLength(files.individuals, paf::individualCountOfLength);
  if (individualCount > kMaxRecordNumber)
    return "INDIV2.DAT holds " + std::to_string(individualCount) + " individuals, more than the " +
           std::to_string(kMaxRecordNumber) + " a person file can number. Nothing was written.";
  const std::int64_t marriageCount = countOfLength(files.marriages, paf::marriageCountOfLength);
  if (marriageCount > kMaxRecordNumber)
    return "MARR2.DAT holds " + std::to_string(marriageCount) + " marriages, more than the " +
           std::to_string(kMaxRecordNumber) + " PAF can number. Nothing was written.";

  std::string error;
  auto individuals = paf::readWholeFile(files.individuals, error);
  if (!individuals) return error;
  auto marriages = paf::readWholeFile(files.marriages, error);
  if (!marriages) return error;
  const paf::PafData paf(std::move(*individuals), std::move(*marriages));

  const RecordCounts counts = countRecords(paf);
  if (!counts.fits()) {
    // Either sum in fits() can be the one over the limit, so the larger is shown. With 32000
    // individuals, 500 announced and a last record of 33000, added is 1000 and the message names
    // 33000 records, not 32500.
    int added = std::max(counts.announcedAdded, counts.lastRecord - counts.individuals);
    return tooManyRecords(counts.individuals, added);
  }
  // Must follow the fits() check, since the conversion stores record numbers in 16 bits. The bytes
  // are complete in memory before the old file is touched.
  const std::vector<std::uint8_t> bytes = convertPaf(paf).bytes();
  Replaced replaced =
      replaceFileWhole(files.personFile, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  if (!replaced) replaced.error += ". The person file was not changed.";
  return replaced.error;
}

int runGrvprep(std::istream& in, std::ostream& out, std::ostream& err, const DosFiles& files,
               bool clearScreen) {
  if (clearScreen) out << kClearScreen;
  std::string refusal;
  auto found = askForPafDirectory(in, out, files, &refusal);
  if (!found) {
    out << '\n' << std::flush;  // ends the prompt's line
    // The last refused answer says more than the bare end of input, so it goes first when there is
    // one.
    err << "grvprep: " << (refusal.empty() ? "no directory given" : refusal)
        << " (end of input); nothing was written.\n";
    return 1;
  }
  std::string error = convertPafFiles(*found);
  if (!error.empty()) {
    err << "grvprep: " << error << '\n';
    return 1;
  }
  return 0;
}

}  // namespace grv::prep
