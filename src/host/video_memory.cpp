/*
 * Maps rows and columns counted from 1 onto one linear cell array, clamping what falls outside.
 */
#include "host/video_memory.h"

#include <algorithm>

namespace grv {

int VideoMemory::offset(int row, int col) {
  // Only the finished offset is clamped, not row and column: row 1, column 81 gives 80, the first
  // cell of row 2.
  int off = (row - 1) * kScreenCols + (col - 1);
  return std::clamp(off, 0, kScreenRows * kScreenCols - 1);
}

Cell& VideoMemory::cell(int off) { return cells_[std::clamp(off, 0, kScreenRows * kScreenCols - 1)]; }

const Cell& VideoMemory::cell(int off) const {
  return cells_[std::clamp(off, 0, kScreenRows * kScreenCols - 1)];
}

void VideoMemory::setCursor(int row, int col) {
  cursorRow_ = std::clamp(row, 1, kScreenRows);
  cursorCol_ = std::clamp(col, 1, kScreenCols);
}

std::string VideoMemory::rowText(int row) const {
  std::string out;
  out.reserve(kScreenCols);
  for (int c = 1; c <= kScreenCols; ++c) out += static_cast<char>(at(row, c).ch);
  return out;
}

}  // namespace grv
