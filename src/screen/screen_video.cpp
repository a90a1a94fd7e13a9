// Direct video access, the window stack and its cell pool.
#include <stdexcept>

#include "host/cp437.h"
#include "screen/screen.h"

namespace grv {
namespace {

constexpr int kScreenCells = kScreenRows * kScreenCols;

bool onScreen(int offset) { return offset >= 0 && offset < kScreenCells; }

// Rows and columns count from 1: row 1, column 1 is cell 0, and row 2, column 1 is cell 80. The
// column is not checked, so column 81 of row 1 is the same cell as column 1 of row 2.
int cellOffset(int row, int column) { return (row - 1) * kScreenCols + (column - 1); }

}  // namespace

Screen::Screen(VideoMemory& video, Keyboard& keyboard, Speaker& speaker)
    : video_(video), keyboard_(keyboard), speaker_(speaker) {}

// Neither uses nor moves the cursor, and takes its attribute from the caller, not from color().
// Text that passes column 80 runs on into the next row.
void Screen::writeDirect(std::string_view text, int row, int column, int attr) {
  // Retrace waiting (noSnow 0) only paces the writes on a real adapter; the
  // cells written are the same.
  int off = cellOffset(row, column);
  for (char c : text) {
    if (onScreen(off)) {
      Cell& cell = video_.cell(off);
      cell.ch = static_cast<std::uint8_t>(c);
      cell.attr = static_cast<std::uint8_t>(attr);
    }
    // Advances for skipped characters too, so text that starts before the first cell still shows
    // its later characters in their right places.
    ++off;
  }
}

// Rectangles are addressed as video memory is: the first cell at the
// rectangle's offset, each row 80 cells after the previous one. Cells that
// fall outside the screen (a shadow below row 25) are neither read nor written.
void Screen::saveScreenRect(int top, int left, int bottom, int right, Cell* buffer) const {
  int width = right - left + 1;
  for (int r = top; r <= bottom; ++r) {
    int start = cellOffset(r, left);
    for (int k = 0; k < width; ++k) {
      int off = start + k;
      *buffer++ = onScreen(off) ? video_.cell(off) : Cell{};
    }
  }
}

void Screen::restoreScreenRect(int top, int left, int bottom, int right, const Cell* buffer) {
  int width = right - left + 1;
  for (int r = top; r <= bottom; ++r) {
    int start = cellOffset(r, left);
    for (int k = 0; k < width; ++k) {
      int off = start + k;
      if (onScreen(off)) video_.cell(off) = *buffer;
      // Moves on even when the cell is off the screen, because saveScreenRect stores a blank
      // there; otherwise the cells after it would land in the wrong places.
      ++buffer;
    }
  }
}

void Screen::drawBox(int top, int left, int bottom, int right, int style, int foreground, int background) {
  // Background 1 with foreground 14 gives 1 * 16 + 14 = 30. The mask keeps the background to three
  // bits.
  int attr = (background & 7) * 16 + foreground;
  int w = right - left - 1;
  // A box narrower than two columns makes w negative, which would turn into a huge string length
  // without this guard.
  std::string inner(w > 0 ? w : 0, ' ');
  std::string topLine, middle, bottomLine;
  if (style == 1 || style == 2) {
    bool dbl = style == 2;
    std::string h = cp437(dbl ? "═" : "─"), v = cp437(dbl ? "║" : "│");
    std::string hs = repeated(h, w);
    topLine = cp437(dbl ? "╔" : "┌") + hs + cp437(dbl ? "╗" : "┐");
    middle = v + inner + v;
    bottomLine = cp437(dbl ? "╚" : "└") + hs + cp437(dbl ? "╝" : "┘");
  } else {
    // Any style but 1 and 2 gives a borderless block of blanks over the full width.
    topLine = middle = bottomLine = std::string(right - left + 1 > 0 ? right - left + 1 : 0, ' ');
  }
  writeDirect(topLine, top, left, attr);
  for (int r = top + 1; r <= bottom - 1; ++r) writeDirect(middle, r, left, attr);
  writeDirect(bottomLine, bottom, left, attr);
}

void Screen::openWindow(int top, int left, int bottom, int right, int style, int foreground, int background,
                        int shadow) {
  const WindowRecord& below = stack_[depth_];
  // Pool regions lie end to end in stack order, so a new window's cells start where those of the
  // window below end.
  int poolStart = below.poolStart + below.poolSize;
  // Counts the window with its shadow, two columns at the left and one row below. Rows 5 to 8 and
  // columns 10 to 20 with shadow 1 need (11 + 2) * (4 + 1) = 65 cells, just what the save
  // rectangle below covers.
  int poolSize = (right - left + 1 + 2 * shadow) * (bottom - top + 1 + shadow);
  // Both checks come before any change to the stack or the screen, so a refused window leaves them
  // as they were.
  if (depth_ >= kMaxWindows) throw WindowLimitExceeded("more than 9 windows open at once");
  if (poolSize < 0) throw WindowLimitExceeded("a window of negative size");
  if (poolStart + poolSize > static_cast<int>(pool_.size())) pool_.resize(poolStart + poolSize);

  // The cursor is kept in the record of the window being covered, or in entry 0 when none is open;
  // closeWindow puts it back from there.
  stack_[depth_].cursorRow = video_.cursorRow();
  stack_[depth_].cursorColumn = video_.cursorCol();
  ++depth_;
  WindowRecord& w = stack_[depth_];
  // clang-format off
  w = WindowRecord{top, left, bottom, right, style, foreground, background, shadow,
                   poolStart, poolSize, top, left - 2 * shadow, bottom + shadow, right,
                   top + 1, left + 1};
  // clang-format on
  saveScreenRect(w.saveTop, w.saveLeft, w.saveBottom, w.saveRight, pool_.data() + poolStart);
  drawBox(top, left, bottom, right, style, foreground, background);
  // The shadow is drawn one row down and two columns left of the window, in attribute 0, over
  // cells already saved above.
  if (shadow == 1) {
    for (int r = top + 1; r <= bottom; ++r) writeDirect("  ", r, left - 2, 0);
    writeDirect(std::string(right - left + 1, ' '), bottom + 1, left - 2, 0);
  }
  video_.setCursor(top + 1, left + 1);
}

void Screen::closeWindow() {
  if (depth_ == 0) throw std::logic_error("closeWindow without an open window");
  const WindowRecord& w = stack_[depth_];
  restoreScreenRect(w.saveTop, w.saveLeft, w.saveBottom, w.saveRight, pool_.data() + w.poolStart);
  --depth_;
  video_.setCursor(stack_[depth_].cursorRow, stack_[depth_].cursorColumn);
}

// Moves the top window only: its picture is lifted into moveScratch_, the cells beneath are put
// back, the record is shifted, and the cells at the new place are saved before the picture is
// drawn there.
void Screen::moveWindow(int direction, int amount) {
  if (depth_ == 0) throw std::logic_error("moveWindow without an open window");
  WindowRecord& w = stack_[depth_];
  if (w.poolSize > static_cast<int>(moveScratch_.size()))
    throw WindowLimitExceeded("a window larger than the screen cannot be moved");
  Cell* saved = pool_.data() + w.poolStart;
  saveScreenRect(w.saveTop, w.saveLeft, w.saveBottom, w.saveRight, moveScratch_.data());
  restoreScreenRect(w.saveTop, w.saveLeft, w.saveBottom, w.saveRight, saved);

  // Directions run clockwise from 0, straight up; direction 3 with amount 2 moves two rows down
  // and two columns right.
  int dr = 0, dc = 0;
  // clang-format off
  switch (direction) {
    case 0: dr = -amount; break;
    case 1: dr = -amount; dc = amount; break;
    case 2: dc = amount; break;
    case 3: dr = amount; dc = amount; break;
    case 4: dr = amount; break;
    case 5: dr = amount; dc = -amount; break;
    case 6: dc = -amount; break;
    case 7: dr = -amount; dc = -amount; break;
    default: break;  // redrawn in place
  }
  // clang-format on
  w.top += dr, w.bottom += dr, w.saveTop += dr, w.saveBottom += dr, w.cursorRow += dr;
  w.left += dc, w.right += dc, w.saveLeft += dc, w.saveRight += dc, w.cursorColumn += dc;

  // The size has not changed, so the same pool region serves again. Its old contents had to be
  // back on the screen first, since old and new places may overlap.
  saveScreenRect(w.saveTop, w.saveLeft, w.saveBottom, w.saveRight, saved);
  restoreScreenRect(w.saveTop, w.saveLeft, w.saveBottom, w.saveRight, moveScratch_.data());
  video_.setCursor(w.cursorRow, w.cursorColumn);
}

void Screen::scrollRect(int top, int left, int bottom, int right, int lines, int direction) {
  if (direction != 1 && direction != -1) return;
  if (top > bottom || left > right) return;
  // Read before any row is copied, as copying can overwrite this corner.
  std::uint8_t fill = video_.at(top, left).attr;
  int height = bottom - top + 1;
  // As the BIOS scroll does: 0 lines, or as many as the rectangle holds,
  // blank it whole.
  if (lines <= 0 || lines >= height) lines = height;
  auto copyRow = [&](int from, int to) {
    for (int c = left; c <= right; ++c) video_.at(to, c) = video_.at(from, c);
  };
  auto blankRow = [&](int r) {
    for (int c = left; c <= right; ++c) video_.at(r, c) = Cell{' ', fill};
  };
  if (direction == 1) {
    // Goes from the top down so that each row is read before it is overwritten. With rows 3 to 10
    // and 2 lines, rows 5 to 10 go to 3 to 8, and 9 and 10 are blanked.
    for (int r = top; r + lines <= bottom; ++r) copyRow(r + lines, r);
    for (int r = bottom - lines + 1; r <= bottom; ++r) blankRow(r);
  } else {
    // The other direction has to start at the bottom for the same reason.
    for (int r = bottom; r - lines >= top; --r) copyRow(r - lines, r);
    for (int r = top; r < top + lines; ++r) blankRow(r);
  }
}

void Screen::locate(int row, int column) { video_.setCursor(row, column); }

void Screen::color(int foreground, int background) { attr_ = attribute(foreground, background); }

void Screen::print(std::string_view text) {
  for (char c : text) {
    int row = video_.cursorRow(), col = video_.cursorCol();
    video_.at(row, col) = Cell{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(attr_)};
    // After the last cell of the screen the cursor stays put: nothing scrolls, and further
    // characters overwrite that cell.
    if (col < kScreenCols) {
      video_.setCursor(row, col + 1);
    } else if (row < kScreenRows) {
      video_.setCursor(row + 1, 1);
    }
  }
}

void Screen::cls() {
  for (int off = 0; off < kScreenCells; ++off) video_.cell(off) = Cell{' ', static_cast<std::uint8_t>(attr_)};
  video_.setCursor(1, 1);
}

void Screen::showCursor(bool visible) { video_.showCursor(visible); }

}  // namespace grv
