/*
 * Keeps the records of each grid row sorted by column and then by record number, so that searches
 * and moves touch only part of the chart. A row keeps its id in rows_; idAt_ gives the id at a row
 * number, and positionOf_ plus shift_ the row number of an id, so whole rows can move without a
 * change to their records. Id 0 marks a record off the chart. Code that moves a record has to keep
 * its entry, rowId_, col_ and the counts in step.
 */
#include "wallchart/wall_row_index.h"

#include <algorithm>
#include <climits>

namespace grv {

IndexedWallCells::IndexedWallCells(const WallFamily& family)
    : family_(family),
      n_(family.personCount()),
      rowId_(at(n_) + 1, 0),
      col_(at(n_) + 1, 0),
      idAt_(1, 0),
      positionOf_(1, 0),
      rows_(1) {}

int IndexedWallCells::row(int x) const {
  if (!family_.inFile(x)) return 0;
  const int id = rowId_[at(x)];
  return id != 0 ? positionOf_[at(id)] + shift_ : 0;
}

const IndexedWallCells::Row* IndexedWallCells::rowAt(int r) const {
  if (r < 1 || r > rowCount()) return nullptr;
  return &rows_[at(idAt_[at(r)])];
}

IndexedWallCells::Row& IndexedWallCells::ensureRow(int r) {
  while (rowCount() < r) {
    const int id = static_cast<int>(rows_.size());
    rows_.emplace_back();
    positionOf_.push_back(static_cast<int>(idAt_.size()) - shift_);
    idAt_.push_back(id);
  }
  return rows_[at(idAt_[at(r)])];
}

// The entry is looked up by the column in col_, which must therefore still be the old one; put
// calls this before it stores the new column.
void IndexedWallCells::take(int x) {
  const int id = rowId_[at(x)];
  if (id == 0) return;
  Row& line = rows_[at(id)];
  line.erase(std::lower_bound(line.begin(), line.end(), Entry{col_[at(x)], x}));
  rowId_[at(x)] = 0;
  --placed_;
  if (col_[at(x)] < 1) --lowColumns_;
}

void IndexedWallCells::put(int x, int r, int c) {
  if (!family_.inFile(x)) return;
  take(x);
  col_[at(x)] = c;
  if (r < 1) return;  // the placement never puts a record above row 1
  Row& target = ensureRow(r);
  const Entry e{c, x};
  target.insert(std::lower_bound(target.begin(), target.end(), e), e);
  rowId_[at(x)] = idAt_[at(r)];
  ++placed_;
  if (c < 1) ++lowColumns_;
}

int IndexedWallCells::lowestRow() const {
  for (int r = rowCount(); r >= 1; --r)
    if (!rowAt(r)->empty()) return r;
  return 0;
}

// The smaller side pays for the move. With 10 rows and r = 3, shift_ pushes every row down by one
// and rows 1 and 2 are set back, which leaves the other 8 untouched; with r = 9 the positions of
// rows 9 and 10 are raised instead.
void IndexedWallCells::slipInRow(int r) {
  const int id = static_cast<int>(rows_.size());
  rows_.emplace_back();
  if (r - 1 < rowCount() - r + 1) {
    ++shift_;
    for (int k = 1; k < r; ++k) --positionOf_[at(idAt_[at(k)])];
  } else {
    for (int k = r; k <= rowCount(); ++k) ++positionOf_[at(idAt_[at(k)])];
  }
  positionOf_.push_back(r - shift_);
  idAt_.insert(idAt_.begin() + r, id);
}

// The records of row k right of column cx go to row k + 1.
void IndexedWallCells::moveSuffixDown(int k, int cx) {
  if (!rowHasIn(k, cx + 1, INT_MAX)) return;
  Row& to = ensureRow(k + 1);
  const int toId = idAt_[at(k + 1)];
  Row& source = rows_[at(idAt_[at(k)])];
  const auto first = std::upper_bound(source.begin(), source.end(), Entry{cx, INT_MAX});
  const auto middle = static_cast<std::ptrdiff_t>(to.size());
  for (auto it = first; it != source.end(); ++it) {
    to.push_back(*it);
    rowId_[at(it->rec)] = toId;
  }
  source.erase(first, source.end());
  std::inplace_merge(to.begin(), to.begin() + middle, to.end());
}

// Moves the records from row r down and from column c rightwards one row lower. Gives the lowest
// row that then holds one of them, or 0 when there are none.
int IndexedWallCells::insertRowBelow(int r, int c) {
  const int lowest = lowestRow();
  if (lowest < r || r < 1) return 0;
  // Every record from row r on moves when none stands left of column c: a
  // new empty row r is slipped in.
  bool wholeRows = c <= 1 && lowColumns_ == 0;
  if (!wholeRows) {
    wholeRows = true;
    for (int k = r; k <= lowest && wholeRows; ++k) {
      const Row& line = *rowAt(k);
      wholeRows = line.empty() || line.front().col >= c;
    }
  }
  if (wholeRows) {
    slipInRow(r);
  } else {
    // From the bottom up, so that a record moved into row k + 1 is not moved again.
    for (int k = lowest; k >= r; --k) moveSuffixDown(k, c - 1);
  }
  for (int k = lowest + 1; k >= r; --k)
    if (rowHasIn(k, c, INT_MAX)) return k;
  return 0;
}

int IndexedWallCells::rightmostInRow(int r) const {
  const Row* line = rowAt(r);
  return line && !line->empty() ? std::max(0, line->back().col) : 0;
}

int IndexedWallCells::topRowRightOf(int r, int c) const {
  for (int k = 1; k < r && k <= rowCount(); ++k)
    if (rightmostInRow(k) > c) return k;
  return r;
}

bool IndexedWallCells::rowHasIn(int r, int from, int to) const {
  const Row* line = rowAt(r);
  if (!line) return false;
  auto it = std::lower_bound(line->begin(), line->end(), Entry{from, INT_MIN});
  return it != line->end() && it->col <= to;
}

// Gives the highest row that lost records and the lowest that received some: {2, 5} for rows 2 and
// 4 with rx = 6, and {rx - 1, 0} when nothing moved.
std::pair<int, int> IndexedWallCells::lowerAboveRight(int rx, int cx) {
  int top = rx - 1, lowest = 0;
  for (int k = std::min(rx - 1, rowCount()); k >= 1; --k) {
    if (!rowHasIn(k, cx + 1, INT_MAX)) continue;
    top = k;
    if (lowest == 0) lowest = k + 1;
    moveSuffixDown(k, cx);
  }
  return {top, lowest};
}

// Expects a delta that is not negative, since a move to the left could carry the tail past records
// that stay. onScreen receives the columns from before the shift, and only the part added here is
// sorted.
int IndexedWallCells::shiftRight(int r, int c, int delta, std::vector<SidewaysMove>& onScreen) {
  int widest = 0;
  const std::size_t seen = onScreen.size();
  for (int k = std::max(r, 1); k <= rowCount(); ++k) {
    Row& line = rows_[at(idAt_[at(k)])];
    for (auto it = std::lower_bound(line.begin(), line.end(), Entry{c, INT_MIN}); it != line.end(); ++it) {
      if (k <= 24 && it->col <= 80) onScreen.push_back({it->rec, it->col});
      if (it->col < 1 && it->col + delta >= 1) --lowColumns_;
      it->col += delta;  // the same shift for the whole tail keeps the row in order
      col_[at(it->rec)] = it->col;
      widest = std::max(widest, it->col);
    }
  }
  std::sort(onScreen.begin() + static_cast<std::ptrdiff_t>(seen), onScreen.end(),
            [](const SidewaysMove& a, const SidewaysMove& b) { return a.record < b.record; });
  return widest;
}

// Looks for the column from f to lastCol that costs the fewest rows, the leftmost one among
// equals. A record is in the way of column k while its own column is greater than k - S. With f =
// 10, S = 2 and obstacles of cost 3 in column 12 and cost 1 in column 15, columns 10 to 13 cost 3,
// columns 14 to 16 cost 1, and 17 is free.
ColumnChoice IndexedWallCells::chooseColumn(int b, int d, int f, int lastCol, int S) const {
  ColumnChoice choice{f, ColumnChoice::kNoColumn, 0};
  if (f > lastCol) return choice;

  // Every record below row b that the first candidate column already meets,
  // with the rows its line would cost; the candidates further right meet
  // those of them that stand further right.
  struct Obstacle {
    int col, v, rec;
  };
  std::vector<Obstacle> obstacles;
  const int depthRow = d + b;
  for (int k = std::max(b + 1, 1); k <= rowCount(); ++k) {
    const Row& line = *rowAt(k);
    for (auto it = std::upper_bound(line.begin(), line.end(), Entry{f - S, INT_MAX}); it != line.end(); ++it) {
      // A record with a parent counts from the row below that parent, another from its own row.
      // With depthRow 8, a parent in row 6 makes the cost 2, and a parentless record in row 8
      // costs 1.
      const int q = family_[it->rec].parent;
      if (q != 0) {
        if (row(q) + 1 <= depthRow) obstacles.push_back({it->col, depthRow - row(q), it->rec});
      } else if (k <= depthRow) {
        obstacles.push_back({it->col, depthRow - k + 1, it->rec});
      }
    }
  }
  if (obstacles.empty()) {
    choice.fewestRows = 0;
    choice.column = f;
    return choice;
  }
  std::sort(obstacles.begin(), obstacles.end(), [](const Obstacle& x, const Obstacle& y) { return x.col < y.col; });
  choice.limit = std::max(f, obstacles.back().col + S);

  // From each obstacle on to the right: the highest cost, met first by the
  // lowest record number (the scan's best), and that record's column.
  struct Best {
    int v, rec, col;
  };
  std::vector<Best> best(obstacles.size());
  for (std::size_t i = obstacles.size(); i-- > 0;) {
    const Obstacle& o = obstacles[i];
    Best here{o.v, o.rec, o.col};
    if (i + 1 < obstacles.size()) {
      const Best& right = best[i + 1];
      if (right.v > here.v || (right.v == here.v && right.rec < here.rec)) here = right;
    }
    best[i] = here;
  }

  std::size_t from = 0;
  for (int k = f; k <= lastCol;) {
    while (from < obstacles.size() && obstacles[from].col <= k - S) ++from;
    if (from == obstacles.size()) {  // column k is free
      if (0 < choice.fewestRows) choice.fewestRows = 0, choice.column = k;
      break;
    }
    const Best& here = best[from];
    if (here.v < choice.fewestRows) choice.fewestRows = here.v, choice.column = k;
    // The dearest obstacle is still met at its own column, so no column up to there can be
    // cheaper.
    k = k < here.col ? here.col + 1 : k + 1;
  }
  return choice;
}

std::vector<int> IndexedWallCells::recordsInRow(int r) const {
  std::vector<int> records;
  if (const Row* line = rowAt(r)) {
    for (const Entry& e : *line) records.push_back(e.rec);
  }
  std::sort(records.begin(), records.end());
  return records;
}

// Gives the row just below the lowest hindrance above rb: a record strictly between lo and hi, or
// a parent left of hi whose child stands at hi or beyond. 0 means that nothing was found.
int IndexedWallCells::rowBelowNeighbours(int rb, int lo, int hi) const {
  int t = 0;
  for (int k = std::min(rb - 1, rowCount()); k >= 1; --k) {
    if (rowHasIn(k, lo + 1, hi - 1)) {
      t = k + 1;
      break;
    }
  }
  // Records off the chart have row and column 0.
  if (t < 1 && lo < 0 && 0 < hi && placed_ < n_ && rb > 0) t = 1;
  for (int k = 1; k <= rowCount(); ++k) {
    const Row& line = *rowAt(k);
    for (auto it = std::lower_bound(line.begin(), line.end(), Entry{hi, INT_MIN}); it != line.end(); ++it) {
      const int q = family_[it->rec].parent;
      if (q != 0 && row(q) < rb && col(q) < hi && row(q) + 1 > t) t = row(q) + 1;
    }
  }
  return t;
}

int IndexedWallCells::lowestInColumns(int rb, int hi, int w, int t) const {
  for (int k = std::min(rb, rowCount()); k > t && k >= 1; --k)
    if (rowHasIn(k, hi, w)) return k;
  return t;
}

bool IndexedWallCells::standsAt(int t, int lo, int hi) const { return rowHasIn(t, lo, lo) || rowHasIn(t, hi, hi); }

// Records in b's own column are passed over. With the next one in column 20 and S = 2, a target of
// 19 becomes 18, while one of 17 stays.
int IndexedWallCells::centerTarget(int b, int t, int S) const {
  // Each record found lowers the target to S columns before it, so the
  // nearest record right of b decides.
  const Row* line = rowAt(row(b));
  if (!line) return t;
  auto it = std::upper_bound(line->begin(), line->end(), Entry{col(b), INT_MAX});
  if (it != line->end() && it->col < t + S) t = it->col - S;
  return t;
}

// Pairs are reported by rising record number, not row by row, which is why the groups are gathered
// first. Records 4, 7 and 9 in one cell give (4, 7), (4, 9) and (7, 9); a false from report ends
// the whole search.
void IndexedWallCells::collisions(const std::function<bool(int, int)>& report) const {
  // Records sharing a cell stand next to each other in their row's index.
  std::vector<std::vector<int>> groups;
  std::vector<int> groupOf(at(n_) + 1, -1);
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
  for (int i = 1; i <= n_; ++i) {
    const int g = groupOf[at(i)];
    if (g < 0) continue;
    const auto& group = groups[at(g)];
    for (auto it = std::upper_bound(group.begin(), group.end(), i); it != group.end(); ++it)
      if (!report(i, *it)) return;
  }
}

}  // namespace grv
