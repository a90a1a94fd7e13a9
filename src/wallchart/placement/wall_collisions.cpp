#include "wallchart/placement/wall_collisions.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace grv {
namespace {

struct Placed {
  int row, column, record;
  friend bool operator<(const Placed& a, const Placed& b) {
    return std::tie(a.row, a.column, a.record) < std::tie(b.row, b.column, b.record);
  }
};

// The records of one shared cell, lowest first; the last one keeps it.
using SharedCell = std::vector<Placed>;

// The grid columns holding a shared cell: the most records beyond the
// first on one of its cells, and its shared cells.
struct SharedColumn {
  int extra = 0;
  std::vector<SharedCell> cells;
};

}  // namespace

CollisionRepair repairCollisions(WallCells& cells, int personCount) {
  std::vector<Placed> placed;
  for (int record = 1; record <= personCount; ++record)
    if (cells.row(record) != 0) placed.push_back({cells.row(record), cells.col(record), record});
  std::sort(placed.begin(), placed.end());

  std::map<int, SharedColumn> columns;
  std::vector<const SharedCell*> inGridOrder;
  for (std::size_t i = 0; i < placed.size();) {
    std::size_t j = i + 1;
    while (j < placed.size() && placed[j].row == placed[i].row && placed[j].column == placed[i].column) ++j;
    if (j - i > 1) {
      SharedColumn& column = columns[placed[i].column];
      column.extra = std::max(column.extra, static_cast<int>(j - i - 1));
      column.cells.emplace_back(placed.begin() + static_cast<std::ptrdiff_t>(i),
                                placed.begin() + static_cast<std::ptrdiff_t>(j));
    }
    i = j;
  }
  CollisionRepair repair;
  if (columns.empty()) return repair;

  // The cells' lists are complete: their places no longer change.
  for (const auto& [number, column] : columns)
    for (const SharedCell& cell : column.cells) inGridOrder.push_back(&cell);
  std::sort(inGridOrder.begin(), inGridOrder.end(),
            [](const SharedCell* a, const SharedCell* b) { return a->front() < b->front(); });

  std::map<int, int> openedLeftOf;
  for (const auto& [number, column] : columns) {
    openedLeftOf[number] = repair.columnsOpened;
    repair.columnsOpened += column.extra;
  }
  for (const SharedCell* cell : inGridOrder) {
    const Placed& keeper = cell->back();
    const int from = keeper.column + openedLeftOf[keeper.column] + 1;
    for (std::size_t k = 0; k + 1 < cell->size(); ++k)
      repair.moves.push_back({(*cell)[k].record, keeper.record, keeper.row, from + static_cast<int>(k)});
  }

  // From the rightmost column to the left: everything right of the column
  // makes room, and its cells' other records take the room made. Each
  // column further left then moves them on with the rest right of it.
  std::vector<SidewaysMove> notShown;
  for (auto it = columns.rbegin(); it != columns.rend(); ++it) {
    const auto& [number, column] = *it;
    cells.shiftRight(1, number + 1, column.extra, notShown);
    notShown.clear();
    for (const SharedCell& cell : column.cells)
      for (std::size_t k = 0; k + 1 < cell.size(); ++k)
        cells.put(cell[k].record, cell[k].row, number + 1 + static_cast<int>(k));
  }
  return repair;
}

}  // namespace grv
