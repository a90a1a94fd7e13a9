// The live preview of the wall grid while it is placed: a small square for
// every placed cell in the top left corner of the grid (rows 1 to 24,
// columns 1 to 80), and the grid's extent on the status line. The video
// memory is written at once; the terminal is painted from it a few dozen
// times a second at most, so a long generation shows its progress without
// being slowed down by it.
#pragma once

#include <chrono>
#include <string>

#include "host/clock.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

// A figure right-aligned in four columns, wider when it needs more digits.
std::string fourColumns(int figure);

class WallPreview {
 public:
  WallPreview(Screen& screen, const ColorSettings& colors, Clock& clock);
  // A placement nobody watches (the count of the people a layout holds):
  // nothing shown, nothing painted.
  WallPreview() = default;

  void square(int row, int col) { mark(row, col, kSquare); }
  void blank(int row, int col) { mark(row, col, ' '); }
  // The screen from (top, left) to (bottom, 80) moves down one line.
  void scrollDown(int top, int left, int bottom);
  void showMaxRow(int maxRow);
  void showMaxCol(int maxCol);
  // Paints the terminal now if it has not been painted for a while.
  void keepPainted();

 private:
  static constexpr char kSquare = static_cast<char>(254);
  void mark(int row, int col, char ch);

  Screen* screen_ = nullptr;
  const ColorSettings* colors_ = nullptr;
  Clock* clock_ = nullptr;
  unsigned changes_ = 0;
  std::chrono::steady_clock::time_point lastPaint_;
};

}  // namespace grv
