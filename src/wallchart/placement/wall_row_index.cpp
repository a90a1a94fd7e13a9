/*
 * Keeps the wall grid as rows of entries sorted by column, and gives each row a permanent id apart
 * from its row number. A record stores only the id of its row, so slipping in a row renumbers a
 * whole block of records without touching them. Searches turn a row number into an id, fetch that
 * row and bisect it by column. The changing methods must keep three things in step: the entries in
 * rows_, the per-record rowId_ and col_, and the counters placed_ and lowColumns_.
 */
#include "wallchart/placement/wall_row_index.h"

#include <algorithm>
#include <climits>

namespace grv {

// Slot 0 of every table is a dummy. Row id 0 can therefore mean "not on the chart", and
// rowCount(), the size of idAt_ less one, starts at 0.
IndexedWallCells::IndexedWallCells(const WallFamily& family)
    : family_(family), personCount_(family.personCount()), rowId_(at(personCount_) + 1, 0),
      col_(at(personCount_) + 1, 0), idAt_(1, 0), positionOf_(1, 0), rows_(1) {}

int IndexedWallCells::row(int record) const {
  if (!family_.inFile(record)) return 0;
  const int id = rowId_[at(record)];
  return id != 0 ? positionOf_[at(id)] + shift_ : 0;
}

const IndexedWallCells::Row* IndexedWallCells::rowAt(int gridRow) const {
  if (gridRow < 1 || gridRow > rowCount()) return nullptr;
  return &rows_[at(idAt_[at(gridRow)])];
}

// Appends empty rows until gridRow exists; gridRow must be at least 1. Growing rows_ can move its
// elements, so a Row reference taken before this call must not be used after it.
IndexedWallCells::Row& IndexedWallCells::ensureRow(int gridRow) {
  while (rowCount() < gridRow) {
    const int id = static_cast<int>(rows_.size());
    rows_.emplace_back();
    // The size of idAt_ before the push is the new row's number. With 3 rows and shift_ 1, row 4
    // is stored as 3, and row() adds the 1 back.
    positionOf_.push_back(static_cast<int>(idAt_.size()) - shift_);
    idAt_.push_back(id);
  }
  return rows_[at(idAt_[at(gridRow)])];
}

// Finds the entry by the column it was filed under, so col_ must still hold the old value. That is
// why put() calls this before it stores the new column. A record without a row is left alone.
void IndexedWallCells::take(int record) {
  const int id = rowId_[at(record)];
  if (id == 0) return;
  Row& line = rows_[at(id)];
  line.erase(std::lower_bound(line.begin(), line.end(), Entry{col_[at(record)], record}));
  rowId_[at(record)] = 0;
  --placed_;
  if (col_[at(record)] < 1) --lowColumns_;
}

void IndexedWallCells::put(int record, int newRow, int newColumn) {
  if (!family_.inFile(record)) return;
  take(record);
  col_[at(record)] = newColumn;
  // Such a record ends up without a row, yet col() still reports the column just stored. Neither
  // counter includes it.
  if (newRow < 1) return;  // the placement never puts a record above row 1
  Row& target = ensureRow(newRow);
  const Entry entry{newColumn, record};
  target.insert(std::lower_bound(target.begin(), target.end(), entry), entry);
  rowId_[at(record)] = idAt_[at(newRow)];
  ++placed_;
  if (newColumn < 1) ++lowColumns_;
}

// Rows at the bottom can be empty, since taking a record out never removes its row, so rowCount()
// alone does not give the answer.
int IndexedWallCells::lowestRow() const {
  for (int gridRow = rowCount(); gridRow >= 1; --gridRow)
    if (!rowAt(gridRow)->empty()) return gridRow;
  return 0;
}

void IndexedWallCells::slipInRow(int gridRow) {
  const int id = static_cast<int>(rows_.size());
  rows_.emplace_back();
  // Renumbers the shorter side. With 10 rows and a new row 3, only 2 rows lie above and 8 from
  // there on: raising shift_ moves all ten one lower, and rows 1 and 2 get 1 taken off to stay
  // where they were. Otherwise the rows from gridRow on are raised one by one. Both loops read
  // idAt_ by the old numbers, so they must run before the insert.
  if (gridRow - 1 < rowCount() - gridRow + 1) {
    ++shift_;
    for (int k = 1; k < gridRow; ++k) --positionOf_[at(idAt_[at(k)])];
  } else {
    for (int k = gridRow; k <= rowCount(); ++k) ++positionOf_[at(idAt_[at(k)])];
  }
  positionOf_.push_back(gridRow - shift_);
  idAt_.insert(idAt_.begin() + gridRow, id);
}

// The records of gridRow right of afterColumn go to the row below it.
void IndexedWallCells::moveSuffixDown(int gridRow, int afterColumn) {
  // Leaving here when nothing is to move keeps ensureRow from adding a needless empty row at the
  // bottom.
  if (!rowHasIn(gridRow, afterColumn + 1, INT_MAX)) return;
  Row& to = ensureRow(gridRow + 1);
  const int toId = idAt_[at(gridRow + 1)];
  // Taken only after ensureRow, which may have moved the rows in memory.
  Row& source = rows_[at(idAt_[at(gridRow)])];
  // INT_MAX as record number sorts behind every entry in afterColumn, so records standing in that
  // very column stay.
  const auto first = std::upper_bound(source.begin(), source.end(), Entry{afterColumn, INT_MAX});
  const auto middle = static_cast<std::ptrdiff_t>(to.size());
  for (auto it = first; it != source.end(); ++it) {
    to.push_back(*it);
    rowId_[at(it->rec)] = toId;
  }
  source.erase(first, source.end());
  // The old entries and the appended ones are each in order already, so merging the two runs
  // restores the row's order. Columns do not change, so col_ and lowColumns_ stay valid.
  std::inplace_merge(to.begin(), to.begin() + middle, to.end());
}

// Moves every record at or right of fromColumn, from fromRow down, one row lower. Returns the
// lowest row that then holds such a record, or 0 when there is none or fromRow lies outside the
// occupied rows.
int IndexedWallCells::insertRowBelow(int fromRow, int fromColumn) {
  const int lowest = lowestRow();
  if (lowest < fromRow || fromRow < 1) return 0;
  // Every record from row fromRow on moves when none stands left of column
  // fromColumn: a new empty row is slipped in there.
  bool wholeRows = fromColumn <= 1 && lowColumns_ == 0;
  // With no record left of column 1, a fromColumn of 1 or less takes in every record and the rows
  // need no checking. Otherwise the first entry of each row, its leftmost, settles the question.
  if (!wholeRows) {
    wholeRows = true;
    for (int k = fromRow; k <= lowest && wholeRows; ++k) {
      const Row& line = *rowAt(k);
      wholeRows = line.empty() || line.front().col >= fromColumn;
    }
  }
  if (wholeRows) {
    slipInRow(fromRow);
  } else {
    // Works from the bottom up so that each record moves once. From the top down, the records just
    // moved into a row would be carried on with the next one.
    for (int k = lowest; k >= fromRow; --k) moveSuffixDown(k, fromColumn - 1);
  }
  // Starts one below the old lowest row, because the move may have filled that row.
  for (int k = lowest + 1; k >= fromRow; --k)
    if (rowHasIn(k, fromColumn, INT_MAX)) return k;
  return 0;
}

// Gives 0 for an empty or unreached row, and also when every record in it stands left of column 1.
int IndexedWallCells::rightmostInRow(int gridRow) const {
  const Row* line = rowAt(gridRow);
  return line && !line->empty() ? std::max(0, line->back().col) : 0;
}

int IndexedWallCells::topRowRightOf(int fromRow, int column) const {
  for (int k = 1; k < fromRow && k <= rowCount(); ++k)
    if (rightmostInRow(k) > column) return k;
  return fromRow;
}

bool IndexedWallCells::rowHasIn(int gridRow, int from, int to) const {
  const Row* line = rowAt(gridRow);
  if (!line) return false;
  // The first entry at or right of the lower bound is the only one to test: if it lies beyond the
  // upper bound, so do all after it.
  auto it = std::lower_bound(line->begin(), line->end(), Entry{from, INT_MIN});
  return it != line->end() && it->col <= to;
}

// Moves everything right of recordColumn in the rows above recordRow one row down, from the bottom
// up. Returns the topmost row that held such records and the lowest row they reached. For a record
// in row 5 with records to its right in rows 2 and 4, these go to 3 and 5 and the result is {2,
// 5}; with none it is {4, 0}.
std::pair<int, int> IndexedWallCells::lowerAboveRight(int recordRow, int recordColumn) {
  int top = recordRow - 1, lowest = 0;
  for (int k = std::min(recordRow - 1, rowCount()); k >= 1; --k) {
    if (!rowHasIn(k, recordColumn + 1, INT_MAX)) continue;
    top = k;
    if (lowest == 0) lowest = k + 1;
    moveSuffixDown(k, recordColumn);
  }
  return {top, lowest};
}

int IndexedWallCells::shiftRight(int fromRow, int fromColumn, int delta,
                                 std::vector<SidewaysMove>& onScreen) {
  int widest = 0;
  const std::size_t seen = onScreen.size();
  for (int k = std::max(fromRow, 1); k <= rowCount(); ++k) {
    Row& line = rows_[at(idAt_[at(k)])];
    for (auto it = std::lower_bound(line.begin(), line.end(), Entry{fromColumn, INT_MIN}); it != line.end();
         ++it) {
      // Notes the column before the shift, so this must come before the column is changed.
      if (k <= 24 && it->col <= 80) onScreen.push_back({it->rec, it->col});
      if (it->col < 1 && it->col + delta >= 1) --lowColumns_;
      it->col += delta;  // the same shift for the whole tail keeps the row in order
      col_[at(it->rec)] = it->col;
      widest = std::max(widest, it->col);
    }
  }
  // Rows were visited from top to bottom, so the new moves are put in record order here. Moves
  // already in the list from before the call keep their places.
  std::sort(onScreen.begin() + static_cast<std::ptrdiff_t>(seen), onScreen.end(),
            [](const SidewaysMove& a, const SidewaysMove& b) { return a.record < b.record; });
  return widest;
}

// The cost of a candidate column is the highest rowsNeeded among the obstacles standing right of
// candidate minus spacing. The cheapest column wins, and the leftmost of equals.
ColumnChoice IndexedWallCells::chooseColumn(int parentsRow, int depth, int firstColumn, int lastColumn,
                                            int spacing) const {
  ColumnChoice choice{firstColumn, ColumnChoice::kNoColumn, 0};
  if (firstColumn > lastColumn) return choice;

  // Every record below parentsRow that the first candidate column already
  // meets, with the rows its line would cost; the candidates further right
  // meet those of them that stand further right.
  struct Obstacle {
    int col, rowsNeeded, rec;
  };
  std::vector<Obstacle> obstacles;
  const int depthRow = depth + parentsRow;
  for (int gridRow = std::max(parentsRow + 1, 1); gridRow <= rowCount(); ++gridRow) {
    const Row& line = *rowAt(gridRow);
    for (auto it = std::upper_bound(line.begin(), line.end(), Entry{firstColumn - spacing, INT_MAX});
         it != line.end(); ++it) {
      const int parent = family_[it->rec].parent;
      if (parent != 0) {
        // An obstacle with a parent counts from the row below that parent, one without from its
        // own row. With parentsRow 3 and depth 2, depthRow is 5: a parent in row 2 makes the cost
        // 3, a parentless record in row 4 makes it 2.
        if (row(parent) + 1 <= depthRow) obstacles.push_back({it->col, depthRow - row(parent), it->rec});
      } else if (gridRow <= depthRow) {
        obstacles.push_back({it->col, depthRow - gridRow + 1, it->rec});
      }
    }
  }
  if (obstacles.empty()) {
    choice.fewestRows = 0;
    choice.column = firstColumn;
    return choice;
  }
  std::sort(obstacles.begin(), obstacles.end(),
            [](const Obstacle& x, const Obstacle& y) { return x.col < y.col; });
  choice.limit = std::max(firstColumn, obstacles.back().col + spacing);

  // From each obstacle on to the right: the highest cost, met first by the
  // lowest record number (the scan's best), and that record's column.
  struct Best {
    int rowsNeeded, rec, col;
  };
  std::vector<Best> best(obstacles.size());
  // Running from the right gives each position the worst obstacle from there on, so the loop below
  // reads a candidate's cost without a new scan.
  for (std::size_t i = obstacles.size(); i-- > 0;) {
    const Obstacle& obstacle = obstacles[i];
    Best here{obstacle.rowsNeeded, obstacle.rec, obstacle.col};
    if (i + 1 < obstacles.size()) {
      const Best& right = best[i + 1];
      if (right.rowsNeeded > here.rowsNeeded || (right.rowsNeeded == here.rowsNeeded && right.rec < here.rec))
        here = right;
    }
    best[i] = here;
  }

  std::size_t from = 0;
  for (int candidate = firstColumn; candidate <= lastColumn;) {
    while (from < obstacles.size() && obstacles[from].col <= candidate - spacing) ++from;
    if (from == obstacles.size()) {  // the candidate column is free
      if (0 < choice.fewestRows) choice.fewestRows = 0, choice.column = candidate;
      break;
    }
    const Best& here = best[from];
    if (here.rowsNeeded < choice.fewestRows) choice.fewestRows = here.rowsNeeded, choice.column = candidate;
    // The costliest obstacle is still met up to its own column, so no column before that can be
    // cheaper. With candidate 5 and that obstacle in column 9, the next try is 10.
    candidate = candidate < here.col ? here.col + 1 : candidate + 1;
  }
  return choice;
}

std::vector<int> IndexedWallCells::recordsInRow(int gridRow) const {
  std::vector<int> records;
  if (const Row* line = rowAt(gridRow)) {
    for (const Entry& entry : *line) records.push_back(entry.rec);
  }
  std::sort(records.begin(), records.end());
  return records;
}

// Finds the highest row the couple may rise to. The first loop gives the row below the nearest
// record above that stands strictly between the two columns. The last loop lowers that further for
// records at or right of rightOfCouple whose parent stands above the couple and left of
// rightOfCouple. With a record between them in row 3 and such a parent in row 5, the result is 6.
int IndexedWallCells::rowBelowNeighbours(int coupleRow, int leftOfCouple, int rightOfCouple) const {
  int targetRow = 0;
  for (int k = std::min(coupleRow - 1, rowCount()); k >= 1; --k) {
    if (rowHasIn(k, leftOfCouple + 1, rightOfCouple - 1)) {
      targetRow = k + 1;
      break;
    }
  }
  // Records off the chart have row and column 0.
  if (targetRow < 1 && leftOfCouple < 0 && 0 < rightOfCouple && placed_ < personCount_ && coupleRow > 0)
    targetRow = 1;
  for (int k = 1; k <= rowCount(); ++k) {
    const Row& line = *rowAt(k);
    for (auto it = std::lower_bound(line.begin(), line.end(), Entry{rightOfCouple, INT_MIN});
         it != line.end(); ++it) {
      const int parent = family_[it->rec].parent;
      if (parent != 0 && row(parent) < coupleRow && col(parent) < rightOfCouple &&
          row(parent) + 1 > targetRow)
        targetRow = row(parent) + 1;
    }
  }
  return targetRow;
}

// Looks upward from coupleRow and stops before targetRow, which is also the answer when the
// columns, both ends included, are empty.
int IndexedWallCells::lowestInColumns(int coupleRow, int fromColumn, int toColumn, int targetRow) const {
  for (int k = std::min(coupleRow, rowCount()); k > targetRow && k >= 1; --k)
    if (rowHasIn(k, fromColumn, toColumn)) return k;
  return targetRow;
}

bool IndexedWallCells::standsAt(int gridRow, int leftColumn, int rightColumn) const {
  return rowHasIn(gridRow, leftColumn, leftColumn) || rowHasIn(gridRow, rightColumn, rightColumn);
}

int IndexedWallCells::centerTarget(int record, int target, int spacing) const {
  // Each record found lowers the target to spacing columns before it, so
  // the nearest record right of this one decides.
  const Row* line = rowAt(row(record));
  if (!line) return target;
  auto it = std::upper_bound(line->begin(), line->end(), Entry{col(record), INT_MAX});
  // With target 20, spacing 2 and the next record in column 15, 15 is less than 22 and the target
  // becomes 13. The target is never raised.
  if (it != line->end() && it->col < target + spacing) target = it->col - spacing;
  return target;
}

// Reports each pair sharing a cell once, lower record first and in ascending order: records 4, 7
// and 9 give (4,7), (4,9), (7,9). A false from report ends the whole run.
void IndexedWallCells::collisions(const std::function<bool(int, int)>& report) const {
  // Records sharing a cell stand next to each other in their row's index.
  std::vector<std::vector<int>> groups;
  std::vector<int> groupOf(at(personCount_) + 1, -1);
  for (int k = 1; k <= rowCount(); ++k) {
    const Row& line = *rowAt(k);
    for (std::size_t i = 0; i < line.size();) {
      std::size_t j = i + 1;
      while (j < line.size() && line[j].col == line[i].col) ++j;
      if (j - i > 1) {
        groups.emplace_back();
        for (std::size_t m = i; m < j; ++m) {
          groups.back().push_back(line[m].rec);
          groupOf[at(line[m].rec)] = static_cast<int>(groups.size()) - 1;
        }
      }
      i = j;
    }
  }
  for (int i = 1; i <= personCount_; ++i) {
    const int groupIndex = groupOf[at(i)];
    if (groupIndex < 0) continue;
    const auto& group = groups[at(groupIndex)];
    // The bisection works because entries of equal column are ordered by record, which leaves each
    // group ascending.
    for (auto it = std::upper_bound(group.begin(), group.end(), i); it != group.end(); ++it)
      if (!report(i, *it)) return;
  }
}

}  // namespace grv
