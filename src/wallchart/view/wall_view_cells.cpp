/*
 * Keeps the records and connector bytes of one screen of the grid. open() must succeed first, then
 * gather() fills both tables for a top left cell, and recordAt() and bandAt() answer from them
 * until the next gathering. The lines file holds one byte per cell, row after row, maxCol_ bytes
 * to a row.
 */
#include "wallchart/view/wall_view_cells.h"

#include <algorithm>

namespace grv {

bool WallViewCells::open(const std::filesystem::path& linesFile, int maxRow, int maxCol) {
  // A negative extent would turn into a huge number in the unsigned size check below.
  maxRow_ = std::max(maxRow, 0);
  maxCol_ = std::max(maxCol, 0);
  file_.close();
  file_.clear();
  file_.open(linesFile, std::ios::binary);
  if (!file_.is_open()) return false;
  std::error_code error;
  const auto size = std::filesystem::file_size(linesFile, error);
  return !error && size >= static_cast<std::uintmax_t>(maxRow_) * static_cast<std::uintmax_t>(maxCol_);
}

void WallViewCells::gather(PersonStore& persons, int topRow, int leftColumn) {
  topRow_ = topRow;
  leftColumn_ = leftColumn;
  for (auto& row : records_) row.fill(0);
  // Every record once, in number order: a later one on the same cell wins.
  for (int record = 1; record <= persons.personCount(); ++record) {
    const int r = persons.wallRow(record) - topRow, c = persons.wallCol(record) - leftColumn;
    if (persons.wallRow(record) != 0 && r >= 0 && r < kRows && c >= 0 && c < kColumns)
      records_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = record;
  }
  // Five rows are read, from the one above the screen to the fourth on it.
  for (int k = 0; k <= kRows; ++k) readBands(topRow - 1 + k, bands_[static_cast<std::size_t>(k)]);
}

void WallViewCells::readBands(int gridRow, std::array<char, kColumns>& into) {
  into.fill(' ');
  if (gridRow < 1 || gridRow > maxRow_ || leftColumn_ > maxCol_ || !file_.is_open()) return;
  const int first = std::max(leftColumn_, 1);
  // With leftColumn_ 38 and maxCol_ 40 only 3 bytes are read, and the other 5 stay blank.
  const int count = std::min(kColumns - (first - leftColumn_), maxCol_ - first + 1);
  if (count <= 0) return;
  // An earlier read past the end leaves failbit set, and seekg would then fail.
  file_.clear();
  // Row 3, column 38 of a 40-column grid lies at offset 2 * 40 + 37 = 117.
  file_.seekg(static_cast<std::streamoff>(gridRow - 1) * maxCol_ + (first - 1));
  file_.read(into.data() + (first - leftColumn_), count);
  // A file cut short since it was opened reads as blanks beyond its end.
  for (auto k = static_cast<std::size_t>(std::max<std::streamsize>(file_.gcount(), 0));
       k < static_cast<std::size_t>(count); ++k)
    into[static_cast<std::size_t>(first - leftColumn_) + k] = ' ';
}

int WallViewCells::recordAt(int gridRow, int column) const {
  const int r = gridRow - topRow_, c = column - leftColumn_;
  if (r < 0 || r >= kRows || c < 0 || c >= kColumns) return 0;
  return records_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

char WallViewCells::bandAt(int gridRow, int column) const {
  // Index 0 is the row above the screen, hence the + 1 and a limit one row larger than in
  // recordAt().
  const int r = gridRow - topRow_ + 1, c = column - leftColumn_;
  if (r < 0 || r > kRows || c < 0 || c >= kColumns) return ' ';
  return bands_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

}  // namespace grv
