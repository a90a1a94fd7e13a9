/*
 * Sorts the records on the chart into one list per grid row, ordered by column and number, so that
 * a cell is found by binary search. It is a snapshot: later moves in the store do not show in it.
 */
#include "wallchart/wall_cell_index.h"

#include <algorithm>
#include <limits>

namespace grv {

WallCellIndex::WallCellIndex(PersonStore& persons) {
  for (int n = 1; n <= persons.personCount(); ++n) {
    int r = persons.wallRow(n), c = persons.wallCol(n);
    if (r <= 0) continue;
    if (static_cast<std::size_t>(r) >= rows_.size()) rows_.resize(static_cast<std::size_t>(r) + 1);
    rows_[static_cast<std::size_t>(r)].emplace_back(c, n);
  }
  for (auto& row : rows_) std::sort(row.begin(), row.end());
}

int WallCellIndex::at(int r, int c) const {
  if (r <= 0 || static_cast<std::size_t>(r) >= rows_.size()) return 0;
  const auto& row = rows_[static_cast<std::size_t>(r)];
  // The last pair of the column holds its highest record number.
  auto it = std::upper_bound(row.begin(), row.end(), std::make_pair(c, std::numeric_limits<int>::max()));
  // With pairs (3,5), (3,9), (4,2), column 3 stops at (4,2) and the pair before it gives record 9.
  if (it == row.begin() || std::prev(it)->first != c) return 0;
  return std::prev(it)->second;
}

}  // namespace grv
