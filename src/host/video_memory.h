// The 80 x 25 text screen as the PC's video memory holds it: a CP437
// character and an attribute (background x 16 + foreground) per cell, plus the
// cursor. Everything the program shows is written here; the terminal only
// paints this buffer, and printed chart pages read it back.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace grv {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 7;
  friend bool operator==(const Cell&, const Cell&) = default;
};

class VideoMemory {
 public:
  // Rows 1-25, columns 1-80. Offsets outside the screen are clamped to
  // the last cell so a runaway write can never leave the buffer.
  Cell& at(int row, int col) { return cells_[offset(row, col)]; }
  const Cell& at(int row, int col) const { return cells_[offset(row, col)]; }
  // Linear cell offset 0..1999, as video memory is addressed.
  Cell& cell(int offset);
  const Cell& cell(int offset) const;

  int cursorRow() const { return cursorRow_; }
  int cursorCol() const { return cursorCol_; }
  void setCursor(int row, int col);
  bool cursorVisible() const { return cursorVisible_; }
  void showCursor(bool visible) { cursorVisible_ = visible; }

  // The 80 characters of a row (CP437), and one attribute.
  std::string rowText(int row) const;
  std::uint8_t attrAt(int row, int col) const { return at(row, col).attr; }

  const std::array<Cell, kScreenRows * kScreenCols>& cells() const { return cells_; }

 private:
  static int offset(int row, int col);
  std::array<Cell, kScreenRows * kScreenCols> cells_{};
  int cursorRow_ = 1;
  int cursorCol_ = 1;
  bool cursorVisible_ = false;
};

}  // namespace grv
