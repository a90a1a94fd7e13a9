// A text printer's file laid out as grvpdf lays it out: fed in pieces of
// any size it gives the pages it gives whole, every page within the form,
// and the layout of every drawn character within its reach.
#include <cmath>

#include "fuzz_input.h"
#include "grvpdf/text/box_glyphs.h"
#include "grvpdf/text/text_stream.h"

namespace {

bool samePages(const std::vector<grv::TextPage>& a, const std::vector<grv::TextPage>& b) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grv;
  fuzz::FuzzInput in(data, size);
  PrinterCommands commands;
  commands.initialize = in.text(static_cast<std::size_t>(in.byte() % 4));
  commands.boldOn = in.text(static_cast<std::size_t>(in.byte() % 4));
  commands.boldOff = in.text(static_cast<std::size_t>(in.byte() % 4));
  commands.modes = {in.text(static_cast<std::size_t>(in.byte() % 4))};
  const int formLines = 1 + in.byte() % 70;
  const std::size_t piece = 1 + static_cast<std::size_t>(in.byte() % 16);
  const std::string stream = in.rest();

  auto whole = layoutTextStream(stream, commands, formLines);
  std::vector<TextPage> pieces;
  TextStreamLayout layout(commands, formLines, [&](TextPage&& page) { pieces.push_back(std::move(page)); });
  for (std::size_t at = 0; at < stream.size(); at += piece)
    layout.feed(std::string_view(stream).substr(at, piece));
  layout.finish();
  fuzz::require(samePages(whole, pieces), "fed in pieces, the stream gives other pages");
  for (const auto& page : whole) {
    fuzz::require(page.linesUsed() <= formLines, "a page runs past the form");
    fuzz::require(std::isfinite(page.width()) && page.width() >= 0, "a page's width is not a width");
    for (const auto& run : page.runs) {
      fuzz::require(run.line >= 0 && run.line < formLines, "a run is off the form");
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
  return 0;
}
