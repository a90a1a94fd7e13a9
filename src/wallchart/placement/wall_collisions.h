// Records the placement left on one cell, each given a cell of its own. For
// every grid column, as many new columns open right of it as the most
// records beyond the first that one of its cells holds; every record
// further right, in every row, moves right by the columns opened left of
// it. On each shared cell the highest record keeps its place (the one a
// print of the shared cell would show) and the others, lowest first, take
// the new columns of the same row. A grid without shared cells is left as
// it is.
#pragma once

#include <vector>

#include "wallchart/placement/wall_cells.h"

namespace grv {

// A record moved off a shared cell.
struct SharedCellMove {
  int moved = 0;  // the record given a cell of its own
  int stays = 0;  // the highest record of the cell, which keeps it
  int row = 0;
  int column = 0;  // the moved record's column on the final grid
  bool operator==(const SharedCellMove&) const = default;
};

struct CollisionRepair {
  // Row by row, the cells from left to right, on each the lowest record first.
  std::vector<SharedCellMove> moves;
  int columnsOpened = 0;  // maxCol grows by these
};

// Repairs the cells of records 1 to personCount in place.
CollisionRepair repairCollisions(WallCells& cells, int personCount);

}  // namespace grv
