// The PostScript job that Ghostscript turns into the PDF: the DOSfont file,
// the paper, and the pages, either as the PostScript printer stream itself or
// as the text printer's pages laid out.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "grvpdf/base/paper.h"
#include "grvpdf/text/text_stream.h"

namespace grv {

// A PostScript printer stream as grv writes it: it starts with a font
// selection or a page size (or a PostScript header, when the DOSfont file was
// sent first).
bool looksLikePostScript(std::string_view stream);

// The stream up to and with its last showpage, and the number of pages it
// shows. What follows the last showpage (the Initialize command shown on a
// page that is never put out) leaves no page on a printer, so it is left out.
struct ShownPages {
  std::string_view stream;
  int pages = 0;
};
ShownPages shownPages(std::string_view stream);
// The same for length bytes of a file from offset, read in pieces: how many
// of them, up to and with the last showpage, and how many pages they show.
struct ShownExtent {
  std::uint64_t length = 0;
  int pages = 0;
  bool ok = true;  // false when the file could not be read
};
ShownExtent shownExtent(std::istream& file, std::uint64_t offset, std::uint64_t length);

// The job for a PostScript printer stream: on letter or A4 every page (letter
// unless the stream sets its own size) is scaled down to fit the paper and set
// at its top; with fitPages every page is as large as the stream makes it.
// largestSide: see pageDeviceProlog.
std::string postScriptJob(std::string_view dosFont, std::string_view stream, const Paper& paper,
                          bool fitPages = false, double largestSide = 14400);

// The job for the pages of a text printer stream, as grvpdf made their PDF
// before it wrote them itself (see text_print_pdf.h); kept for the
// benchmark that compares the two.
std::string textPagesJob(std::string_view dosFont, const std::vector<TextPage>& pages, const Paper& paper);

// The bytes as a PostScript string literal, "(" to ")".
std::string postScriptString(std::string_view bytes);

}  // namespace grv
