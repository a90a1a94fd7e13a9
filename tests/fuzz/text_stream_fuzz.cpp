// A text printer's file laid out as grvpdf lays it out: fed in pieces of
// any size it gives the pages it gives whole, every page within the form,
// and the layout of every drawn character within its reach; the pages as
// the content the PDF writer and the tiles take (blanks left out, placed on
// their pages) hold the very characters of the pages as the printer put
// them, in the same cells.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "fuzz_input.h"
#include "grvpdf/text/box_glyphs.h"
#include "grvpdf/text/text_stream.h"

namespace {

using namespace grv;

bool samePages(const std::vector<TextPage>& a, const std::vector<TextPage>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t p = 0; p < a.size(); ++p) {
    if (a[p].runs.size() != b[p].runs.size()) return false;
    for (std::size_t r = 0; r < a[p].runs.size(); ++r) {
      const auto &x = a[p].runs[r], &y = b[p].runs[r];
      if (x.text != y.text || x.line != y.line || x.bold != y.bold || x.x != y.x || x.pitch != y.pitch)
        return false;
    }
  }
  return true;
}

bool leavesMark(unsigned char c) { return c != ' ' && c != 255 && c >= 32 && c != 127; }

// A character that leaves a mark: where its cell's left edge is, and how.
struct Mark {
  long long left;  // thousandths of a point
  int line;
  bool bold;
  char code;
  bool operator<(const Mark& o) const {
    return std::tie(line, left, bold, code) < std::tie(o.line, o.left, o.bold, o.code);
  }
  bool operator==(const Mark& o) const = default;
};

std::vector<Mark> marksOf(const TextPage& page) {
  std::vector<Mark> marks;
  for (const TextRun& run : page.runs)
    for (std::size_t i = 0; i < run.text.size(); ++i)
      if (leavesMark(static_cast<unsigned char>(run.text[i])))
        marks.push_back({std::llround((kPrintLeft + run.x + run.pitch * static_cast<double>(i)) * 1000),
                         run.line, run.bold, run.text[i]});
  std::sort(marks.begin(), marks.end());
  return marks;
}

std::vector<Mark> marksOf(const PageContent& page) {
  std::vector<Mark> marks;
  for (const CharacterRow& row : page.rows()) {
    PageContent::RunReader reader(page, row);
    for (CellRun run; reader.next(run);)
      for (std::size_t i = 0; i < run.text.size(); ++i)
        marks.push_back({std::llround((row.left + row.pitch * static_cast<double>(run.cell + i)) * 1000),
                         static_cast<int>(row.line), run.bold, run.text[i]});
  }
  std::sort(marks.begin(), marks.end());
  return marks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  PrinterCommands commands;
  commands.initialize = in.text(static_cast<std::size_t>(in.byte() % 4));
  commands.boldOn = in.text(static_cast<std::size_t>(in.byte() % 4));
  commands.boldOff = in.text(static_cast<std::size_t>(in.byte() % 4));
  commands.modes = {in.text(static_cast<std::size_t>(in.byte() % 4))};
  const int formLines = 1 + in.byte() % 70;
  const std::size_t piece = 1 + static_cast<std::size_t>(in.byte() % 16);
  // As --paper fit has it: pages end at form feeds, narrow ones cut.
  const bool fitted = (in.byte() & 1) != 0;
  const TextForm form = fitted ? TextForm{0, formLines} : TextForm{formLines, 0};
  const std::string stream = in.rest();

  auto whole = layoutTextStream(stream, commands, form);
  std::vector<TextPage> pieces;
  TextStreamLayout layout(commands, form, [&](TextPage&& page) { pieces.push_back(std::move(page)); });
  for (std::size_t at = 0; at < stream.size(); at += piece)
    layout.feed(std::string_view(stream).substr(at, piece));
  layout.finish();
  fuzz::require(samePages(whole, pieces), "fed in pieces, the stream gives other pages");
  for (const auto& page : whole) {
    if (!fitted) fuzz::require(page.linesUsed() <= formLines, "a page runs past the form");
    fuzz::require(std::isfinite(page.width()) && page.width() >= 0, "a page's width is not a width");
    for (const auto& run : page.runs) {
      fuzz::require(run.line >= 0 && (fitted || run.line < formLines), "a run is off the form");
      for (char c : run.text) {
        std::vector<GlyphRect> parts;
        drawnGlyphRects(static_cast<unsigned char>(c), run.bold, parts);
        fuzz::require(parts.empty() != isDrawnGlyph(static_cast<unsigned char>(c)),
                      "a drawn character draws nothing");
        for (const auto& r : parts)
          fuzz::require(
              r.x0 < r.x1 && r.y0 < r.y1 && r.x0 >= -50 && r.x1 <= 650 && r.y0 >= -250 && r.y1 <= 850,
              "a drawn character reaches too far");
      }
    }
  }
  // The pages as content, fed in pieces too.
  std::vector<std::vector<Mark>> contents;
  std::vector<std::pair<double, double>> sizes;
  TextContentLayout content(commands, form, {kLetter, 1, fitted}, [&](PageContent& page) {
    contents.push_back(marksOf(page));
    sizes.emplace_back(page.width, page.height);
  });
  for (std::size_t at = 0; at < stream.size(); at += piece)
    content.feed(std::string_view(stream).substr(at, piece));
  content.finish();
  fuzz::require(contents.size() == whole.size(), "the pages as content are not the printer's pages");
  for (std::size_t p = 0; p < whole.size() && p < contents.size(); ++p) {
    fuzz::require(contents[p] == marksOf(whole[p]), "a page's content is not what the printer put on it");
    if (fitted && !whole[p].runs.empty() && whole[p].linesUsed() > 0) {
      fuzz::require(std::abs(sizes[p].first - (2 * kPrintLeft + whole[p].width())) < 1e-6,
                    "a fitted page is not as wide as its longest line");
      fuzz::require(std::abs(sizes[p].second - whole[p].linesUsed() * kLinePitch) < 1e-6,
                    "a fitted page is not as tall as its lines");
    }
  }
  return 0;
}
