#include "grvpdf/own_postscript/grv_statements.h"

#include <charconv>
#include <climits>
#include <cstdint>

namespace grv {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits as std::to_string writes them (no sign, no leading zero), taken
// from the front of text; false when there are none or too many.
bool takeDigits(std::string_view& text, int& value) {
  std::size_t n = 0;
  while (n < text.size() && isDigit(text[n])) ++n;
  if (n == 0 || n > 10 || (n > 1 && text[0] == '0')) return false;
  std::int64_t parsed = 0;
  std::from_chars(text.data(), text.data() + n, parsed);
  if (parsed > INT_MAX) return false;
  value = static_cast<int>(parsed);
  text.remove_prefix(n);
  return true;
}

bool take(std::string_view& text, std::string_view word) {
  if (!text.starts_with(word)) return false;
  text.remove_prefix(word.size());
  return true;
}

// A number as grv's statements carry it: a blank or a minus sign before
// the digits and a blank after them.
bool takeNumber(std::string_view& text, int& value) {
  bool negative = !text.empty() && text[0] == '-';
  if (!take(text, negative ? "-" : " ") || !takeDigits(text, value) || !take(text, " ")) return false;
  if (negative) value = -value;
  return true;
}

// "(" bytes ") show": every parenthesis and backslash in the bytes escaped,
// no other escape, no line end.
bool readShow(std::string_view line, std::string& text) {
  if (!take(line, "(") || !line.ends_with(") show")) return false;
  line.remove_suffix(6);
  text.clear();
  text.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '\r' || c == '\n' || c == '(' || c == ')') return false;
    if (c == '\\') {
      if (++i == line.size()) return false;
      c = line[i];
      if (c != '\\' && c != '(' && c != ')') return false;
    }
    text += c;
  }
  return true;
}

}  // namespace

Statement readStatement(std::string_view line) {
  Statement s;
  std::string_view rest = line;
  if (line == "showpage") {
    s.kind = StatementKind::kShowPage;
  } else if (line == "/DOSfont findfont" || line == "/Courier-Bold findfont") {
    s.kind = StatementKind::kFont;
    s.bold = line[1] == 'C';
  } else if (!line.empty() && line[0] == '(') {
    if (readShow(line, s.text)) s.kind = StatementKind::kShow;
  } else if (take(rest, "18 ")) {
    if (takeNumber(rest, s.y) && rest == " moveto") {
      s.kind = StatementKind::kMoveTo;
      s.x = 18;
    }
  } else if (take(rest, "-90.0 rotate -")) {
    if (takeDigits(rest, s.x) && rest == " 0 translate") s.kind = StatementKind::kTurn;
  } else if (take(rest, "<< /PageSize [")) {
    if (takeDigits(rest, s.x) && take(rest, " ") && takeDigits(rest, s.y) && rest == "] >> setpagedevice")
      s.kind = StatementKind::kPageSize;
  } else if (takeNumber(rest, s.x) && rest == " scalefont setfont") {
    s.kind = StatementKind::kScaleFont;
  }
  return s;
}

}  // namespace grv
