/*
 * Gives records their cells in two passes, beginning with the tree's start at row 1, column 1. The
 * first follows the family links with an explicit stack and places each record relative to those
 * already on the chart, inserting rows or shifting columns where room is needed. The second moves
 * descendants' rows closer to their parents or centres records under their parents. Row and column
 * 0 mean not placed. Insertions move records placed earlier, so rows and columns are read again
 * from the cells and not kept across them.
 */
#include "wallchart/wall_placement.h"

#include <algorithm>

namespace grv {

WallPlacement::WallPlacement(const WallFamily& family, WallCells& cells, WallPreview& preview, WallLayout layout)
    : family_(family), cells_(cells), preview_(preview), layout_(layout) {}

// The start is generation 0, so with a limit of 3, generations 0 and 1 are followed further and
// generation 2 is the last. All People has no limit.
bool WallPlacement::lastGeneration(int generation) const {
  const int n = layout_.generations;
  return n > 0 && layout_.chartType != kAllPeople && generation >= n - 1;
}

void WallPlacement::placeTree() {
  maxRow_ = 1;
  maxCol_ = 1;
  const int start = family_.treeStart();
  setCell(start, 1, 1);
  if (layout_.chartType == kAncestors) {
    placeAncestors(start);
    centerUnderParents();
  } else {
    placeDescendants(start);
    raiseRecords();
  }
}

// --- Cells and the grid's extent ---

void WallPlacement::raiseMaxRow(int r) {
  // The extent only grows during a run. Raising records does not lower it, so the generation run
  // asks the cells for the lowest row.
  if (r <= maxRow_) return;
  maxRow_ = r;
  preview_.showMaxRow(r);
}

void WallPlacement::raiseMaxCol(int c) {
  if (c <= maxCol_) return;
  maxCol_ = c;
  preview_.showMaxCol(c);
}

void WallPlacement::setCell(int x, int r, int c) {
  cells_.put(x, r, c);
  preview_.square(r, c);
  raiseMaxRow(r);
  raiseMaxCol(c);
}

void WallPlacement::moveRow(int x, int r) {
  const int oldRow = R(x), c = C(x);
  cells_.put(x, r, c);
  preview_.blank(oldRow, c);
  preview_.square(r, c);
  raiseMaxRow(r);
}

void WallPlacement::moveCol(int x, int c) {
  // The old cell is blanked before the new square is drawn: centerUnderParents also moves a record
  // to the column it has, and its square must survive.
  const int r = R(x), oldCol = C(x);
  cells_.put(x, r, c);
  preview_.blank(r, oldCol);
  preview_.square(r, c);
  raiseMaxCol(c);
}

void WallPlacement::insertRowBelow(int r, int c) {
  raiseMaxRow(cells_.insertRowBelow(r, c));
  if (r >= 1 && r <= 24 && c >= 1 && c <= kScreenCols) preview_.scrollDown(r, c, 24);
}

// --- Looking along the family ---

int WallPlacement::otherParent(int p) const {
  const int m = family_[p].spouse;
  return family_.inFile(m) ? m : 0;
}

bool WallPlacement::anyChildOnChart(int firstChild) const {
  bool found = false;
  family_.forChildren(firstChild, [&](int y) { return !(found = onChart(y)); });
  return found;
}

int WallPlacement::rightmostOfChildren(int x) const {
  int w = 0;
  family_.forChildren(family_[x].firstChild, [&](int y) {
    w = std::max({w, C(y), C(family_[y].spouse)});
    family_.forRecordsOfIndividual(family_[y].headRecord, [&](int z) {
      w = std::max({w, C(z), C(family_[z].spouse)});
      return true;
    });
    return true;
  });
  return w;
}

bool WallPlacement::isLeftmostChild(int x) const {
  const int p = family_[x].parent;
  const int m = otherParent(p);
  const int cx = C(x);
  auto leftOfX = [&](int n) { return C(n) != 0 && C(n) < cx; };
  bool leftmost = true;
  family_.forChildren(family_[m != 0 ? m : p].firstChild, [&](int y) {
    leftmost = !leftOfX(y);
    if (leftmost) {
      family_.forRecordsOfIndividual(family_[y].headRecord, [&](int z) { return leftmost = !leftOfX(z); });
    }
    return leftmost;
  });
  return leftmost;
}

// Without a parent link x's own row serves. With a parent or the parent's spouse on the chart it
// is the row below, so 4 for a parent in row 3.
int WallPlacement::rowForRecord(int x) const {
  const int p = family_[x].parent;
  if (p == 0) return R(x);
  if (onChart(p)) return R(p) + 1;
  const int m = family_[p].spouse;
  if (m != 0 && onChart(m)) return R(m) + 1;
  return cells_.topRowRightOf(R(x), C(x));
}

int WallPlacement::rowForParents(int x) {
  const auto [top, lowest] = cells_.lowerAboveRight(R(x), C(x));
  raiseMaxRow(lowest);
  if (top > 0 && top <= 24 && C(x) + 1 <= kScreenCols && R(x) - 1 >= top)
    preview_.scrollDown(top, C(x) + 1, std::min(R(x) - 1, 24));
  return top;
}

int WallPlacement::depthOfFirstChildren(int c) const {
  // A record with a child and a grandchild gives 3. The chain limit ends the count when
  // first-child links run in a ring.
  int d = 1;
  for (int x = c; family_[x].firstChild != 0 && d <= family_.chainLimit(); x = family_[x].firstChild) ++d;
  return d;
}

int WallPlacement::columnForRecord(int c, int r0) {
  const int S = layout_.spacing;
  const int d = depthOfFirstChildren(c);
  const int p = family_[c].parent;
  const int m = family_[p].spouse;
  int b = r0 - 1;
  if (p != 0 && onChart(p)) {
    b = R(p);
  } else if (p != 0 && m != 0 && onChart(m)) {
    b = R(m);
  }
  const int first = std::max(cells_.rightmostInRow(b + 1), 1) + S;
  const ColumnChoice choice = cells_.chooseColumn(b, d, first, maxCol_, S);
  // With an optimization of 2, up to two rows are inserted to get the chosen column; if three are
  // needed none is, and the limit column is taken. raiseRecords later works on the gaps that
  // inserted rows leave.
  if (choice.fewestRows >= layout_.optimization + 1) return choice.limit;
  for (int i = 0; i < choice.fewestRows; ++i) insertRowBelow(b + 1, 1);
  return choice.column;
}

// --- Descendants and All People ---

namespace {
// A frame keeps its step while another record's family is followed; the two steps ending in Next
// are entered again after each record placed from their chain.
enum DescendStep { kFirstChild, kSpouse, kMarriages, kMarriagesNext, kSiblings, kSiblingsNext, kParents, kDone };
}  // namespace

void WallPlacement::placeDescendants(int x) {
  // The families are followed generation by generation and marriage by
  // marriage; an explicit stack keeps a long line of descent off the
  // program's own stack.
  std::vector<DescendFrame> stack{{x}};
  while (!stack.empty()) {
    const int next = continueDescendants(stack.back());
    if (next != 0) {
      stack.push_back({next});
      stack.back().generation = nextGeneration_;
    } else {
      stack.pop_back();
    }
  }
}

int WallPlacement::placeNextOfChain(DescendFrame& f, int WallLinks::*next) {
  while (f.cursor != 0 && f.steps++ <= family_.chainLimit()) {
    const int z = f.cursor;
    // Back at a record passed: the chain of a damaged file runs in a ring,
    // and what follows has been passed already.
    if (z == f.mark) {
      f.cursor = 0;
      break;
    }
    // The mark moves at steps 1, 2, 4, 8 and so on. In a ring of 5, 6, 7 it is set to 5, then 6,
    // then 5 again at step 4, and step 7 meets it.
    if ((f.steps & (f.steps - 1)) == 0) f.mark = z;
    f.cursor = family_[z].*next;
    if (z != f.x && !family_[z].stopped && !onChart(z)) {
      const int r = rowForRecord(f.x);
      setCell(z, r, columnForRecord(z, r));
      return z;
    }
  }
  return 0;
}

int WallPlacement::continueDescendants(DescendFrame& f) {
  const bool allPeople = layout_.chartType == kAllPeople;
  const int x = f.x;
  // Spouses, further marriages and siblings are of x's own generation.
  nextGeneration_ = f.generation;
  for (;;) {
    const WallLinks& rec = family_[x];
    switch (f.step) {
      case kFirstChild: {
        // Each step names its successor first, since a return leaves in the middle and the next
        // call resumes there.
        f.step = kSpouse;
        const int y = rec.firstChild;
        if (y != 0 && !lastGeneration(f.generation) && !anyChildOnChart(y) && !family_[y].stopped) {
          setCell(y, R(x) + 1, C(x));
          nextGeneration_ = f.generation + 1;
          return y;
        }
        break;
      }
      case kSpouse: {
        f.step = kMarriages;
        const int s = rec.spouse;
        if (s != 0 && !onChart(s)) {
          setCell(s, R(x), C(x) + 1);
          // A stopped spouse still gets a cell but is not followed; on a Descendants chart no
          // spouse is.
          if (allPeople && !family_[s].stopped) return s;
        }
        break;
      }
      case kMarriages:
        // On a Descendants chart the start's own further marriages and siblings are left out.
        f.step = (allPeople || x != family_.treeStart()) ? kMarriagesNext : kParents;
        f.cursor = rec.headRecord;
        f.steps = f.mark = 0;
        break;
      case kMarriagesNext:
        if (const int z = placeNextOfChain(f, &WallLinks::nextRecord)) return z;
        f.step = kSiblings;
        break;
      case kSiblings: {
        f.step = kParents;
        const int p = rec.parent;
        if (p == 0 || !(allPeople || x != family_.treeStart())) break;
        const int m = otherParent(p);
        f.cursor = family_[m != 0 ? m : p].firstChild;
        f.steps = f.mark = 0;
        f.step = kSiblingsNext;
        break;
      }
      case kSiblingsNext:
        if (const int z = placeNextOfChain(f, &WallLinks::nextSibling)) return z;
        f.step = kParents;
        break;
      case kParents: {
        f.step = kDone;
        const int p = rec.parent;
        if (!allPeople || p == 0 || onChart(p)) break;
        const int m = family_[p].spouse;
        // The parent takes x's column, so x brings it in only when neither parent is placed and no
        // sibling stands to its left.
        if ((m != 0 && onChart(m)) || !isLeftmostChild(x) || family_[p].stopped) break;
        insertRowBelow(R(x), 1);
        const int r = rowForParents(x);
        setCell(p, r, C(x));
        return p;
      }
      default:
        return 0;
    }
  }
}

void WallPlacement::raiseRecords() {
  const int S = layout_.spacing;
  const int lastRow = maxRow_;
  for (int rr = 2; rr <= lastRow; ++rr) {
    bool moved = true;
    while (moved) {
      moved = false;
      for (int b : cells_.recordsInRow(rr)) {
        if (R(b) != rr) continue;  // a spouse moved earlier in this pass
        // lo and hi are the columns beside b, or beside the couple: with b in 5 and the spouse in
        // 6 they become 4 and 7.
        int t = 0, lo = C(b) - 1, hi = C(b) + 1;
        const int p = family_[b].parent;
        if (p != 0) t = R(p) + 1;
        const int s = family_[b].spouse;
        if (s != 0) {
          if (C(s) == lo) {
            --lo;
          } else {
            ++hi;
          }
          const int q = family_[s].parent;
          if (q != 0 && R(q) + 1 > t) t = R(q) + 1;
        }
        if (t == 0) t = cells_.rowBelowNeighbours(R(b), lo, hi);
        if (R(b) != t) {
          const int w = rightmostOfChildren(b);
          // The connector bar over the children runs in the couple's row as far as column w, so
          // the columns from hi to w count for the new row too.
          if (w >= hi) t = cells_.lowestInColumns(R(b), hi, w, t);
        }
        if (t == 0) continue;
        if (S == 2) {
          // With spacing 2 the row is lowered until no neighbour stands beside the record or
          // couple: from row 6 with target 3 and a neighbour in row 3, it becomes 4. Back at the
          // old row, nothing moves.
          while (cells_.standsAt(t, lo, hi)) {
            if (++t == R(b)) break;
          }
        }
        if (R(b) == t) continue;
        moved = true;
        moveRow(b, t);
        if (s != 0) moveRow(s, t);
      }
    }
  }
}

// --- Ancestors ---

void WallPlacement::placeAncestors(int x) {
  // Each frame: the record, and whether its father's line (1) or also its
  // mother's line (2) has been placed. A record met again on its own line of
  // ancestors (a damaged file's loop) is not followed a second time.
  struct Frame {
    int x;
    int step;
    int generation;  // above the tree's start
  };
  onAncestorPath_.assign(static_cast<std::size_t>(family_.personCount()) + 1, 0);
  auto onPath = [&](int n) { return family_.inFile(n) && onAncestorPath_[static_cast<std::size_t>(n)] != 0; };
  auto markPath = [&](int n, char on) {
    if (family_.inFile(n)) onAncestorPath_[static_cast<std::size_t>(n)] = on;
  };
  std::vector<Frame> stack{{x, 0, 0}};
  markPath(x, 1);
  while (!stack.empty()) {
    Frame& f = stack.back();
    const int child = f.x;
    const int p = family_[child].parent;
    int next = 0;
    if (f.step == 0) {
      f.step = 1;
      if (family_[child].stopped || lastGeneration(f.generation) || p == 0 || onPath(p)) {
        f.step = 2;
      } else {
        // The start at row 1, column 1 first goes down to row 2, then one column right to 2, which
        // leaves row 1 free for the father in column 1 and the mother in column 3.
        if (R(child) == 1) insertRowBelow(1, 1);
        makeRoomAbove(R(child), C(child));
        setCell(p, R(child) - 1, C(child) - 1);
        next = p;
      }
    } else if (f.step == 1) {
      f.step = 2;
      const int m = otherParent(p);
      if (m != 0 && !onPath(m)) {
        // The child's cell is read again here, since the father's line may have inserted rows or
        // shifted columns.
        setCell(m, R(child) - 1, C(child) + 1);
        next = m;
      }
    } else {
      // The mark covers one line of ancestors at a time, so an ancestor shared by two lines is
      // followed on both and takes the cell given last.
      markPath(child, 0);
      stack.pop_back();
      continue;
    }
    if (next != 0) {
      markPath(next, 1);
      const int generation = f.generation + 1;  // f goes with the stack's growth
      stack.push_back({next, 0, generation});
    }
  }
}

void WallPlacement::makeRoomAbove(int r, int c) {
  const int e = cells_.rightmostInRow(r - 1);
  // With the row above filled to column 5 and spacing 2, the father belongs in 7; a child in 4 is
  // shifted by 7 - 4 + 1 = 4 to column 8.
  const int n = e != 0 ? e + layout_.spacing : 1;
  if (c - 1 > n) return;
  std::vector<SidewaysMove> onScreen;
  raiseMaxCol(cells_.shiftRight(r, c, n - c + 1, onScreen));
  for (const SidewaysMove& move : onScreen) {
    preview_.blank(R(move.record), move.oldColumn);
    preview_.square(R(move.record), C(move.record));
  }
}

void WallPlacement::centerUnderParents() {
  const int S = layout_.spacing;
  // Rows are taken from the top down, so the parents have their final columns before the child is
  // centred.
  for (int rr = 2; rr <= maxRow_; ++rr) {
    for (int b : cells_.recordsInRow(rr)) {
      const int p = family_[b].parent;
      if (p == 0) continue;
      const int m = otherParent(p);
      // Parents in columns 3 and 8 give 5, rounded down. A middle at or left of the record leaves
      // it where it is.
      int t = m != 0 ? (C(p) + C(m)) / 2 : C(p);
      if (t > C(b)) {
        t = cells_.centerTarget(b, t, S);
      } else {
        t = C(b);
      }
      moveCol(b, t);
    }
  }
}

}  // namespace grv
