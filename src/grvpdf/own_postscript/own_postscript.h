// A PostScript print made by grv, read by grvpdf itself rather than by
// Ghostscript: only the statements grv writes (grv_statements.h), in the
// order its printer output writes them (a font chosen before the first
// string, a place before every line, a page's turn and size set before
// anything is shown on it). Its pages come out as a PostScript printer
// with DOSfont puts them on paper, in the places and sizes Ghostscript's
// page device gives them: on letter or A4 every page scaled down to the
// paper and set at its top, with fit as large as the print makes it; a
// landscape page turned upright. Anything else makes the print foreign,
// for Ghostscript, unless it stands after the print's last showpage, which
// no printer puts out.
#pragma once

#include <istream>
#include <memory>
#include <string>

#include "grvpdf/base/paper.h"
#include "grvpdf/text/print_pages.h"

namespace grv {

struct PostScriptPlacement {
  Paper paper = kLetter;
  bool fit = false;
};

// The layout of the print's bytes, fed in pieces: pages to the sink at
// every showpage.
class OwnPostScriptLayout final : public PrintLayout {
 public:
  using Sink = std::function<void(PageContent&)>;
  OwnPostScriptLayout(const PostScriptPlacement& placement, Sink sink);
  ~OwnPostScriptLayout();
  OwnPostScriptLayout(const OwnPostScriptLayout&) = delete;
  OwnPostScriptLayout& operator=(const OwnPostScriptLayout&) = delete;
  void feed(std::string_view bytes) override;
  void finish() override;
  std::size_t pageBytes() const override;
  // Empty while the print is grv's own; else the first thing that is not,
  // from the first page on that it spoils (no further page goes to the sink).
  const std::string& foreign() const;

  struct Reader;

 private:
  std::unique_ptr<Reader> reader_;
};

class OwnPostScriptReader final : public PrintPages {
 public:
  OwnPostScriptReader(std::istream& print, std::uintmax_t length, const PostScriptPlacement& placement,
                      std::size_t pageBytes = 0);
  // Its pages, and whether the print is grv's own (foreign()).
  PrintRead measure() override;
  const std::string& foreign() const { return foreign_; }
  PrintRead readPages(const std::function<bool(PageContent&)>& take) override;

 private:
  std::istream& print_;
  std::streampos start_;
  std::uintmax_t length_;
  PostScriptPlacement placement_;
  std::size_t pageBytes_;
  int pages_ = 0;
  std::string foreign_;
};

}  // namespace grv
