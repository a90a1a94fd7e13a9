/*
 * Repeats one question until a single answer leads to both data files. Each line read becomes a
 * prefix through pafPrefix, the file names are joined to it, and DosFiles turns the result into
 * host paths. A refused answer is reported on the output and remembered, so that the caller can
 * still learn the reason if the input ends.
 */
#include "grvprep/paf_directory_prompt.h"

#include <istream>
#include <ostream>

namespace grv::prep {
namespace {

constexpr const char* kPrompt = "Enter path where PAF data files may be found (Ex: c:\\PAF\\DATA\\) ";
constexpr const char* kIndividualsMissing = "File INDIV2.DAT not found.  Try again!";
constexpr const char* kMarriagesMissing = "File MARR2.DAT not found. Try again!";

// Blanks around the answer are dropped, and the carriage return of a line
// typed on DOS.
std::string trimmedAnswer(const std::string& line) {
  auto first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

// Needs a non-empty string, since back() has no meaning on an empty one; pafPrefix tests for that
// first. A bare drive such as C: counts as ended, giving C:indiv2.dat.
bool endsInSeparator(const std::string& s) {
  char c = s.back();
  return c == '\\' || c == '/' || (s.size() == 2 && c == ':');
}

// A file that exists and holds at least one byte.
std::optional<std::filesystem::path> nonEmptyFile(const DosFiles& files, const std::string& dosPath) {
  auto path = files.find(dosPath);
  std::error_code ec;
  if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
  auto size = std::filesystem::file_size(*path, ec);
  // The error is tested first, as the size means nothing when file_size fails.
  if (ec || size == 0) return std::nullopt;
  return path;
}

void sayNotFound(std::ostream& out, const char* message) { out << '\n' << message << "\n\n"; }

}  // namespace

std::string pafPrefix(const std::string& answer, const DosFiles& files) {
  std::string prefix = trimmedAnswer(answer);
  if (prefix.empty() || endsInSeparator(prefix)) return prefix;
  std::error_code ec;
  auto dir = files.find(prefix);
  if (dir && std::filesystem::is_directory(*dir, ec)) prefix += '\\';
  return prefix;
}

std::optional<PafFileSet> askForPafDirectory(std::istream& in, std::ostream& out, const DosFiles& files,
                                             std::string* lastRefusal) {
  std::string refusal;
  for (;;) {
    out << kPrompt << "? " << std::flush;
    std::string line;
    // A last line without a line end is still taken as an answer; only a read that gets nothing
    // ends the loop.
    if (!std::getline(in, line)) {
      // This is the one place that writes lastRefusal; when both files are found the caller's
      // string stays untouched.
      if (lastRefusal) *lastRefusal = refusal;
      return std::nullopt;
    }
    const std::string prefix = pafPrefix(line, files);
    const std::string where = prefix.empty() ? " in the current directory" : " in " + prefix;

    // Lower case does here, because find ignores case in each part of the path.
    auto individuals = nonEmptyFile(files, prefix + "indiv2.dat");
    if (!individuals) {
      sayNotFound(out, kIndividualsMissing);
      refusal = "File INDIV2.DAT not found" + where;
      continue;
    }
    auto marriages = nonEmptyFile(files, prefix + "marr2.dat");
    if (!marriages) {
      sayNotFound(out, kMarriagesMissing);
      refusal = "File MARR2.DAT not found" + where;
      continue;
    }
    // An existing person file keeps its name whatever its case: the one grv
    // would open is replaced, and a new one is named INDIV2.GRV.
    auto personFile = files.find(prefix + "indiv2.grv");
    // A new person file goes beside the individuals file that was found, by its host path and not
    // by the DOS prefix.
    return PafFileSet{*individuals, *marriages,
                      personFile ? *personFile : individuals->parent_path() / "INDIV2.GRV"};
  }
}

}  // namespace grv::prep
