// The cells of the wall grid and the searches the placement makes over
// them. R(x) and C(x) are the row and column of record x; 0 means not on the
// chart. Each search is defined by what a scan of every record in number
// order gives; the program's own form answers it from indexes, and a plain
// scanning form kept with the tests is the reference it is checked against.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "wallchart/wall_family.h"

namespace grv {

// What the column scan for a record added to the chart found.
struct ColumnChoice {
  int limit = 0;       // L: S columns right of every obstacle met
  int fewestRows = 0;  // the smallest rows-needed figure; kNoColumn when none was scanned
  int column = 0;      // the leftmost column with that figure
  static constexpr int kNoColumn = 1 << 30;
};

// A record moved sideways while it may stand on the screen, with the column
// it left.
struct SidewaysMove {
  int record = 0;
  int oldColumn = 0;
};

class WallCells {
 public:
  virtual ~WallCells() = default;

  // R(x) and C(x); 0 for a record outside the file.
  virtual int row(int x) const = 0;
  virtual int col(int x) const = 0;
  // R(x) = r, C(x) = c (r >= 1); nothing for a record outside the file.
  virtual void put(int x, int r, int c) = 0;

  // Every record with R >= r and C >= c goes one row down. The largest new
  // row of a moved record, 0 when none moved.
  virtual int insertRowBelow(int r, int c) = 0;
  // The largest C in row r, 0 for an empty row.
  virtual int rightmostInRow(int r) const = 0;
  // The smallest R less than r of a record with C > c, else r.
  virtual int topRowRightOf(int r, int c) const = 0;
  // Every record with 0 < R < rx and C > cx goes one row down. The first is
  // the topmost row any of them stood in (rx - 1 when none), the second the
  // largest new row (0 when none moved).
  virtual std::pair<int, int> lowerAboveRight(int rx, int cx) = 0;
  // Every record with R >= r and C >= c gets C + delta (delta >= 0). The
  // largest new column (0 when none moved); moved records in rows 1 to 24
  // that stood in columns up to 80 are added to onScreen in number order.
  virtual int shiftRight(int r, int c, int delta, std::vector<SidewaysMove>& onScreen) = 0;

  // The column scan of a record that is to stand in row b + 1 with its line
  // of first children down to row b + depth: candidates from first on to
  // lastCol, obstacles the records below row b, spacing S.
  virtual ColumnChoice chooseColumn(int b, int depth, int first, int lastCol, int spacing) const = 0;

  // The records of row r in number order.
  virtual std::vector<int> recordsInRow(int r) const = 0;
  // The raising pass for a couple in row rb standing between columns lo and
  // hi (exclusive) when neither has a parent record: the largest R + 1 of a
  // record above in those columns, or R(q) + 1 of the parent q above row rb
  // and left of hi of a record standing at hi or right of it; 0 when none.
  virtual int rowBelowNeighbours(int rb, int lo, int hi) const = 0;
  // The largest R with t < R <= rb of a record with hi <= C <= w, else t.
  virtual int lowestInColumns(int rb, int hi, int w, int t) const = 0;
  // Whether a record stands in row t at column lo or at column hi.
  virtual bool standsAt(int t, int lo, int hi) const = 0;
  // centerUnderParents: the target t of record b lowered, record by record
  // in number order, to C(a) - S for each other record a of b's row with
  // C(b) < C(a) < t + S.
  virtual int centerTarget(int b, int t, int spacing) const = 0;

  // Every pair of records on one cell, i then j ascending, the lower
  // number first: report(i, j) returns false to hear no more.
  virtual void collisions(const std::function<bool(int, int)>& report) const = 0;

  // The highest row of any record on the chart.
  virtual int lowestRow() const = 0;
};

}  // namespace grv
