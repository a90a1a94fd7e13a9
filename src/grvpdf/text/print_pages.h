// A print that grvpdf reads itself (a text printer's, or PostScript as grv
// writes it), read from its bytes in pieces, twice: once to count its pages
// (and to find the one scale of a text print's pages on the paper), once to
// lay each page out as the content it draws, which goes to whatever takes
// the pages (the PDF writer, the tiles). No more than one page is held.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "grvpdf/text/page_content.h"

namespace grv {

// The print is the length bytes from the stream's place when the reader is
// made (all to its end with kToTheEnd); the stream must be able to go back
// there (a file or a string stream), as the print is read twice.
inline constexpr std::uintmax_t kToTheEnd = std::numeric_limits<std::uintmax_t>::max();

// How a reading ended: its pages, or why not. A stop signal (see
// stop_signals.h) that comes while the print is read ends it early:
// stopSignal is that signal. A page too large for the memory it may take
// ends it with tooLarge.
struct PrintRead {
  int pages = 0;
  std::string failure;
  int stopSignal = 0;
  bool tooLarge = false;
  bool ok() const { return failure.empty() && stopSignal == 0 && !tooLarge; }
};

class PrintPages {
 public:
  virtual ~PrintPages() = default;
  // The first reading: the pages.
  virtual PrintRead measure() = 0;
  // The second: every page to take, which returns false to stop (its reason
  // its own). A print whose pages are not those the first reading counted
  // fails: "the print changed while it was read".
  virtual PrintRead readPages(const std::function<bool(PageContent&)>& take) = 0;
};

// What lays a print's bytes out into pages.
class PrintLayout {
 public:
  virtual void feed(std::string_view bytes) = 0;
  virtual void finish() = 0;
  // What the page being laid out takes in memory so far.
  virtual std::size_t pageBytes() const = 0;

 protected:
  ~PrintLayout() = default;
};

// Feeds the print's bytes to the layout a piece at a time, until stopped
// (a stop signal, the page growing past pageBytes when that is not 0, or
// stopped set by the pages' taker); false when it did not go to the end,
// the reason in read.
bool feedPrint(std::istream& print, std::streampos start, std::uintmax_t length, PrintLayout& layout,
               std::size_t pageBytes, PrintRead& read, const bool& stopped);

// A stream over bytes where they lie, without a copy, that can go back.
std::unique_ptr<std::istream> viewStream(std::string_view bytes);

}  // namespace grv
