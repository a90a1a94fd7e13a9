// What a page shows, as grvpdf draws the pages of either printer kind: rows
// of characters in the cells of a monospaced font, each character a letter
// set from a font or one of the characters drawn as shapes (box_glyphs.h).
// A row keeps only the characters that leave a mark and the cells they
// stand in, packed into bytes: a poster's page, nearly all blank cells and
// lines a few characters long, takes little memory, and any part of it is
// found without going through the rest.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grv {

// Where a page's letters come from: the text printer's face or a
// PostScript printer's Courier.
enum class LetterFace : std::uint8_t { kTextPrinter, kCourier };

// A cell is as high as the type size, from 0.2 of it below the baseline to
// 0.8 above, as in DOSfont.
inline constexpr double kCellAscent = 0.8, kCellDescent = 0.2;

struct CharacterRow {
  double left = 0;  // the row's first cell, points from the page's left edge
  double baseline = 0;  // points from the page's top
  double size = 12;  // the cells' height: the type size, which is the line spacing
  double pitch = 7.2;  // the cells' width
  std::uint32_t line = 0;  // the line of a text printer's form, from 0
  std::uint64_t cells = 0;  // up to the end of its last character
  std::uint64_t codeStart = 0, codeEnd = 0;  // its characters in the page's code
  double top() const { return baseline - kCellAscent * size; }
  double bottom() const { return baseline + kCellDescent * size; }
  double right() const { return left + static_cast<double>(cells) * pitch; }
};

// Characters of one weight side by side, every one of them leaving a mark.
struct CellRun {
  std::uint64_t cell = 0;  // from the row's first
  bool bold = false;
  std::string_view text;  // code page 437 bytes
};

class PageContent {
 public:
  double width = 612, height = 792;  // points
  LetterFace letters = LetterFace::kTextPrinter;

  // The rows to come start here: the next put() opens one.
  void startRow(double left, double baseline, double size, double pitch, std::uint32_t line = 0);
  // Characters that each leave a mark, from that cell of the row on. A
  // cell before the row's end (printing over it) opens another row at the
  // same place.
  void put(std::uint64_t cell, bool bold, std::string_view marks);
  // Ends the building; the rows are read after it.
  void finish();

  bool blank() const { return rows_.empty(); }
  const std::vector<CharacterRow>& rows() const { return rows_; }
  // The rows' numbers in the order of their tops (sorted once, when first
  // asked for).
  const std::vector<std::uint32_t>& rowsByTop() const;
  // The lowest bottom and the furthest right of the rows (0 for a blank page).
  double inkedHeight() const;
  double inkedWidth() const;
  // What the page holds in memory, in bytes.
  std::size_t bytes() const;
  // The page without its rows, for the next one.
  void clear();

  // The runs of a row one after the other; a place in the row to come back
  // to.
  class RunReader {
   public:
    RunReader(const PageContent& page, const CharacterRow& row);
    bool next(CellRun& run);
    struct Place {
      std::uint64_t at = 0, cell = 0;
    };
    Place place() const { return {at_, cell_}; }
    void restore(Place place) {
      at_ = place.at;
      cell_ = place.cell;
    }

   private:
    const std::string& code_;
    std::uint64_t at_, end_, cell_ = 0;
  };

 private:
  void flush();
  void openRow();

  std::vector<CharacterRow> rows_;
  std::string code_;
  CharacterRow next_;  // the geometry of the row to come
  bool rowOpen_ = false;
  // The run being gathered: continued while characters follow on.
  std::uint64_t pendingCell_ = 0;
  bool pendingBold_ = false;
  std::string pending_;
  std::uint64_t lastEnd_ = 0;  // of the runs written into the open row
  mutable std::vector<std::uint32_t> byTop_;
  mutable bool byTopMade_ = false;
};

}  // namespace grv
