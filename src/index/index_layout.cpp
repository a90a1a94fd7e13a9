/*
 * Builds the lines around an index page's entries from one offset and width, so that rules,
 * heading and footer share the same column.
 */
#include "index/index_layout.h"

#include "host/cp437.h"

namespace grv {

std::string blankRun(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' '); }

std::string dashRun(int n) { return repeated(cp437("─"), n > 0 ? n : 0); }

void columnHeads(PrinterOutput& output, IndexKind kind, int offset, int width) {
  const std::string rule = blankRun(offset) + dashRun(width);
  const char* labels = kind == IndexKind::chart ? " Self   Par" : "  Row   Col";
  output.printText(rule, -1);
  // Name, "Born " and the 11 label characters make 20, so the heading fills any width from 20 up
  // exactly.
  output.printText(blankRun(offset) + "Name" + blankRun(width - 20) + "Born " + labels, -1);
  output.printText(rule, -1);
  output.printText("", -1);
}

std::string pageFooter(int page, int offset, int width) {
  const std::string digits = std::to_string(page);
  const int digitCount = static_cast<int>(digits.size());
  // Offset 5, width 60 and page 12 give 5 + 30 - 1 = 34 blanks before I12.
  return blankRun(offset + width / 2 - (digitCount + 1) / 2) + "I" + digits;
}

}  // namespace grv
