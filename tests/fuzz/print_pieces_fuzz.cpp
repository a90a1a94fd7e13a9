// A printer file cut into its prints: the prints lie one after the other and
// together make the whole file, none of them empty, the kinds alternating,
// and each PostScript print starts as PostScript does; the file read in
// pieces of any size is cut where the whole file read the plain way is
// (pdf/literal_print_pieces.h); a file read in pieces and found to be text
// alone is one text print when cut. Every PostScript print is read as grv's
// own PostScript, whole and in pieces, to the same pages (or found foreign
// alike), every row of them within reach.
#include <cmath>
#include <sstream>

#include "fuzz_input.h"
#include "grvpdf/own_postscript/own_postscript.h"
#include "grvpdf/postscript/pdf_job.h"
#include "grvpdf/postscript/print_pieces.h"
#include "grvpdf/text/print_pages.h"
#include "pdf/literal_print_pieces.h"

namespace {

using namespace grv;

struct Pages {
  std::vector<std::pair<std::vector<CharacterRow>, std::string>> pages;
  std::string foreign;
  bool operator==(const Pages& other) const {
    if (pages.size() != other.pages.size() || foreign.empty() != other.foreign.empty()) return false;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      if (pages[p].second != other.pages[p].second || pages[p].first.size() != other.pages[p].first.size())
        return false;
      for (std::size_t r = 0; r < pages[p].first.size(); ++r) {
        const CharacterRow &a = pages[p].first[r], &b = other.pages[p].first[r];
        if (a.left != b.left || a.baseline != b.baseline || a.size != b.size || a.cells != b.cells)
          return false;
      }
    }
    return true;
  }
};

Pages readOwn(std::string_view print, std::size_t piece, bool fit) {
  Pages read;
  OwnPostScriptLayout layout({kA4, fit}, [&](PageContent& page) {
    std::string marks;
    for (const CharacterRow& row : page.rows()) {
      fuzz::require(std::isfinite(row.left) && std::isfinite(row.baseline) && row.size > 0 && row.pitch > 0,
                    "a row out of reach");
      PageContent::RunReader reader(page, row);
      for (CellRun run; reader.next(run);) {
        fuzz::require(run.cell + run.text.size() <= row.cells, "a run past its row's end");
        marks.append(run.text);
      }
    }
    fuzz::require(page.width > 0 && page.height > 0, "a page without a size");
    read.pages.push_back({page.rows(), marks});
  });
  for (std::size_t at = 0; at < print.size(); at += piece) layout.feed(print.substr(at, piece));
  layout.finish();
  read.foreign = layout.foreign();
  return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  const std::size_t piece = 1 + static_cast<std::size_t>(in.byte() % 64);
  const bool fit = (in.byte() & 1) != 0;
  const std::string file = in.rest();
  const auto pieces = splitPrints(file);
  std::size_t at = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    fuzz::require(pieces[i].offset == at, "a print does not start where the one before it ends");
    fuzz::require(pieces[i].length > 0, "an empty print");
    if (i > 0) fuzz::require(pieces[i].kind != pieces[i - 1].kind, "two prints of one kind in a row");
    if (pieces[i].kind == PrintKind::postScript) {
      fuzz::require(looksLikePostScript(pieces[i].in(file)), "a PostScript print that does not start as one");
      fuzz::require(
          readOwn(pieces[i].in(file), pieces[i].length, fit) == readOwn(pieces[i].in(file), piece, fit),
          "grv's PostScript read in pieces gives other pages");
    }
    at += pieces[i].length;
  }
  fuzz::require(at == file.size(), "the prints do not make the whole file");
  const auto literal = test::literalSplitPrints(file);
  auto same = [&](const std::vector<PrintPiece>& other) {
    if (other.size() != pieces.size()) return false;
    for (std::size_t i = 0; i < pieces.size(); ++i)
      if (other[i].kind != pieces[i].kind || other[i].offset != pieces[i].offset ||
          other[i].length != pieces[i].length)
        return false;
    return true;
  };
  fuzz::require(same(literal), "the prints are not those the plain reading finds");
  auto stream = viewStream(file);
  fuzz::require(same(splitPrints(*stream, piece)), "the file read in pieces is cut elsewhere");
  std::istringstream text(file);
  if (holdsOnlyText(text))
    fuzz::require(pieces.size() <= 1 && (pieces.empty() || pieces[0].kind == PrintKind::text),
                  "a file read as text alone holds PostScript");
  return 0;
}
