/*
 * Loads, checks and saves the title page's family name and credit lines. Loading goes from finding
 * the file through size and read checks to readTitleText, which splits the text and tests each
 * line; one bad line rejects the whole file and the default names stand. Saving builds the full
 * text first and hands it to replaceFileWhole, after an optional backup copy. Problems travel as
 * message strings, where an empty string means success.
 */
#include "formats/title_names.h"

#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "host/whole_file.h"

namespace grv {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLines = 5;
constexpr std::uintmax_t kLongestFile = 4096;  // far more than five full lines

std::string withoutEndBlanks(std::string_view s) {
  auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

std::string withoutTrailingBlanks(std::string_view s) {
  auto last = s.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

// The views point into text, which must outlive them. Lines may end in LF or CR LF, and blank
// lines at the end are dropped, so they do not count towards the limit of five.
std::vector<std::string_view> textLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    pos = end + 1;
  }
  while (!lines.empty() && withoutEndBlanks(lines.back()).empty()) lines.pop_back();
  return lines;
}

// Returns an empty string when the line is acceptable. Tabs count as control codes; trailing
// blanks do not count towards the length, but leading ones do.
std::string lineProblem(std::string_view line, std::size_t number, std::size_t longest) {
  const std::string where = "line " + std::to_string(number);
  for (char c : line) {
    // Plain char may be signed, which would make codes above 127 negative and let them pass for
    // control codes.
    const auto b = static_cast<unsigned char>(c);
    if (b > 127) return where + " holds a character above code 127";
    if (b < 32 || b == 127) return where + " holds a control code";
  }
  if (withoutTrailingBlanks(line).size() > longest)
    return where + " is longer than " + std::to_string(longest) + " characters";
  return {};
}

std::optional<fs::path> titleFile(const DosFiles& files) {
  auto path = files.find(kTitleFileName);
  if (!path) return std::nullopt;
  return path;
}

}  // namespace

TitleNames defaultTitleNames(std::string_view baseName) { return TitleNames{std::string(baseName), {}}; }

std::string titleFileText(const TitleNames& names) {
  std::string text = names.familyName + "\r\n";
  // Empty credit lines are written too, so a later one keeps its position when the file is read
  // back.
  for (const std::string& line : names.creditLines) text += line + "\r\n";
  return text;
}

bool readTitleText(std::string_view text, std::string_view defaultName, TitleNames& names,
                   std::string& problem) {
  const std::vector<std::string_view> lines = textLines(text);
  if (lines.size() > kLines) {
    problem = "it has more than five lines";
    return false;
  }
  for (std::size_t k = 0; k < lines.size(); ++k) {
    problem = lineProblem(lines[k], k + 1, k == 0 ? kFamilyNameLength : kCreditLineLength);
    if (!problem.empty()) return false;
  }
  TitleNames read = defaultTitleNames(defaultName);
  // A blank first line leaves the default name in place. The family name loses blanks at both
  // ends, while credit lines keep their leading ones.
  if (!lines.empty() && !withoutEndBlanks(lines[0]).empty()) read.familyName = withoutEndBlanks(lines[0]);
  for (std::size_t k = 1; k < lines.size(); ++k) read.creditLines[k - 1] = withoutTrailingBlanks(lines[k]);
  // Assigned only once every line has passed, so names is untouched when the result is false.
  names = read;
  return true;
}

TitleFile loadTitleNames(const DosFiles& files, std::string_view defaultName) {
  TitleFile out;
  out.names = defaultTitleNames(defaultName);
  auto path = titleFile(files);
  if (!path) return out;
  // Set before the checks so that each early return below reports a bad file, with the default
  // names still in out.
  out.load = TitleLoad::bad;
  std::error_code ec;
  if (!fs::is_regular_file(*path, ec)) {
    out.problem = "it is not a plain file";
    return out;
  }
  // On failure file_size returns the largest possible value and sets ec, so the message is chosen
  // by ec and not by the size.
  if (fs::file_size(*path, ec) > kLongestFile || ec) {
    out.problem = ec ? "it cannot be read" : "it is longer than five lines can be";
    return out;
  }
  std::ifstream in(*path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reading to the end sets the end-of-file state, so only a failed open or a bad stream counts as
  // an error.
  if (!in.is_open() || in.bad()) {
    out.problem = "it cannot be read";
    return out;
  }
  TitleNames read;
  if (!readTitleText(text, defaultName, read, out.problem)) return out;
  out.load = TitleLoad::read;
  out.names = read;
  return out;
}

// Returns an empty string on success, otherwise the reason. The backup is made first, and any
// failure there returns before the title file is touched.
std::string saveTitleNames(const DosFiles& files, const TitleNames& names, bool keepOldFile) {
  auto target = files.pathForCreate(kTitleFileName);
  if (!target) return "the folder of " + std::string(kTitleFileName) + " cannot be found";
  // Only a plain file is read for its copy: a FIFO would never answer.
  const fs::path old = linkTarget(*target);
  std::error_code ec;
  if (keepOldFile && fs::is_regular_file(old, ec)) {
    auto backup = files.pathForCreate(kTitleBackupName);
    if (!backup) return "the folder of " + std::string(kTitleBackupName) + " cannot be found";
    std::ifstream in(old, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) return "cannot read " + old.string();
    if (Replaced copied = replaceFileWhole(*backup, bytes); !copied) return copied.error;
  }
  return replaceFileWhole(*target, titleFileText(names)).error;
}

// A file that is already there counts as success whatever it holds, and its contents are not
// checked.
bool writeTitleFileUnlessThere(const DosFiles& files, const TitleNames& names) {
  if (titleFile(files)) return true;
  return saveTitleNames(files, names, false).empty();
}

std::string badTitleFileMessage(const std::string& problem) {
  return "The file GRVTITLE.TXT cannot be used: " + problem +
         ". The title page shows the usual names; the file is kept as it is.";
}

}  // namespace grv
