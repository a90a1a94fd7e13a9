/*
 * Turns one command line into a family's folder. The arguments are parsed, the GEDCOM file is read
 * whole and imported in memory, and only a successful import reaches the disk. The family's files
 * go first, then the summary, then the title file, so a summary is printed only when the family's
 * files were written. Problems and errors go to err, the summary and the simplifications to out. A
 * failing step ends the run with its exit status, except that a title file that cannot be written
 * is reported and leaves the status at 0.
 */
#include "gedcom/ged2paf_run.h"

#include <iomanip>
#include <optional>
#include <ostream>

#include "formats/paf_data.h"
#include "gedcom/paf/file_set_output.h"
#include "gedcom/paf/gedcom_import.h"
#include "gedcom/paf/paf_fields.h"
#include "gedcom/reading/import_report.h"
#include "host/dos_files.h"

namespace grv::gedcom {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: ged2paf [--verbose] [--living private|hide] FAMILY.ged [DIR]\n"
    "Reads a GEDCOM file and writes PAF 2.1's INDIV2.DAT, MARR2.DAT and NAME2.DAT, the person\n"
    "file INDIV2.GRV and (unless there is one) grvtitle.txt with the title page's names into\n"
    "DIR (default: a folder named after the file, here), so\n"
    "that grv started in DIR shows the family.\n"
    "  --verbose          every simplification listed with its line\n"
    "  --living private   the living shown as \"Living\" with their surname, no dates or places\n"
    "  --living hide      the living left out\n"
    "                     (living: no death, burial or cremation, and born less than 100 years\n"
    "                     ago, or without a birth year and with a parent, spouse or child who was)\n"
    "  --help             this text\n"
    "  --version          the version\n"
    "exit status: 0 when the files are written, 1 when they cannot be (the old ones are kept),\n"
    "2 for arguments it cannot use. See man ged2paf.\n";
constexpr const char* kVersion = "ged2paf " GRV_VERSION "\n";
// Without --verbose the problems listed one by one stop at this number, and the rest are given as
// a count.
constexpr int kProblemsShown = 20;

// For --help and --version gedcom and dir stay empty, because the names are not looked at then. An
// empty dir stands for no DIR on the command line.
struct Options {
  bool verbose = false;
  LivingPeople living = LivingPeople::shown;
  bool help = false, version = false;
  std::string gedcom, dir;
};

// Gives nothing once the reason is printed to err, which the caller turns into status 2. The names
// are collected in the loop and counted only after it, so options may stand before, between or
// after them.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::ostream& err) {
  Options o;
  std::vector<std::string> names;
  bool optionsEnded = false;
  bool livingNext = false;
  for (const std::string& a : args) {
    // livingNext is tested first, so the word after --living is taken as its mode whatever it
    // looks like: "--living --verbose" is refused as a bad mode.
    if (livingNext || a.starts_with("--living=")) {
      // 9 is the length of "--living=", so "--living=hide" leaves "hide".
      const std::string mode = livingNext ? a : a.substr(9);
      livingNext = false;
      if (mode == "private") o.living = LivingPeople::privateNames;
      else if (mode == "hide") o.living = LivingPeople::hidden;
      else {
        err << "ged2paf: --living takes private or hide, not " << printable(mode) << '\n' << kUsage;
        return std::nullopt;
      }
    } else if (optionsEnded) names.push_back(a);
    else if (a == "--") optionsEnded = true;
    else if (a == "--living") livingNext = true;
    else if (a == "--verbose" || a == "-v") o.verbose = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a.size() > 1 && a[0] == '-') {
      // A lone "-" is too short to get here and counts as a name.
      err << "ged2paf: unknown option " << a << '\n' << kUsage;
      return std::nullopt;
    } else names.push_back(a);
  }
  // The loop ended still waiting for a mode, as in "ged2paf smith.ged --living".
  if (livingNext) {
    err << "ged2paf: --living takes private or hide\n" << kUsage;
    return std::nullopt;
  }
  // This has to come before the names are counted, so that "ged2paf --help" works without a file.
  // An unknown option beside it has already been refused in the loop.
  if (o.help || o.version) return o;
  if (names.empty() || names.size() > 2) {
    err << kUsage;
    return std::nullopt;
  }
  o.gedcom = names[0];
  if (names.size() == 2) o.dir = names[1];
  return o;
}

std::string where(const std::string& file, int line) {
  return line > 0 ? file + ":" + std::to_string(line) : file;
}

void listProblems(const ImportReport& report, const std::string& file, bool all, std::ostream& err) {
  // Counts every problem entry, printed or not, because both totals below are taken from it. With
  // 25 entries and no --verbose, 20 are printed and the message says 5 more; if problemCount() is
  // 30, the other 5 have no entry of their own.
  int shown = 0;
  for (const NoteEntry& e : report.entries()) {
    if (!isProblem(e.kind)) continue;
    if (all || shown < kProblemsShown) err << "ged2paf: " << where(file, e.line) << ": " << e.text << '\n';
    ++shown;
  }
  int counted = report.problemCount() - shown;  // kinds that are only counted
  if (!all && shown > kProblemsShown)
    err << "ged2paf: " << shown - kProblemsShown << " more problems; --verbose lists them all\n";
  if (counted > 0) err << "ged2paf: " << file << ": " << counted << " characters could not be read\n";
}

void listSimplifications(const ImportReport& report, const std::string& file, std::ostream& out) {
  for (const NoteEntry& e : report.entries())
    if (!isProblem(e.kind)) out << where(file, e.line) << ": " << e.text << '\n';
}

// The width holds for the count alone, so the numbers line up on the right in eight columns and
// the text follows unpadded.
void countLine(std::ostream& out, int count, const std::string& what) {
  out << std::setw(8) << count << "  " << what << '\n';
}

void printSummary(const GedcomImport& r, LivingPeople living, const std::string& file, const fs::path& dir,
                  std::ostream& out) {
  out << file << ": GEDCOM" << (r.version.empty() ? "" : " " + printable(r.version)) << ", "
      << printable(r.encoding) << '\n';
  countLine(out, r.individuals, "individuals");
  countLine(out, r.families, "families");
  countLine(out, r.childLinks, "children links");
  countLine(out, r.personRecords, "person records");
  if (living == LivingPeople::privateNames)
    countLine(out, r.living, "living people shown as \"Living\", without dates or places");
  if (living == LivingPeople::hidden) countLine(out, r.living, "living people left out");
  // Stays true while no kind has a count, so it both prints the heading once and decides on the
  // "Nothing was simplified" line.
  bool first = true;
  // The cast needs the values of Note to run from 0 to kNoteKinds - 1 without a gap.
  for (int k = 0; k < kNoteKinds; ++k) {
    const auto kind = static_cast<Note>(k);
    if (r.report.countOf(kind) == 0) continue;
    if (first) out << "Simplified or found in the file:\n";
    first = false;
    countLine(out, r.report.countOf(kind), noteLabel(kind));
  }
  if (first) out << "Nothing was simplified.\n";
  if (!r.treeStart.empty()) out << "Reordered: " << printable(r.treeStart) << ".\n";
  out << "Written to " << printable(dir.string()) << ": INDIV2.DAT, MARR2.DAT, NAME2.DAT, INDIV2.GRV\n";
}

// DIR, or a folder named after the file in the current directory.
fs::path familyDir(const Options& o, const fs::path& currentDir) {
  // Joining with an absolute path drops currentDir, so DIR may be absolute or relative.
  if (!o.dir.empty()) return currentDir / o.dir;
  // Only the stem is used: "/data/smith.ged" gives the folder smith in currentDir, not one beside
  // the GEDCOM file.
  return currentDir / fs::path(o.gedcom).stem();
}

// The name each file is written under: an existing one of the same name in
// any case (the one grv would open), else the name in capitals.
fs::path targetIn(const fs::path& dir, const char* lowerName, const char* upperName) {
  DosFiles files(dir);
  auto found = files.find(lowerName);
  std::error_code ec;
  // A folder or other special entry of that name is passed over, and the name in capitals is used.
  if (found && fs::is_regular_file(*found, ec)) return *found;
  return dir / upperName;
}

// Empty on success, else the reason without its full stop, which the caller adds.
std::string writeFamily(const GedcomImport& r, const fs::path& dir) {
  std::error_code ec;
  // This also catches a GEDCOM file without an extension when no DIR is given: for "ged2paf smith"
  // the folder would be smith, which is the file itself.
  if (fs::exists(dir, ec) && !fs::is_directory(dir, ec))
    return dir.string() + " exists and is not a folder; name another folder: ged2paf FILE DIR";
  // A folder that already exists is no error here, and with ec a failure comes back as a message
  // instead of an exception.
  fs::create_directories(dir, ec);
  if (ec) return "cannot make the folder " + dir.string() + ": " + ec.message();
  // The folder must exist by now, since targetIn searches it for the old files whose names are to
  // be kept.
  return replaceFamilyFiles({{targetIn(dir, "indiv2.dat", "INDIV2.DAT"), r.individualFile},
                             {targetIn(dir, "marr2.dat", "MARR2.DAT"), r.marriageFile},
                             {targetIn(dir, "name2.dat", "NAME2.DAT"), r.nameFile}},
                            {targetIn(dir, "indiv2.grv", "INDIV2.GRV"), r.personFile}, dir);
}

// The title page's names for a new family; a folder that has them keeps them.
void writeTitleFile(const TitleNames& title, const fs::path& dir, std::ostream& out, std::ostream& err) {
  const DosFiles files(dir);
  // Being there is enough to keep the file: one that cannot be used is reported but not replaced.
  if (files.find(kTitleFileName)) {
    // What grv makes of the file that is there.
    const TitleFile there = loadTitleNames(files, kDefaultTitleName);
    if (there.load == TitleLoad::bad)
      out << "The title page names in " << kTitleFileName << " cannot be used (" << there.problem
          << "): grv shows the usual names on the title page and says why; the file is kept as it is.\n";
    else out << "The title page names in " << kTitleFileName << " are kept as they were.\n";
  } else if (writeTitleFileUnlessThere(files, title)) {
    out << "Title page names written to " << kTitleFileName << ": the "
        << (title.familyName.empty() ? std::string(kDefaultTitleName) : title.familyName) << " family"
        << (title.creditLines[0].empty() ? ", no submitter in the file"
                                         : ", compiled by " + title.creditLines[0])
        << "\n";
  } else {
    err << "ged2paf: " << kTitleFileName << " could not be written; the title page shows the usual names.\n";
  }
}

}  // namespace

int runGed2paf(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const fs::path& currentDir, CivilDay today) {
  auto options = parseOptions(args, err);
  if (!options) return 2;
  if (options->help || options->version) {
    out << (options->version ? kVersion : kUsage);
    return 0;
  }
  const std::string& name = options->gedcom;
  // "...ged" would name the parent folder, "..ged" this one.
  const fs::path stem = fs::path(name).stem();
  // With a DIR the stem names nothing, so such a file name is accepted then.
  if (options->dir.empty() && (stem == "." || stem == "..")) {
    err << "ged2paf: the name " << name
        << " gives no folder of its own to write into; name one: ged2paf FILE DIR\n";
    return 2;
  }
  const fs::path file = currentDir / name;
  std::error_code ec;
  // A name that does not exist passes this test and the next one; readWholeFile then supplies the
  // message.
  if (fs::is_directory(file, ec)) {
    err << "ged2paf: " << name << " is a folder, not a GEDCOM file\n";
    return 1;
  }
  // A device or a pipe could be read without end.
  if (fs::exists(file, ec) && !fs::is_regular_file(file, ec)) {
    err << "ged2paf: " << name << " is not a file\n";
    return 1;
  }
  std::string error;
  auto bytes = paf::readWholeFile(file, error);
  if (!bytes) {
    err << "ged2paf: " << error << '\n';
    return 1;
  }
  const GedcomImport result = importGedcom(*bytes, ImportOptions{options->living, today});
  // Comes before the failure is looked at, so the problems found are shown for a failed import
  // too.
  listProblems(result.report, name, options->verbose, err);
  if (!result.failure.empty()) {
    err << "ged2paf: " << name << ": " << result.failure << "; nothing was written.\n";
    return 1;
  }
  const fs::path dir = familyDir(*options, currentDir);
  error = writeFamily(result, dir);
  if (!error.empty()) {
    err << "ged2paf: " << error << ".\n";
    return 1;
  }
  if (options->verbose) listSimplifications(result.report, name, out);
  // The summary names the folder as the user gave it, or the bare stem, while the files went to
  // that name joined to currentDir.
  printSummary(result, options->living, name,
               options->dir.empty() ? fs::path(name).stem() : fs::path(options->dir), out);
  writeTitleFile(result.title, dir, out, err);
  return 0;
}

}  // namespace grv::gedcom
