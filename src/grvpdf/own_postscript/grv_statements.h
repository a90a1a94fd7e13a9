// The statements grv's printer output writes, and nothing else: a line of a
// PostScript print read as one of them, exactly as grv writes it (numbers
// with the blanks it puts round them, strings with only the three escapes
// it uses), or found foreign.
#pragma once

#include <string>
#include <string_view>

namespace grv {

enum class StatementKind {
  kFont,  // "/DOSfont findfont" or "/Courier-Bold findfont"
  kScaleFont,  // " 12  scalefont setfont": the font found, at that size
  kMoveTo,  // "18  762  moveto"
  kShow,  // "(text) show"
  kShowPage,  // "showpage"
  kTurn,  // "-90.0 rotate -792 0 translate": landscape, the page's height given
  kPageSize,  // "<< /PageSize [612 792] >> setpagedevice"
  kForeign,  // anything else
};

struct Statement {
  StatementKind kind = StatementKind::kForeign;
  bool bold = false;  // kFont: Courier-Bold
  int x = 0, y = 0;  // kMoveTo; kScaleFont: x the size; kTurn: x the height; kPageSize: the size
  std::string text;  // kShow: the string's bytes, the escapes undone
};

// One line, without its line end.
Statement readStatement(std::string_view line);

}  // namespace grv
