// The connector lines of a placed wall chart: one byte per grid cell for the
// band printed below it, maxRow runs of maxCol bytes, as the lines file
// grvlines.txt holds them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "wallchart/placement/wall_cells.h"
#include "wallchart/placement/wall_family.h"

namespace grv {

class WallLines {
 public:
  // Every band blank.
  WallLines(int maxRow, int maxCol);

  // Cells outside the grid are never written and read as blank.
  char at(int row, int column) const;
  void write(int row, int column, char connector);
  // Consecutive bytes from the cell's offset on, as far as the file reaches.
  void writeRun(int row, int column, std::string_view run);

  const std::string& bytes() const { return bytes_; }

 private:
  bool inGrid(int row, int column) const {
    return row >= 1 && row <= maxRow_ && column >= 1 && column <= maxCol_;
  }
  std::size_t offset(int row, int column) const {
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(maxCol_) +
           static_cast<std::size_t>(column - 1);
  }

  int maxRow_, maxCol_;
  std::string bytes_;
};

// Descendants and All People charts: from each couple's left record a bar
// over its children (and the children's further marriages), and a line down
// to each of them.
void drawDescendantLines(const WallFamily& family, const WallCells& cells, WallLines& lines);
// Ancestors charts: a bracket under each couple, and a join in it above
// their child.
void drawAncestorLines(const WallFamily& family, const WallCells& cells, WallLines& lines);

}  // namespace grv
