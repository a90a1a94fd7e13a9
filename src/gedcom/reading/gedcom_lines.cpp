/*
 * Splits the text at its line ends, parses each piece into level, identifier, tag and value, and
 * hangs it in a tree held in one flat vector whose entries refer to each other by index.
 * readGedcomLines drives a TreeBuilder: take() gets the lines in file order, because a line's
 * place depends on the lines still open above it, and done() hands over the finished tree. A line
 * that cannot be parsed or placed goes to the import report and leaves the tree as it was.
 */
#include "gedcom/reading/gedcom_lines.h"

#include <algorithm>
#include <cctype>

namespace grv::gedcom {
namespace {

constexpr std::size_t kShownLength = 40;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isTagCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A piece of a bad line for the report: printable ASCII only, so a binary
// file cannot put control codes on the user's terminal.
std::string shown(std::string_view line) {
  std::string out;
  for (char c : line.substr(0, kShownLength)) {
    auto u = static_cast<unsigned char>(c);
    out += u >= 0x20 && u < 0x7F ? c : '?';
  }
  if (line.size() > kShownLength) out += "...";
  return out;
}

// Halves the pairs from the left: "a@@b" gives "a@b", "@@@@" gives "@@"; a single "@" stays.
std::string withoutDoubledAt(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    out += value[i];
    if (value[i] == '@' && i + 1 < value.size() && value[i + 1] == '@') ++i;
  }
  return out;
}

// The views point into the line given to parseLine and last only as long as that text; take()
// copies what it keeps.
struct ParsedLine {
  int level = 0;
  std::string_view xref, tag, value;
};

// Level, optional identifier, tag and value; false for a line that is not
// a GEDCOM line.
bool parseLine(std::string_view line, ParsedLine& out) {
  std::size_t i = 0;
  while (i < line.size() && isBlank(line[i])) ++i;
  std::size_t digits = i;
  while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
  // With at most two digits std::stoi cannot overflow; "100 NOTE" is not a GEDCOM line.
  if (i == digits || i - digits > 2) return false;
  out.level = std::stoi(std::string(line.substr(digits, i - digits)));
  if (i >= line.size() || !isBlank(line[i])) return false;
  while (i < line.size() && isBlank(line[i])) ++i;
  if (i < line.size() && line[i] == '@') {
    std::size_t close = line.find('@', i + 1);
    if (close == std::string_view::npos || close == i + 1) return false;
    out.xref = line.substr(i, close - i + 1);
    i = close + 1;
    if (i >= line.size() || !isBlank(line[i])) return false;
    while (i < line.size() && isBlank(line[i])) ++i;
  }
  std::size_t tagStart = i;
  while (i < line.size() && isTagCharacter(line[i])) ++i;
  if (i == tagStart || (i < line.size() && !isBlank(line[i]))) return false;
  out.tag = line.substr(tagStart, i - tagStart);
  // Just one blank separates tag and value, further ones belong to the value: "2 CONC  and" gives
  // " and", which keeps the words apart once it is joined.
  out.value = i < line.size() ? line.substr(i + 1) : std::string_view{};
  return true;
}

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

class TreeBuilder {
 public:
  TreeBuilder(ImportReport& report, std::size_t expectedLines) : report_(report) {
    tree_.lines.reserve(expectedLines);
    lastChild_.reserve(expectedLines);
  }

  void take(std::string_view line, int number) {
    std::size_t first = 0;
    while (first < line.size() && isBlank(line[first])) ++first;
    if (first == line.size()) return;
    ParsedLine p;
    if (!parseLine(line, p)) {
      report_.add(Note::UnreadableLine, number, "not a GEDCOM line: " + shown(line.substr(first)));
      return;
    }
    // Past this check a level above 0 means that open_ is not empty, which the open_.back() calls
    // below rely on.
    if (p.level > 0 && open_.empty()) {
      report_.add(Note::UnreadableLine, number, "a line outside any record: " + shown(line.substr(first)));
      return;
    }
    // A line can be at most one level below the last open one: "3 DATE" straight after "0 HEAD"
    // finds one open line and becomes level 1.
    if (p.level > static_cast<int>(open_.size())) {
      report_.add(Note::LevelJump, number,
                  "level " + std::to_string(p.level) + " below level " + std::to_string(open_.size() - 1) +
                      ", read as level " + std::to_string(open_.size()));
      p.level = static_cast<int>(open_.size());
    }
    std::string tag = upper(p.tag);
    std::string value = isPointer(p.value) ? std::string(p.value) : withoutDoubledAt(p.value);
    // Closes the lines at this level and deeper, so that the last one left is the parent; level 0
    // closes them all.
    open_.resize(static_cast<std::size_t>(p.level));
    if (p.level > 0 && (tag == "CONT" || tag == "CONC")) {
      std::string& above = tree_.lines[open_.back()].value;
      if (tag == "CONT") above += '\n';
      above += value;
      open_.push_back(open_.back());  // lines below a CONT belong to its line
      return;
    }
    const int at = static_cast<int>(tree_.lines.size());
    tree_.lines.push_back({p.level, std::string(p.xref), std::move(tag), std::move(value), number});
    lastChild_.push_back(-1);
    if (p.level == 0) {
      tree_.records.push_back(at);
    } else {
      const int parent = open_.back();
      // Going through lastChild_ saves a walk along the siblings for each new child and keeps them
      // in file order.
      if (lastChild_[parent] < 0) tree_.lines[parent].firstChild = at;
      else tree_.lines[lastChild_[parent]].nextSibling = at;
      lastChild_[parent] = at;
    }
    open_.push_back(at);
  }

  GedcomTree done() { return std::move(tree_); }

 private:
  ImportReport& report_;
  GedcomTree tree_;
  std::vector<int> open_;  // open_[k]: the line open at level k
  // Parallel to tree_.lines: the index of each line's last child, -1 for none. Both vectors must
  // grow together.
  std::vector<int> lastChild_;
};

}  // namespace

// The first blank or "@" after the opening one must be the last character, so "@A@B@" fails; "@#"
// begins a calendar escape such as "@#DJULIAN@".
bool isPointer(std::string_view value) {
  return value.size() >= 3 && value.front() == '@' && value.back() == '@' && value[1] != '#' &&
         value.find_first_of(" @", 1) == value.size() - 1;
}

// at is used as an index unchecked, so a -1 from an earlier search must be caught by the caller.
int GedcomTree::child(int at, std::string_view tag) const {
  for (int c = lines[at].firstChild; c >= 0; c = lines[c].nextSibling)
    if (lines[c].tag == tag) return c;
  return -1;
}

std::vector<int> GedcomTree::children(int at, std::string_view tag) const {
  std::vector<int> out;
  for (int c = lines[at].firstChild; c >= 0; c = lines[c].nextSibling)
    if (lines[c].tag == tag) out.push_back(c);
  return out;
}

GedcomTree readGedcomLines(std::string_view text, ImportReport& report) {
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.remove_prefix(3);
  const auto lineEnds = std::count(text.begin(), text.end(), '\n');
  TreeBuilder builder(
      report,
      static_cast<std::size_t>(lineEnds > 0 ? lineEnds : std::count(text.begin(), text.end(), '\r')) + 1);
  int number = 0;
  // An empty text, or one ending in a line end, gives a last empty piece, which take() ignores.
  // Blank lines still count in number, so reported numbers match the file.
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    builder.take(text.substr(at, end - at), ++number);
    if (end == text.size()) break;
    // CR LF is one line end; CR alone and LF alone are one each.
    at = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return builder.done();
}

}  // namespace grv::gedcom
