// The prints of a printer file found the plain way, the whole file in
// memory and every test made on whole lines: the reference the file read in
// pieces (grvpdf/postscript/print_pieces.h) is compared with.
#pragma once

#include <string_view>
#include <vector>

#include "grvpdf/postscript/pdf_job.h"
#include "grvpdf/postscript/print_pieces.h"

namespace grv::test {
namespace literal {

inline constexpr std::size_t kNone = std::string_view::npos;
inline constexpr char kEscape = 27;

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

inline std::string_view trimmed(std::string_view line) {
  while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
  return line;
}

inline std::size_t lineEnd(std::string_view file, std::size_t start) {
  std::size_t end = file.find('\n', start);
  return end == kNone ? file.size() : end + 1;
}

inline bool isNumberStatement(std::string_view line) {
  if (line.empty() || !((line[0] >= '0' && line[0] <= '9') || line[0] == '-')) return false;
  return line.ends_with(" moveto") || line.ends_with(" setfont") || line.ends_with(" translate");
}

// The lines grv's PostScript output is made of, and comments.
inline bool isStatement(std::string_view line) {
  line = trimmed(line);
  if (line.empty()) return false;
  return line == "showpage" || line[0] == '%' || line[0] == '/' ||
         (line.starts_with("<<") && line.ends_with(" setpagedevice")) ||
         (line[0] == '(' && line.ends_with(") show")) || isNumberStatement(line);
}

inline bool isShowpage(std::string_view line) { return trimmed(line) == "showpage"; }

// Past the printer commands (control codes, ESC and the byte after it) that
// stand at the start of a line from start; kNone when the line ends first.
inline std::size_t pastCommands(std::string_view file, std::size_t start) {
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
inline std::size_t postScriptOnLine(std::string_view file, std::size_t start) {
  std::size_t at = pastCommands(file, start);
  if (at == kNone || at >= file.size()) return kNone;
  std::string_view rest = file.substr(at);
  // At the start of the line itself: not after blanks.
  return rest.front() != ' ' && looksLikePostScript(rest) ? at : kNone;
}

// The end of a text print starting at start: where the next PostScript
// print starts, or the end of the file.
inline std::size_t textPrintEnd(std::string_view file, std::size_t start) {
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
inline bool textFollows(std::string_view file, std::size_t start) {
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
inline std::size_t postScriptPrintEnd(std::string_view file, std::size_t start) {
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

}  // namespace literal

// The prints of the file, found by the plain reading of the whole file.
inline std::vector<PrintPiece> literalSplitPrints(std::string_view file) {
  using namespace literal;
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

}  // namespace grv::test
