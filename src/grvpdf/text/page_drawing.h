// A page's characters drawn with cairo, the whole page or the piece of it a
// sheet shows: the letters as glyphs of the page's fonts (with the blanks
// between the words of a line, so that a text reader keeps the words
// apart), the box characters, blocks and shades as the shapes DOSfont
// gives them, joined from cell to cell and drawn as lines, all pieces of
// one ink and width in one stroke, so that no viewer shows a seam or a
// darker bead where they meet.
#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "grvpdf/text/box_glyphs.h"
#include "grvpdf/text/page_content.h"
#include "grvpdf/text/text_fonts.h"

namespace grv {

// A piece of a drawn character: a line down its middle, as wide as the
// piece is across it, with square ends where it ends.
struct ShapeStroke {
  double width;  // thousandths of a point
  double x0, y0, x1, y1;  // points on the page
};
using ShapeStrokes = std::array<std::vector<ShapeStroke>, kGlyphInks>;

// The piece of a page a sheet shows, in points on the page.
struct PageWindow {
  double left, top, right, bottom;
};

class PageDrawer {
 public:
  explicit PageDrawer(const PageFonts& fonts);

  // All of a page, letters and shapes, at the context's transformation
  // (points on the page).
  void drawPage(cairo_t* cr, const PageContent& page);

  // A page drawn in parts: begin, then the runs (cells from to to of each)
  // row by row, their letters set into the context as they come; at the
  // end the letters still held shown, and the shapes joined and stroked
  // (into the same context or another: the kept drawings of the writer).
  void begin(cairo_t* cr, const PageContent& page);
  // letters false: the shapes alone (a row barely within what is shown,
  // whose letters would only be cut there).
  void add(const CharacterRow& row, const CellRun& run, std::uint64_t from, std::uint64_t to,
           bool letters = true);
  void showLetters();
  const ShapeStrokes& joinShapes();
  bool hasShapes() const;
  void strokeShapes(cairo_t* cr) const;

  // The cells of a row that a window shows (one more either side, as the
  // shapes reach a little past their cells): first and end, end ≤ first
  // when none.
  static std::pair<std::uint64_t, std::uint64_t> cellsShown(const CharacterRow& row,
                                                            const PageWindow& window);

 private:
  // A rectangle in thousandths of a point on the page, so that the pieces
  // of a line from cell to cell compare equal where they meet.
  struct Rect {
    std::int64_t x0, y0, x1, y1;
  };
  struct Letter {
    std::size_t font;  // 0, 1: the text font plain and bold; 2, 3: Courier
    unsigned long glyph;
  };
  struct ColumnKey {
    std::int64_t x0, x1;
    bool operator==(const ColumnKey&) const = default;
  };
  struct ColumnHash {
    std::size_t operator()(const ColumnKey& key) const {
      return std::hash<std::int64_t>{}(key.x0 * 1000003 + key.x1);
    }
  };

  Letter letterOf(unsigned char code, bool bold) const;
  void addShapes(const CharacterRow& row, std::uint64_t cell, bool bold, unsigned char code);
  void addRect(std::size_t ink, const Rect& r);
  void letterAt(const CharacterRow& row, std::uint64_t cell, const Letter& letter);
  const TextFont& fontOf(std::size_t font) const {
    return (font < 2 ? fonts_.text : fonts_.courier)[font % 2];
  }

  const PageFonts& fonts_;
  cairo_t* cr_ = nullptr;
  LetterFace letters_ = LetterFace::kTextPrinter;
  std::array<std::vector<GlyphRect>, 512> drawn_;  // by weight and code
  std::array<std::vector<Rect>, kGlyphInks> rects_;
  // The upright pieces still growing downwards, by their columns.
  std::array<std::unordered_map<ColumnKey, std::size_t, ColumnHash>, kGlyphInks> open_;
  ShapeStrokes strokes_;
  // Glyphs gathered for one face and size.
  std::vector<cairo_glyph_t> glyphs_;
  std::size_t glyphFont_ = 0;
  double glyphSize_ = 0, glyphPitch_ = 0;
  // The line being added: where its last letter ended, for the blanks to
  // the next one.
  const CharacterRow* lastRow_ = nullptr;
  std::uint64_t lastLetterEnd_ = 0;
  bool lastWasLetter_ = false, lastBold_ = false;
};

}  // namespace grv
