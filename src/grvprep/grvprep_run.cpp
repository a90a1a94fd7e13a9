#include "grvprep/grvprep_run.h"

#include <algorithm>
#include <ostream>

#include "grvprep/conversion.h"
#include "grvprep/paf_data.h"
#include "grvprep/person_file_output.h"

namespace grv::prep {
namespace {

constexpr const char* kClearScreen = "\x1b[2J\x1b[H";

std::string tooManyRecords(std::int64_t individuals, std::int64_t added) {
  return "INDIV2.DAT holds " + std::to_string(individuals) + " individuals and MARR2.DAT calls for " +
         std::to_string(added) + " added records: " + std::to_string(individuals + added) +
         " person records in all, more than the " + std::to_string(kMaxRecordNumber) +
         " a person file can number. Nothing was written.";
}

}  // namespace

std::string convertPafFiles(const PafFileSet& files) {
  // An oversized individual file is refused before it is read.
  std::error_code ec;
  auto individualsLength = std::filesystem::file_size(files.individuals, ec);
  if (!ec && individualCountOfLength(static_cast<std::int64_t>(individualsLength)) > kMaxRecordNumber)
    return "INDIV2.DAT holds " + std::to_string(individualCountOfLength(static_cast<std::int64_t>(individualsLength))) +
           " individuals, more than the " + std::to_string(kMaxRecordNumber) +
           " a person file can number. Nothing was written.";

  std::string error;
  auto individuals = readWholeFile(files.individuals, error);
  if (!individuals) return error;
  auto marriages = readWholeFile(files.marriages, error);
  if (!marriages) return error;
  const PafData paf(std::move(*individuals), std::move(*marriages));

  const RecordCounts counts = countRecords(paf);
  if (!counts.fits()) {
    int added = std::max(counts.announcedAdded, counts.lastRecord - counts.individuals);
    return tooManyRecords(counts.individuals, added);
  }
  error = replaceFileWhole(files.personFile, convertPaf(paf).bytes());
  if (!error.empty()) error += ". The person file was not changed.";
  return error;
}

int runGrvprep(std::istream& in, std::ostream& out, std::ostream& err, const DosFiles& files,
               bool clearScreen) {
  if (clearScreen) out << kClearScreen;
  auto found = askForPafDirectory(in, out, files);
  if (!found) {
    out << '\n' << std::flush;  // ends the prompt's line
    err << "grvprep: no directory given (end of input); nothing was written.\n";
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
