// The wall grid's cells with an index of each row: the records of a row
// ordered by column, and the rows themselves in a list that a new row is
// slipped into, so the searches of the placement look only where their
// answer can be instead of at every record.
#pragma once

#include <deque>
#include <vector>

#include "wallchart/placement/wall_cells.h"
#include "wallchart/placement/wall_family.h"

namespace grv {

class IndexedWallCells : public WallCells {
 public:
  explicit IndexedWallCells(const WallFamily& family);

  int row(int record) const override;
  int col(int record) const override { return family_.inFile(record) ? col_[at(record)] : 0; }
  void put(int record, int newRow, int newColumn) override;

  int insertRowBelow(int fromRow, int fromColumn) override;
  int rightmostInRow(int gridRow) const override;
  int topRowRightOf(int fromRow, int column) const override;
  std::pair<int, int> lowerAboveRight(int recordRow, int recordColumn) override;
  int shiftRight(int fromRow, int fromColumn, int delta, std::vector<SidewaysMove>& onScreen) override;
  ColumnChoice chooseColumn(int parentsRow, int depth, int firstColumn, int lastColumn,
                            int spacing) const override;
  std::vector<int> recordsInRow(int gridRow) const override;
  int rowBelowNeighbours(int coupleRow, int leftOfCouple, int rightOfCouple) const override;
  int lowestInColumns(int coupleRow, int fromColumn, int toColumn, int targetRow) const override;
  bool standsAt(int gridRow, int leftColumn, int rightColumn) const override;
  int centerTarget(int record, int target, int spacing) const override;
  void collisions(const std::function<bool(int, int)>& report) const override;
  int lowestRow() const override;

 private:
  struct Entry {
    int col;
    int rec;
    friend bool operator<(const Entry& a, const Entry& b) {
      return a.col != b.col ? a.col < b.col : a.rec < b.rec;
    }
  };
  using Row = std::vector<Entry>;  // ordered by column, then record

  static std::size_t at(int n) { return static_cast<std::size_t>(n); }
  int rowCount() const { return static_cast<int>(idAt_.size()) - 1; }
  // The row gridRow, or nothing for a row no record has reached.
  const Row* rowAt(int gridRow) const;
  Row& ensureRow(int gridRow);
  void take(int record);  // out of its row's index
  void slipInRow(int gridRow);  // a new empty row there, the rows from it on one lower
  bool rowHasIn(int gridRow, int from, int to) const;  // a record with from <= column <= to
  void moveSuffixDown(int gridRow, int afterColumn);

  const WallFamily& family_;
  int personCount_;
  int placed_ = 0;  // records with a row
  std::vector<int> rowId_;  // per record, 0 when not on the chart
  std::vector<int> col_;  // per record
  // Row numbers: the id of the row at each number (from 1), and for each id
  // a position that gives the number with the common shift added, so a row
  // slipped in near the top moves the rows above it, not all below.
  std::deque<int> idAt_;
  std::vector<int> positionOf_;
  int shift_ = 0;
  int lowColumns_ = 0;  // records in columns below 1
  std::vector<Row> rows_;  // per row id
};

}  // namespace grv
