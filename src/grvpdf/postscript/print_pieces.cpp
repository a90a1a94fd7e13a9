#include "grvpdf/postscript/print_pieces.h"

#include <istream>
#include <string>

#include "grvpdf/postscript/pdf_job.h"

namespace grv {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr char kEscape = 27;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view line) {
  while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
  return line;
}

std::size_t lineEnd(std::string_view file, std::size_t start) {
  std::size_t end = file.find('\n', start);
  return end == kNone ? file.size() : end + 1;
}

bool isNumberStatement(std::string_view line) {
  if (line.empty() || !((line[0] >= '0' && line[0] <= '9') || line[0] == '-')) return false;
  return line.ends_with(" moveto") || line.ends_with(" setfont") || line.ends_with(" translate");
}

// The lines grv's PostScript output is made of, and comments.
bool isStatement(std::string_view line) {
  line = trimmed(line);
  if (line.empty()) return false;
  return line == "showpage" || line[0] == '%' || line[0] == '/' ||
         (line.starts_with("<<") && line.ends_with(" setpagedevice")) ||
         (line[0] == '(' && line.ends_with(") show")) || isNumberStatement(line);
}

bool isShowpage(std::string_view line) { return trimmed(line) == "showpage"; }

// Past the printer commands (control codes, ESC and the byte after it) that
// stand at the start of a line from start; kNone when the line ends first.
std::size_t pastCommands(std::string_view file, std::size_t start) {
  std::size_t at = start;
  while (at < file.size()) {
    char c = file[at];
    if (c == '\n' || c == '\r' || c == '\f') return kNone;
    if (c == kEscape) {
      at += 2;
    } else if (static_cast<unsigned char>(c) < 32) {
      ++at;
    } else {
      break;
    }
  }
  return at;
}

// Where a PostScript print starts on the line from start: past the printer
// commands that end the print before it; kNone when none starts there.
std::size_t postScriptOnLine(std::string_view file, std::size_t start) {
  std::size_t at = pastCommands(file, start);
  if (at == kNone || at >= file.size()) return kNone;
  std::string_view rest = file.substr(at);
  // At the start of the line itself: not after blanks.
  return rest.front() != ' ' && looksLikePostScript(rest) ? at : kNone;
}

// Enough of a line's start to tell whether a PostScript print opens there.
constexpr std::size_t kLineHead = 4096, kLongestOpening = 16;

// The end of a text print starting at start: where the next PostScript
// print starts, or the end of the file.
std::size_t textPrintEnd(std::string_view file, std::size_t start) {
  for (std::size_t line = start; line < file.size();) {
    if (std::size_t opens = postScriptOnLine(file, line); opens != kNone) return opens;
    std::size_t next = file.find_first_of("\n\r\f", line);
    if (next == kNone) break;
    line = next + 1;
  }
  return file.size();
}

// Whether the bytes from start on are a text print: no showpage line before
// the next PostScript print.
bool textFollows(std::string_view file, std::size_t start) {
  for (std::size_t line = start; line < file.size();) {
    if (postScriptOnLine(file, line) != kNone) return true;
    std::size_t next = file.find_first_of("\n\r\f", line);
    if (isShowpage(file.substr(line, (next == kNone ? file.size() : next) - line))) return false;
    if (next == kNone) break;
    line = next + 1;
  }
  return true;
}

// The end of a PostScript print starting at start.
std::size_t postScriptPrintEnd(std::string_view file, std::size_t start) {
  bool afterShowpage = false;  // and only statements or blank lines since
  std::size_t blankRun = kNone;
  for (std::size_t line = start; line < file.size(); line = lineEnd(file, line)) {
    std::string_view text = file.substr(line, lineEnd(file, line) - line);
    if (isShowpage(text)) {
      afterShowpage = true;
      blankRun = kNone;
    } else if (trimmed(text).empty()) {
      if (blankRun == kNone) blankRun = line;
    } else if (isStatement(text)) {
      blankRun = kNone;
    } else if (afterShowpage) {
      std::size_t textStart = blankRun == kNone ? line : blankRun;
      if (textFollows(file, textStart)) return textStart;
      afterShowpage = false;
    }
  }
  return file.size();
}

}  // namespace

std::vector<PrintPiece> splitPrints(std::string_view file) {
  std::vector<PrintPiece> pieces;
  PrintKind kind = looksLikePostScript(file) ? PrintKind::postScript : PrintKind::text;
  for (std::size_t at = 0; at < file.size();) {
    std::size_t end = kind == PrintKind::postScript ? postScriptPrintEnd(file, at) : textPrintEnd(file, at);
    // A PostScript print cut where another starts at once is one print.
    if (end > at && !pieces.empty() && pieces.back().kind == kind) pieces.back().length += end - at;
    else if (end > at) pieces.push_back({kind, at, end - at});
    at = end;
    kind = kind == PrintKind::postScript ? PrintKind::text : PrintKind::postScript;
  }
  return pieces;
}

bool holdsOnlyText(std::istream& file) {
  std::string head;  // of the line being read, at most kLineHead bytes
  bool first = true, cut = false;
  // Whether a PostScript print may open on the line whose start is head.
  auto mayOpen = [&] {
    if (first) {
      std::string_view start = head;
      while (!start.empty() && (start.front() == ' ' || start.front() == '\t')) start.remove_prefix(1);
      if (looksLikePostScript(start) || (cut && start.size() < kLongestOpening)) return true;
    }
    if (postScriptOnLine(head, 0) != kNone) return true;
    std::size_t at = pastCommands(head, 0);
    return cut && at != kNone && at + kLongestOpening > head.size();
  };
  char piece[1 << 16];
  bool blankStart = true;  // only blanks so far: the file may still open as PostScript
  while (file) {
    file.read(piece, sizeof piece);
    for (std::streamsize i = 0; i < file.gcount(); ++i) {
      char c = piece[i];
      if (c == '\n' || c == '\r' || c == '\f') {
        if (blankStart) continue;
        if (mayOpen()) return false;
        head.clear();
        first = cut = false;
        continue;
      }
      if (blankStart && (c == ' ' || c == '\t')) continue;
      blankStart = false;
      if (head.size() < kLineHead) {
        head += c;
      } else if (!cut) {
        cut = true;
        if (mayOpen()) return false;
      }
    }
  }
  if (file.bad()) return false;
  return cut || !mayOpen();
}

}  // namespace grv
