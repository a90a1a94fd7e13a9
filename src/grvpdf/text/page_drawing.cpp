#include "grvpdf/text/page_drawing.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace grv {
namespace {

std::int64_t milli(double points) { return std::llround(points * 1000); }

// Glyphs are handed to cairo in batches of this many at most.
constexpr std::size_t kGlyphBatch = 4096;
// Pieces are looked for among the last few of their line (the character
// before drew them) to lengthen.
constexpr std::size_t kLookBack = 8;
// The blanks between two words are set as blanks up to this many; a wider
// gap (the empty cells of a wall chart between their dots) keeps the words
// apart by itself.
constexpr std::uint64_t kLongestBlanks = 8;

bool isBlank(unsigned char code) { return code == ' ' || code == 255; }

// Joins rectangles of the same height side by side, then those of the same
// width one above the other: a frame's line is one long rectangle, not one
// piece per character.
template <typename Rect>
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

}  // namespace

PageDrawer::PageDrawer(const PageFonts& fonts) : fonts_(fonts) {
  // Each drawn character's pieces from left to right, so that each one goes
  // on from the character before.
  for (int bold = 0; bold < 2; ++bold)
    for (int code = 0; code < 256; ++code) {
      auto& list = drawn_[static_cast<std::size_t>(bold * 256 + code)];
      drawnGlyphRects(static_cast<unsigned char>(code), bold == 1, list);
      std::sort(list.begin(), list.end(), [](const GlyphRect& a, const GlyphRect& b) { return a.x0 < b.x0; });
    }
}

std::pair<std::uint64_t, std::uint64_t> PageDrawer::cellsShown(const CharacterRow& row,
                                                               const PageWindow& window) {
  if (row.pitch <= 0) return {0, row.cells};
  double first = std::floor((window.left - row.left) / row.pitch) - 1;
  double end = std::ceil((window.right - row.left) / row.pitch) + 1;
  auto clampCells = [&](double cells) {
    return static_cast<std::uint64_t>(std::clamp(cells, 0.0, static_cast<double>(row.cells)));
  };
  return {clampCells(first), clampCells(end)};
}

void PageDrawer::drawPage(cairo_t* cr, const PageContent& page) {
  begin(cr, page);
  for (const CharacterRow& row : page.rows()) {
    PageContent::RunReader reader(page, row);
    for (CellRun run; reader.next(run);) add(row, run, run.cell, run.cell + run.text.size());
  }
  showLetters();
  joinShapes();
  strokeShapes(cr);
}

void PageDrawer::begin(cairo_t* cr, const PageContent& page) {
  cr_ = cr;
  letters_ = page.letters;
  for (auto& list : rects_) list.clear();
  for (auto& open : open_) open.clear();
  glyphs_.clear();
  lastRow_ = nullptr;
  lastWasLetter_ = false;
}

PageDrawer::Letter PageDrawer::letterOf(unsigned char code, bool bold) const {
  std::size_t weight = bold ? 1 : 0;
  if (letters_ == LetterFace::kCourier) {
    unsigned long glyph = fonts_.courier[weight].glyph[code];
    if (glyph != 0) return {2 + weight, glyph};
  }
  return {weight, fonts_.text[weight].glyph[code]};
}

void PageDrawer::add(const CharacterRow& row, const CellRun& run, std::uint64_t from, std::uint64_t to,
                     bool letters) {
  from = std::max(from, run.cell);
  to = std::min<std::uint64_t>(to, run.cell + run.text.size());
  if (from >= to) return;
  // A word cut by the edge of what is shown is set whole (the edge hides
  // the rest), so that a search finds it whole on one sheet or another.
  auto isLetter = [&](std::uint64_t cell) {
    return !isDrawnGlyph(static_cast<unsigned char>(run.text[cell - run.cell]));
  };
  std::uint64_t end = run.cell + run.text.size();
  std::uint64_t shapesFrom = from, shapesTo = to;
  while (from > run.cell && isLetter(from) && isLetter(from - 1)) --from;
  while (to < end && isLetter(to - 1) && isLetter(to)) ++to;
  if (lastRow_ != &row || lastBold_ != run.bold || lastLetterEnd_ > from) lastWasLetter_ = false;
  for (std::uint64_t cell = from; cell < to; ++cell) {
    auto code = static_cast<unsigned char>(run.text[cell - run.cell]);
    if (isDrawnGlyph(code)) {
      if (cell >= shapesFrom && cell < shapesTo) addShapes(row, cell, run.bold, code);
      lastWasLetter_ = false;
      continue;
    }
    Letter letter = letterOf(code, run.bold);
    if (!letters || letter.glyph == 0 || isBlank(code)) {
      lastWasLetter_ = false;
      continue;
    }
    // The blanks between two words of the line, as the font's blanks.
    if (lastWasLetter_ && lastLetterEnd_ < cell && cell - lastLetterEnd_ <= kLongestBlanks) {
      Letter space{letter.font, fontOf(letter.font).space};
      if (space.glyph != 0)
        for (std::uint64_t blank = lastLetterEnd_; blank < cell; ++blank) letterAt(row, blank, space);
    }
    letterAt(row, cell, letter);
    lastWasLetter_ = true;
    lastLetterEnd_ = cell + 1;
  }
  lastRow_ = &row;
  lastBold_ = run.bold;
}

void PageDrawer::letterAt(const CharacterRow& row, std::uint64_t cell, const Letter& letter) {
  bool sameFace = letter.font == glyphFont_ && row.size == glyphSize_ && row.pitch == glyphPitch_;
  if (!glyphs_.empty() && (!sameFace || glyphs_.size() >= kGlyphBatch)) showLetters();
  if (glyphs_.empty()) {
    glyphFont_ = letter.font;
    glyphSize_ = row.size;
    glyphPitch_ = row.pitch;
  }
  glyphs_.push_back({letter.glyph, row.left + static_cast<double>(cell) * row.pitch, row.baseline});
}

// The letters of one face at one size, narrowed or widened to the cells'
// pitch (a text printer's condensed print; a face a little wider than
// Courier's 0.6 of its size).
void PageDrawer::showLetters() {
  if (glyphs_.empty() || cr_ == nullptr) return;
  const TextFont& font = fontOf(glyphFont_);
  cairo_set_font_face(cr_, font.face.get());
  cairo_matrix_t matrix;
  cairo_matrix_init_scale(&matrix, glyphPitch_ / font.advance, glyphSize_);
  cairo_set_font_matrix(cr_, &matrix);
  cairo_set_source_rgb(cr_, 0, 0, 0);
  cairo_show_glyphs(cr_, glyphs_.data(), static_cast<int>(glyphs_.size()));
  glyphs_.clear();
}

void PageDrawer::addShapes(const CharacterRow& row, std::uint64_t cell, bool bold, unsigned char code) {
  const auto& parts = drawn_[static_cast<std::size_t>((bold ? 256 : 0) + code)];
  double left = row.left + static_cast<double>(cell) * row.pitch;
  double across = row.pitch / kCellWidthUnits, down = row.size / (kCellTopUnits - kCellBottomUnits);
  for (const GlyphRect& part : parts)
    addRect(static_cast<std::size_t>(part.ink),
            {milli(left + part.x0 * across), milli(row.baseline - part.y1 * down),
             milli(left + part.x1 * across), milli(row.baseline - part.y0 * down)});
}

// A piece that goes on from one of the last few of its line (the
// character before drew them) lengthens it; an upright one that goes on
// from one above it in its column lengthens that; the rest are joined
// at the end.
void PageDrawer::addRect(std::size_t ink, const Rect& r) {
  auto& list = rects_[ink];
  for (std::size_t k = list.size(); k > 0 && k + kLookBack > list.size(); --k) {
    Rect& before = list[k - 1];
    if (before.y0 == r.y0 && before.y1 == r.y1 && r.x0 <= before.x1 && r.x1 >= before.x0) {
      before.x0 = std::min(before.x0, r.x0);
      before.x1 = std::max(before.x1, r.x1);
      return;
    }
  }
  if (r.y1 - r.y0 > r.x1 - r.x0) {
    auto [at, fresh] = open_[ink].try_emplace(ColumnKey{r.x0, r.x1}, list.size());
    if (!fresh) {
      Rect& above = list[at->second];
      if (above.x0 == r.x0 && above.x1 == r.x1 && r.y0 <= above.y1 && r.y1 >= above.y0) {
        above.y0 = std::min(above.y0, r.y0);
        above.y1 = std::max(above.y1, r.y1);
        return;
      }
      at->second = list.size();
    }
  }
  list.push_back(r);
}

// Every piece as a line of its width (a rectangle is a line as wide as it
// is high, or the other way round), sorted so that all pieces of one ink
// and width go in one stroke. On the page, the lines' places are rounded
// to an eighth of a point, which PDF writes in few digits that compress
// well.
const ShapeStrokes& PageDrawer::joinShapes() {
  auto eighth = [](double milliPoints) { return std::round(milliPoints / 1000 * 8) / 8; };
  for (std::size_t ink = 0; ink < rects_.size(); ++ink) {
    auto& list = rects_[ink];
    auto& lines = strokes_[ink];
    lines.clear();
    open_[ink].clear();
    joinRects(list);
    for (const Rect& r : list) {
      double across = static_cast<double>(r.x1 - r.x0), down = static_cast<double>(r.y1 - r.y0);
      double middleX = static_cast<double>(r.x0 + r.x1) / 2, middleY = static_cast<double>(r.y0 + r.y1) / 2;
      if (across >= down)
        lines.push_back({down, eighth(static_cast<double>(r.x0)), eighth(middleY),
                         eighth(static_cast<double>(r.x1)), eighth(middleY)});
      else
        lines.push_back({across, eighth(middleX), eighth(static_cast<double>(r.y0)), eighth(middleX),
                         eighth(static_cast<double>(r.y1))});
    }
    std::sort(lines.begin(), lines.end(), [](const ShapeStroke& a, const ShapeStroke& b) {
      return std::tie(a.width, a.x0, a.y0) < std::tie(b.width, b.x0, b.y0);
    });
    list.clear();
    list.shrink_to_fit();
  }
  return strokes_;
}

bool PageDrawer::hasShapes() const {
  return std::any_of(strokes_.begin(), strokes_.end(), [](const auto& lines) { return !lines.empty(); });
}

void PageDrawer::strokeShapes(cairo_t* cr) const {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (std::size_t ink = 0; ink < strokes_.size(); ++ink) {
    const auto& lines = strokes_[ink];
    if (lines.empty()) continue;
    double gray = glyphInkGray(static_cast<GlyphInk>(ink));
    cairo_set_source_rgb(cr, gray, gray, gray);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const ShapeStroke& line = lines[i];
      if (i == 0 || line.width != lines[i - 1].width) cairo_set_line_width(cr, line.width / 1000);
      cairo_move_to(cr, line.x0, line.y0);
      cairo_line_to(cr, line.x1, line.y1);
      if (i + 1 == lines.size() || lines[i + 1].width != line.width) cairo_stroke(cr);
    }
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
}

}  // namespace grv
