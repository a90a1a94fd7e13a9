// The wall grid's cells with an index of each row: the records of a row
// ordered by column, and the rows themselves in a list that a new row is
// slipped into, so the searches of the placement look only where their
// answer can be instead of at every record.
#pragma once

#include <deque>
#include <vector>

#include "wallchart/wall_cells.h"
#include "wallchart/wall_family.h"

namespace grv {

class IndexedWallCells : public WallCells {
 public:
  explicit IndexedWallCells(const WallFamily& family);

  int row(int x) const override;
  int col(int x) const override { return family_.inFile(x) ? col_[at(x)] : 0; }
  void put(int x, int r, int c) override;

  int insertRowBelow(int r, int c) override;
  int rightmostInRow(int r) const override;
  int topRowRightOf(int r, int c) const override;
  std::pair<int, int> lowerAboveRight(int rx, int cx) override;
  int shiftRight(int r, int c, int delta, std::vector<SidewaysMove>& onScreen) override;
  ColumnChoice chooseColumn(int b, int depth, int first, int lastCol, int spacing) const override;
  std::vector<int> recordsInRow(int r) const override;
  int rowBelowNeighbours(int rb, int lo, int hi) const override;
  int lowestInColumns(int rb, int hi, int w, int t) const override;
  bool standsAt(int t, int lo, int hi) const override;
  int centerTarget(int b, int t, int spacing) const override;
  void collisions(const std::function<bool(int, int)>& report) const override;
  int lowestRow() const override;

 private:
  struct Entry {
    int col;
    int rec;
    friend bool operator<(const Entry& a, const Entry& b) { return a.col != b.col ? a.col < b.col : a.rec < b.rec; }
  };
  using Row = std::vector<Entry>;  // ordered by column, then record

  static std::size_t at(int n) { return static_cast<std::size_t>(n); }
  int rowCount() const { return static_cast<int>(idAt_.size()) - 1; }
  // Row r, or nothing for a row no record has reached.
  const Row* rowAt(int r) const;
  Row& ensureRow(int r);
  void take(int x);                              // out of its row's index
  void slipInRow(int r);                         // a new empty row r, the rows from r on one lower
  bool rowHasIn(int r, int from, int to) const;  // a record with from <= C <= to
  void moveSuffixDown(int k, int cx);

  const WallFamily& family_;
  int n_;
  int placed_ = 0;          // records with a row
  std::vector<int> rowId_;  // per record, 0 when not on the chart
  std::vector<int> col_;    // per record
  // Row numbers: the id of the row at each number (from 1), and for each id
  // a position that gives the number with the common shift added, so a row
  // slipped in near the top moves the rows above it, not all below.
  std::deque<int> idAt_;
  std::vector<int> positionOf_;
  int shift_ = 0;
  int lowColumns_ = 0;     // records in columns below 1
  std::vector<Row> rows_;  // per row id
};

}  // namespace grv
