// Which record stands in each grid cell, found without scanning every
// record for every cell: the records of each grid row, ordered by column.
// On a collision the highest record number holds the cell.
#pragma once

#include <utility>
#include <vector>

#include "person/person_store.h"

namespace grv {

class WallCellIndex {
 public:
  // Reads every record's cell from the store.
  explicit WallCellIndex(PersonStore& persons);
  // The record at gridRow and column, 0 for an empty cell.
  int at(int gridRow, int column) const;

 private:
  // Per row, (column, record) pairs in ascending order.
  std::vector<std::vector<std::pair<int, int>>> rows_;
};

}  // namespace grv
