/*
 * Copies the cells of all records on the chart into sorted rows once, so that lookups can bisect;
 * a record moved in the store afterwards is not seen here.
 */
#include "wallchart/printing/wall_cell_index.h"

#include <algorithm>
#include <limits>

namespace grv {

WallCellIndex::WallCellIndex(PersonStore& persons) {
  for (int record = 1; record <= persons.personCount(); ++record) {
    int gridRow = persons.wallRow(record), column = persons.wallCol(record);
    // A record without a row is not on the chart, and a negative row would become a huge index in
    // the casts below.
    if (gridRow <= 0) continue;
    if (static_cast<std::size_t>(gridRow) >= rows_.size())
      rows_.resize(static_cast<std::size_t>(gridRow) + 1);
    rows_[static_cast<std::size_t>(gridRow)].emplace_back(column, record);
  }
  for (auto& row : rows_) std::sort(row.begin(), row.end());
}

int WallCellIndex::at(int gridRow, int column) const {
  if (gridRow <= 0 || static_cast<std::size_t>(gridRow) >= rows_.size()) return 0;
  const auto& row = rows_[static_cast<std::size_t>(gridRow)];
  // The last pair of the column holds its highest record number.
  auto it = std::upper_bound(row.begin(), row.end(), std::make_pair(column, std::numeric_limits<int>::max()));
  // Nothing sorts at or before the column, or the nearest pair belongs to a column further left:
  // the cell is empty.
  if (it == row.begin() || std::prev(it)->first != column) return 0;
  return std::prev(it)->second;
}

}  // namespace grv
