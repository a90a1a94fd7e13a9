// The fixed lines of an index page: the column headings and the footer.
#pragma once

#include <string>

#include "index/index_kind.h"
#include "printer/printer_output.h"

namespace grv {

// n blanks; none for n below 1.
std::string blankRun(int n);
// n light horizontal lines; none for n below 1.
std::string dashRun(int n);

// The rule, the heading with its labels over the entry parts, the rule
// again and an empty line.
void columnHeads(PrinterOutput& output, IndexKind kind, int offset, int width);

// "I" and the page number, centred under the column; sent without a line
// end, the form feed follows.
std::string pageFooter(int page, int offset, int width);

}  // namespace grv
