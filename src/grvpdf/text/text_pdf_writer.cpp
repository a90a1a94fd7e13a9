#include "grvpdf/text/text_pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "grvpdf/base/cairo_handles.h"
#include "grvpdf/text/box_glyphs.h"
#include "grvpdf/text/cairo_pdf_output.h"
#include "grvpdf/text/text_fonts.h"
#include "host/write_failures.h"

namespace grv {
namespace {

// The letters' height: DejaVu Sans Mono at 12 points, the line spacing,
// is 10 characters to the inch as it stands; at 17 to the inch its letters
// are narrowed, as a printer's condensed print is.
constexpr double kTextSize = kLinePitch;
// The baseline, 0.8 of the line below its top, as in DOSfont.
constexpr double kBaseline = 0.8 * kLinePitch;
// Drawings kept for pages of the same shape, from the second page of a
// shape on: enough for the shapes of a chart print, few enough to cost
// little memory; and how many shapes are remembered.
constexpr std::size_t kKeptDrawings = 500, kSeenShapes = 20000;

// A rectangle in thousandths of a point, so that the pieces of a line
// from cell to cell compare equal where they meet.
struct Rect {
  std::int64_t x0, y0, x1, y1;
};

std::int64_t milli(double points) { return std::llround(points * 1000); }

// A rectangle as a line down its middle, as wide as the rectangle is
// across it, with square ends where the rectangle ends.
struct Stroke {
  double width;  // thousandths of a point on the form
  double x0, y0, x1, y1;  // points on the paper
};

// Joins rectangles of the same height side by side, then those of the same
// width one above the other: a frame's line is one long rectangle, not one
// piece per character.
void joinRects(std::vector<Rect>& rects) {
  auto join = [&rects](auto key, auto start, auto end, auto setEnd) {
    std::sort(rects.begin(), rects.end(), [&](const Rect& a, const Rect& b) {
      return std::pair(key(a), start(a)) < std::pair(key(b), start(b));
    });
    std::size_t kept = 0;
    for (const Rect& r : rects) {
      if (kept > 0 && key(rects[kept - 1]) == key(r) && start(r) <= end(rects[kept - 1])) {
        setEnd(rects[kept - 1], std::max(end(rects[kept - 1]), end(r)));
      } else {
        rects[kept++] = r;
      }
    }
    rects.resize(kept);
  };
  join([](const Rect& r) { return std::pair(r.y0, r.y1); }, [](const Rect& r) { return r.x0; },
       [](const Rect& r) { return r.x1; }, [](Rect& r, std::int64_t v) { r.x1 = v; });
  join([](const Rect& r) { return std::pair(r.x0, r.x1); }, [](const Rect& r) { return r.y0; },
       [](const Rect& r) { return r.y1; }, [](Rect& r, std::int64_t v) { r.y1 = v; });
}

// A document title as the UTF-8 that PDF metadata takes: bytes that are
// not UTF-8 become question marks.
std::string utf8Title(const std::string& title) {
  std::string out;
  for (std::size_t i = 0; i < title.size();) {
    auto c = static_cast<unsigned char>(title[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    bool ok = n > 0 && i + n <= title.size();
    for (std::size_t k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(title[i + k]) >> 6) == 2;
    if (ok) {
      out.append(title, i, n);
      i += n;
    } else {
      out += '?';
      ++i;
    }
  }
  return out;
}

}  // namespace

struct TextPdfWriter::State {
  int output = -1;  // the open file the PDF goes into; the caller's
  int writeError = 0;
  CairoPdfOutput pdf{[this](std::string_view bytes) { return writeToFile(bytes); }};
  std::array<TextFont, 2> textFonts;  // plain, bold
  CairoSurface surface;
  CairoContext cr;
  double scale = 1;
  double paperWidth = 0, paperHeight = 0;
  bool fitPages = false;
  double largestSide = 14400;
  // Reused from page to page.
  std::array<std::vector<Rect>, kGlyphInks> rects;
  std::array<std::vector<GlyphRect>, 512> drawn;
  std::array<std::vector<Stroke>, kGlyphInks> strokes;
  std::unordered_map<std::string, CairoSurface> drawings;
  std::unordered_set<std::size_t> seenShapes;
  std::vector<cairo_glyph_t> glyphs;

  // The surface ends first, as it still writes to the output; the members
  // go after it in the reverse of their order: the kept drawings, the fonts,
  // the output.
  ~State() { closeCairo(); }

  bool writeToFile(std::string_view bytes) {
    while (!bytes.empty()) {
      ssize_t n = ::write(output, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (writeError == 0) writeError = n < 0 ? errno : ENOSPC;
        return false;
      }
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }

  // A PDF left unfinished still ends: the surface writes what it holds.
  void closeCairo() {
    cr.reset();
    if (surface) cairo_surface_finish(surface.get());
    surface.reset();
  }

  // The rectangles of every drawn character, plain and bold, from left to right,
  // so that each one goes on from the character before.
  void drawGlyphs() {
    for (int bold = 0; bold < 2; ++bold)
      for (int code = 0; code < 256; ++code) {
        auto& list = drawn[static_cast<std::size_t>(bold * 256 + code)];
        drawnGlyphRects(static_cast<unsigned char>(code), bold == 1, list);
        std::sort(list.begin(), list.end(),
                  [](const GlyphRect& a, const GlyphRect& b) { return a.x0 < b.x0; });
      }
  }

  void addRects(double left, double baseline, double pitch, bool bold, unsigned char code) {
    const auto& parts = drawn[static_cast<std::size_t>((bold ? 256 : 0) + code)];
    double across = pitch / kCellWidthUnits, down = kLinePitch / (kCellTopUnits - kCellBottomUnits);
    for (const GlyphRect& part : parts)
      addRect(rects[static_cast<std::size_t>(part.ink)],
              {milli(left + part.x0 * across), milli(baseline - part.y1 * down),
               milli(left + part.x1 * across), milli(baseline - part.y0 * down)});
  }

  // A piece that goes on from one of the last few of its line (the
  // character before drew them) lengthens it; the rest are joined later.
  static void addRect(std::vector<Rect>& list, const Rect& r) {
    constexpr std::size_t kLookBack = 8;
    for (std::size_t k = list.size(); k > 0 && k + kLookBack > list.size(); --k) {
      Rect& before = list[k - 1];
      if (before.y0 == r.y0 && before.y1 == r.y1 && r.x0 <= before.x1 && r.x1 >= before.x0) {
        before.x0 = std::min(before.x0, r.x0);
        before.x1 = std::max(before.x1, r.x1);
        return;
      }
    }
    list.push_back(r);
  }

  // The letters of a run, with the blanks between its words (so that a
  // text reader keeps the words apart and the line compact), and its drawn
  // characters.
  void showRun(const TextRun& run) {
    glyphs.clear();
    const TextFont& font = textFonts[run.bold ? 1 : 0];
    double baseline = run.line * kLinePitch + kBaseline;
    auto at = [&](std::size_t i) { return run.x + static_cast<double>(i) * run.pitch; };
    std::size_t blanksFrom = 0;
    bool afterLetter = false;
    for (std::size_t i = 0; i < run.text.size(); ++i) {
      auto code = static_cast<unsigned char>(run.text[i]);
      unsigned long glyph = font.glyph[code];
      if (isDrawnGlyph(code)) {
        addRects(at(i), baseline, run.pitch, run.bold, code);
        afterLetter = false;
      } else if (code == ' ' || code == 255) {
        if (afterLetter && blanksFrom == 0) blanksFrom = i;
      } else if (glyph != 0) {
        if (afterLetter && blanksFrom != 0)
          for (std::size_t b = blanksFrom; b < i; ++b) glyphs.push_back({font.space, at(b), baseline});
        glyphs.push_back({glyph, at(i), baseline});
        afterLetter = true;
        blanksFrom = 0;
      } else {
        afterLetter = false;
      }
      if (!afterLetter) blanksFrom = 0;
    }
    if (glyphs.empty()) return;
    cairo_set_font_face(cr.get(), font.face.get());
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, run.pitch / font.advance, kTextSize);
    cairo_set_font_matrix(cr.get(), &matrix);
    cairo_show_glyphs(cr.get(), glyphs.data(), static_cast<int>(glyphs.size()));
  }

  // Every piece is drawn as a line of its width (a rectangle is a line as
  // wide as it is high, or the other way round), all pieces of one ink and
  // width in one stroke: where they overlap, a viewer sees one shape, with
  // neither seams nor darker beads, and a piece costs two points, not four.
  // On the paper, the lines' places are rounded to an eighth of a point,
  // which PDF writes in few digits that compress well.
  void collectStrokes() {
    auto eighth = [](double points) { return std::round(points * 8) / 8; };
    auto paperX = [&](double x) { return eighth(kPrintLeft + scale * x / 1000); };
    auto paperY = [&](double y) { return eighth(scale * y / 1000); };
    for (std::size_t ink = 0; ink < rects.size(); ++ink) {
      auto& list = rects[ink];
      auto& lines = strokes[ink];
      lines.clear();
      joinRects(list);
      for (const Rect& r : list) {
        double across = static_cast<double>(r.x1 - r.x0), down = static_cast<double>(r.y1 - r.y0);
        double middleX = static_cast<double>(r.x0 + r.x1) / 2, middleY = static_cast<double>(r.y0 + r.y1) / 2;
        if (across >= down)
          lines.push_back({down, paperX(static_cast<double>(r.x0)), paperY(middleY),
                           paperX(static_cast<double>(r.x1)), paperY(middleY)});
        else
          lines.push_back({across, paperX(middleX), paperY(static_cast<double>(r.y0)), paperX(middleX),
                           paperY(static_cast<double>(r.y1))});
      }
      std::sort(lines.begin(), lines.end(), [](const Stroke& a, const Stroke& b) {
        return std::tie(a.width, a.x0, a.y0) < std::tie(b.width, b.x0, b.y0);
      });
      list.clear();
    }
  }

  void strokeAll(cairo_t* target) const {
    cairo_set_line_cap(target, CAIRO_LINE_CAP_BUTT);
    for (std::size_t ink = 0; ink < strokes.size(); ++ink) {
      const auto& lines = strokes[ink];
      if (lines.empty()) continue;
      double gray = glyphInkGray(static_cast<GlyphInk>(ink));
      cairo_set_source_rgb(target, gray, gray, gray);
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const Stroke& line = lines[i];
        if (i == 0 || line.width != lines[i - 1].width)
          cairo_set_line_width(target, scale * line.width / 1000);
        cairo_move_to(target, line.x0, line.y0);
        cairo_line_to(target, line.x1, line.y1);
        if (i + 1 == lines.size() || lines[i + 1].width != line.width) cairo_stroke(target);
      }
    }
  }

  // The page's lines and fills. Chart pages of the same shape (the same
  // boxes, as many children) share one drawing, which the PDF holds once
  // and every such page refers to.
  void drawShapes() {
    collectStrokes();
    // The scale too: the strokes' widths are the form's.
    std::string key(reinterpret_cast<const char*>(&scale), sizeof scale);
    for (std::size_t ink = 0; ink < strokes.size(); ++ink) {
      key += static_cast<char>(ink);
      key.append(reinterpret_cast<const char*>(strokes[ink].data()), strokes[ink].size() * sizeof(Stroke));
    }
    if (key.size() == sizeof scale + strokes.size()) return;
    if (cairo_surface_t* drawing = keptDrawing(std::move(key))) {
      cairo_set_source_surface(cr.get(), drawing, 0, 0);
      cairo_paint(cr.get());
    } else {
      strokeAll(cr.get());
    }
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
  }

  // The kept drawing of a shape: found, or made now that the shape comes a
  // second time; null when the page draws it itself.
  cairo_surface_t* keptDrawing(std::string&& key) {
    if (auto kept = drawings.find(key); kept != drawings.end()) return kept->second.get();
    std::size_t hash = std::hash<std::string>{}(key);
    if (seenShapes.count(hash) == 0) {
      if (seenShapes.size() < kSeenShapes) seenShapes.insert(hash);
      return nullptr;
    }
    if (drawings.size() >= kKeptDrawings) return nullptr;
    cairo_rectangle_t paper{0, 0, paperWidth, paperHeight};
    CairoSurface drawing(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &paper));
    strokeAll(CairoContext(cairo_create(drawing.get())).get());
    return drawings.emplace(std::move(key), std::move(drawing)).first->second.get();
  }
};

TextPdfWriter::TextPdfWriter(std::unique_ptr<State> state) : state_(std::move(state)) {}
TextPdfWriter::~TextPdfWriter() = default;

std::unique_ptr<TextPdfWriter> TextPdfWriter::open(int output, const TextPdfLayout& layout,
                                                   std::string& error) {
  auto state = std::make_unique<State>();
  error = loadTextFonts(state->textFonts);
  if (!error.empty()) return nullptr;
  state->output = output;
  state->scale = layout.scale;
  state->paperWidth = layout.paper.width;
  state->paperHeight = layout.paper.height;
  state->fitPages = layout.fitPages;
  state->largestSide = layout.largestSide;
  state->drawGlyphs();
  state->surface.reset(cairo_pdf_surface_create_for_stream(CairoPdfOutput::write, &state->pdf,
                                                           layout.paper.width, layout.paper.height));
  cairo_surface_t* surface = state->surface.get();
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, utf8Title(layout.title).c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "grvpdf");
  state->cr.reset(cairo_create(surface));
  cairo_set_line_cap(state->cr.get(), CAIRO_LINE_CAP_BUTT);
  if (cairo_status(state->cr.get()) != CAIRO_STATUS_SUCCESS) {
    error = std::string("cannot start the PDF: ") + cairo_status_to_string(cairo_status(state->cr.get()));
    return nullptr;
  }
  return std::unique_ptr<TextPdfWriter>(new TextPdfWriter(std::move(state)));
}

FittedTextPage fittedTextPage(const TextPage& page, double largestSide) {
  int lines = page.linesUsed();
  double width = page.width();
  if (lines == 0 || width <= 0) return {kLetter.width, kLetter.height, 1};
  double height = lines * kLinePitch;
  double scale = fitScale(width, height, {"", largestSide, largestSide});
  return {2 * kPrintLeft + scale * width, scale * height, scale};
}

void TextPdfWriter::addPage(const TextPage& page) {
  State& s = *state_;
  if (s.fitPages) {
    FittedTextPage fitted = fittedTextPage(page, s.largestSide);
    s.scale = fitted.scale;
    s.paperWidth = fitted.width;
    s.paperHeight = fitted.height;
    cairo_pdf_surface_set_size(s.surface.get(), fitted.width, fitted.height);
  }
  cairo_t* cr = s.cr.get();
  cairo_save(cr);
  // The form's top left corner at the top of the paper, a quarter inch in.
  cairo_translate(cr, kPrintLeft, 0);
  cairo_scale(cr, s.scale, s.scale);
  for (const TextRun& run : page.runs) s.showRun(run);
  cairo_restore(cr);
  s.drawShapes();
  cairo_show_page(cr);
}

std::string TextPdfWriter::finish() {
  State& s = *state_;
  cairo_status_t status = cairo_status(s.cr.get());
  s.cr.reset();
  cairo_surface_finish(s.surface.get());
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(s.surface.get());
  s.surface.reset();
  s.drawings.clear();
  if (status == CAIRO_STATUS_SUCCESS && s.pdf.finish()) return {};
  if (s.writeError != 0) return "cannot write the PDF: " + writeFailureText(s.writeError);
  if (status != CAIRO_STATUS_SUCCESS && s.pdf.error().empty())
    return std::string("cannot write the PDF: ") + cairo_status_to_string(status);
  return "cannot write the PDF: " + s.pdf.error();
}

}  // namespace grv
