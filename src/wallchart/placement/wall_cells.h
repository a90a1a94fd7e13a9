// The cells of the wall grid and the searches the placement makes over
// them. row(record) and col(record) are the row and column of a record; 0
// means not on the chart. Each search is defined by what a scan of every record in number
// order gives; the program's own form answers it from indexes, and a plain
// scanning form kept with the tests is the reference it is checked against.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "wallchart/placement/wall_family.h"

namespace grv {

// What the column scan for a record added to the chart found.
struct ColumnChoice {
  int limit = 0;  // spacing columns right of every obstacle met
  int fewestRows = 0;  // the smallest rows-needed figure; kNoColumn when none was scanned
  int column = 0;  // the leftmost column with that figure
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

  // The record's row and column; 0 for a record outside the file.
  virtual int row(int record) const = 0;
  virtual int col(int record) const = 0;
  // The record to newRow and newColumn (newRow >= 1); nothing for a record
  // outside the file.
  virtual void put(int record, int newRow, int newColumn) = 0;

  // Every record with row >= fromRow and column >= fromColumn goes one row
  // down. The largest new row of a moved record, 0 when none moved.
  virtual int insertRowBelow(int fromRow, int fromColumn) = 0;
  // The largest column in gridRow, 0 for an empty row.
  virtual int rightmostInRow(int gridRow) const = 0;
  // The smallest row less than fromRow of a record with a column greater
  // than column, else fromRow.
  virtual int topRowRightOf(int fromRow, int column) const = 0;
  // Every record with 0 < row < recordRow and column > recordColumn goes one
  // row down. The first is the topmost row any of them stood in (recordRow -
  // 1 when none), the second the largest new row (0 when none moved).
  virtual std::pair<int, int> lowerAboveRight(int recordRow, int recordColumn) = 0;
  // Every record with row >= fromRow and column >= fromColumn goes delta
  // columns right (delta >= 0). The largest new column (0 when none moved);
  // moved records in rows 1 to 24 that stood in columns up to 80 are added
  // to onScreen in number order.
  virtual int shiftRight(int fromRow, int fromColumn, int delta, std::vector<SidewaysMove>& onScreen) = 0;

  // The column scan of a record that is to stand in row parentsRow + 1 with
  // its line of first children down to row parentsRow + depth: candidates
  // from firstColumn on to lastColumn, obstacles the records below
  // parentsRow.
  virtual ColumnChoice chooseColumn(int parentsRow, int depth, int firstColumn, int lastColumn,
                                    int spacing) const = 0;

  // The records of gridRow in number order.
  virtual std::vector<int> recordsInRow(int gridRow) const = 0;
  // The raising pass for a couple in coupleRow standing between the columns
  // leftOfCouple and rightOfCouple (both outside it) when neither has a
  // parent record: the largest row + 1 of a record above in the couple's
  // columns, or the row + 1 of the parent, above coupleRow and left of
  // rightOfCouple, of a record standing at rightOfCouple or right of it; 0
  // when none.
  virtual int rowBelowNeighbours(int coupleRow, int leftOfCouple, int rightOfCouple) const = 0;
  // The largest row with targetRow < row <= coupleRow of a record with
  // fromColumn <= column <= toColumn, else targetRow.
  virtual int lowestInColumns(int coupleRow, int fromColumn, int toColumn, int targetRow) const = 0;
  // Whether a record stands in gridRow at leftColumn or at rightColumn.
  virtual bool standsAt(int gridRow, int leftColumn, int rightColumn) const = 0;
  // centerUnderParents: target, lowered record by record in number order to
  // the column less spacing of each other record of the record's row that
  // stands right of it and left of target + spacing.
  virtual int centerTarget(int record, int target, int spacing) const = 0;

  // Every pair of records on one cell, i then j ascending, the lower
  // number first: report(i, j) returns false to hear no more.
  virtual void collisions(const std::function<bool(int, int)>& report) const = 0;

  // The highest row of any record on the chart.
  virtual int lowestRow() const = 0;
};

}  // namespace grv
