// Where a printer stream puts its characters on the page, read from the
// stream itself: for each page its lines, each with the top of its cells (in
// points from the top of the page), the left edge and the width of a
// character, and its code page 437 text.
#pragma once

#include <string>
#include <vector>

namespace grv::test {

struct PrintedLine {
  double top = 0, left = 18, pitch = 7.2;
  std::string text;
};
using PrintedPage = std::vector<PrintedLine>;

// A text printer stream: form feeds and 66 lines end pages; code 15
// condensed, 18 normal; ESC and the byte after it print nothing.
std::vector<PrintedPage> textStreamPages(const std::string& stream);

// A PostScript stream as the printer output writes it: moveto sets the
// baseline, show adds text, showpage ends the page; a landscape page is 612
// points high once turned upright.
std::vector<PrintedPage> postScriptStreamPages(const std::string& stream);

// The words (runs of two or more ASCII letters) the pages print.
std::vector<std::string> printedWords(const std::vector<PrintedPage>& pages);

}  // namespace grv::test
