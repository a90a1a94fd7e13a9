/*
 * Walks the family links with explicit stacks, putting each record it places in a cell worked out
 * from the present cell of a relative. Positions are held in cells_, and opening a row or shifting
 * columns can move records placed earlier, so rows and columns are asked for again after such a
 * step. Code that changes the cells also updates the preview and raises maxRow_ or maxCol_ where
 * needed. placeTree runs one of two pairs: placeDescendants then raiseRecords, or placeAncestors
 * then centerUnderParents. The second of each pair reads the finished placement and moves records
 * within it.
 */
#include "wallchart/placement/wall_placement.h"

#include <algorithm>

namespace grv {

WallPlacement::WallPlacement(const WallFamily& family, WallCells& cells, WallPreview& preview,
                             WallLayout layout)
    : family_(family), cells_(cells), preview_(preview), layout_(layout) {}

// Generations count from 0, so a limit of 3 shows 0, 1 and 2, and generation 2 is already the
// last. A limit of 0 means no limit.
bool WallPlacement::lastGeneration(int generation) const {
  const int limit = layout_.generations;
  return limit > 0 && layout_.chartType != kAllPeople && generation >= limit - 1;
}

void WallPlacement::placeTree() {
  maxRow_ = 1;
  maxCol_ = 1;
  const int start = family_.treeStart();
  // The start needs a cell before either walk begins, because relatives are placed by offsets from
  // it.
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

void WallPlacement::raiseMaxRow(int row) {
  // The extent only grows: raising records later does not lower it, even if the bottom rows empty.
  if (row <= maxRow_) return;
  maxRow_ = row;
  preview_.showMaxRow(row);
}

void WallPlacement::raiseMaxCol(int column) {
  if (column <= maxCol_) return;
  maxCol_ = column;
  preview_.showMaxCol(column);
}

void WallPlacement::setCell(int record, int row, int column) {
  cells_.put(record, row, column);
  preview_.square(row, column);
  raiseMaxRow(row);
  raiseMaxCol(column);
}

void WallPlacement::moveRow(int record, int row) {
  // The old cell is read before put replaces it. Blanking comes before the new square, so a move
  // to the same cell would still leave the square showing.
  const int oldRow = rowOf(record), column = columnOf(record);
  cells_.put(record, row, column);
  preview_.blank(oldRow, column);
  preview_.square(row, column);
  raiseMaxRow(row);
}

void WallPlacement::moveCol(int record, int column) {
  const int row = rowOf(record), oldColumn = columnOf(record);
  cells_.put(record, row, column);
  preview_.blank(row, oldColumn);
  preview_.square(row, column);
  raiseMaxCol(column);
}

void WallPlacement::insertRowBelow(int fromRow, int fromColumn) {
  raiseMaxRow(cells_.insertRowBelow(fromRow, fromColumn));
  // The preview shows only rows 1 to 24 and 80 columns; a row opened outside that corner changes
  // the cells but not the picture.
  if (fromRow >= 1 && fromRow <= 24 && fromColumn >= 1 && fromColumn <= kScreenCols)
    preview_.scrollDown(fromRow, fromColumn, 24);
}

// --- Looking along the family ---

int WallPlacement::otherParent(int parent) const {
  const int spouse = family_[parent].spouse;
  return family_.inFile(spouse) ? spouse : 0;
}

bool WallPlacement::anyChildOnChart(int firstChild) const {
  bool found = false;
  // Returning false ends the walk at the first child found; going on would let a later, unplaced
  // child overwrite the result.
  family_.forChildren(firstChild, [&](int child) { return !(found = onChart(child)); });
  return found;
}

// Takes in each child, its further marriages and the spouses of all these. Unplaced records have
// column 0 and so never raise the maximum; without children the result is 0.
int WallPlacement::rightmostOfChildren(int record) const {
  int rightmost = 0;
  family_.forChildren(family_[record].firstChild, [&](int child) {
    rightmost = std::max({rightmost, columnOf(child), columnOf(family_[child].spouse)});
    family_.forRecordsOfIndividual(family_[child].headRecord, [&](int childRecord) {
      rightmost = std::max({rightmost, columnOf(childRecord), columnOf(family_[childRecord].spouse)});
      return true;
    });
    return true;
  });
  return rightmost;
}

bool WallPlacement::isLeftmostChild(int child) const {
  const int parent = family_[child].parent;
  const int parentSpouse = otherParent(parent);
  const int childColumn = columnOf(child);
  // Unplaced siblings do not count, and the strict comparison keeps the child from ruling itself
  // out when the walk reaches it.
  auto standsLeft = [&](int other) { return columnOf(other) != 0 && columnOf(other) < childColumn; };
  bool leftmost = true;
  family_.forChildren(family_[parentSpouse != 0 ? parentSpouse : parent].firstChild, [&](int sibling) {
    leftmost = !standsLeft(sibling);
    if (leftmost) {
      family_.forRecordsOfIndividual(family_[sibling].headRecord, [&](int siblingRecord) {
        return leftmost = !standsLeft(siblingRecord);
      });
    }
    return leftmost;
  });
  return leftmost;
}

// The row is one below whichever parent is on the chart, the recorded parent being asked first: a
// parent in row 3 gives row 4. Without a recorded parent the record's own row serves.
int WallPlacement::rowForRecord(int record) const {
  const int parent = family_[record].parent;
  if (parent == 0) return rowOf(record);
  if (onChart(parent)) return rowOf(parent) + 1;
  const int parentSpouse = family_[parent].spouse;
  if (parentSpouse != 0 && onChart(parentSpouse)) return rowOf(parentSpouse) + 1;
  return cells_.topRowRightOf(rowOf(record), columnOf(record));
}

// Only finds and clears the row; the caller must still put the parent there. The preview scrolls
// just the part right of the child and above it, cut off at row 24.
int WallPlacement::rowForParents(int child) {
  const auto [top, lowest] = cells_.lowerAboveRight(rowOf(child), columnOf(child));
  raiseMaxRow(lowest);
  if (top > 0 && top <= 24 && columnOf(child) + 1 <= kScreenCols && rowOf(child) - 1 >= top)
    preview_.scrollDown(top, columnOf(child) + 1, std::min(rowOf(child) - 1, 24));
  return top;
}

// Counts the record itself and follows first children only: a child and a grandchild on that line
// give 3. chainLimit stops the count when a damaged file's links form a ring.
int WallPlacement::depthOfFirstChildren(int record) const {
  int depth = 1;
  for (int descendant = record; family_[descendant].firstChild != 0 && depth <= family_.chainLimit();
       descendant = family_[descendant].firstChild)
    ++depth;
  return depth;
}

// Besides choosing a column this may open rows in the grid, so a call is not a mere query.
int WallPlacement::columnForRecord(int record, int recordRow) {
  const int spacing = layout_.spacing;
  const int depth = depthOfFirstChildren(record);
  const int parent = family_[record].parent;
  const int parentSpouse = family_[parent].spouse;
  int parentsRow = recordRow - 1;
  if (parent != 0 && onChart(parent)) {
    parentsRow = rowOf(parent);
  } else if (parent != 0 && parentSpouse != 0 && onChart(parentSpouse)) {
    parentsRow = rowOf(parentSpouse);
  }
  // With the rightmost record in column 5 and spacing 2 the first candidate is 7; an empty row
  // counts as 1, giving 3.
  const int firstColumn = std::max(cells_.rightmostInRow(parentsRow + 1), 1) + spacing;
  const ColumnChoice choice = cells_.chooseColumn(parentsRow, depth, firstColumn, maxCol_, spacing);
  // With optimization 4, up to four rows are inserted to win the chosen column; a choice costing
  // five or more is dropped for the limit column, and no row is opened.
  if (choice.fewestRows >= layout_.optimization + 1) return choice.limit;
  for (int i = 0; i < choice.fewestRows; ++i) insertRowBelow(parentsRow + 1, 1);
  return choice.column;
}

// --- Descendants and All People ---

namespace {
// A new frame's step is 0, so kFirstChild must stay first. kDone has no case of its own and ends
// the frame through the default.
enum DescendStep {
  kFirstChild,
  kSpouse,
  kMarriages,
  kMarriagesNext,
  kSiblings,
  kSiblingsNext,
  kParents,
  kDone
};
}  // namespace

void WallPlacement::placeDescendants(int record) {
  // The families are followed generation by generation and marriage by
  // marriage; an explicit stack keeps a long line of descent off the
  // program's own stack.
  std::vector<DescendFrame> stack{{record}};
  while (!stack.empty()) {
    const int next = continueDescendants(stack.back());
    if (next != 0) {
      stack.push_back({next});
      // The generation travels through nextGeneration_ because push_back may move the frames; it
      // must be read before the next continueDescendants call overwrites it.
      stack.back().generation = nextGeneration_;
    } else {
      stack.pop_back();
    }
  }
}

int WallPlacement::placeNextOfChain(DescendFrame& frame, int WallLinks::*next) {
  while (frame.cursor != 0 && frame.steps++ <= family_.chainLimit()) {
    const int candidate = frame.cursor;
    // Back at a record passed: the chain of a damaged file runs in a ring,
    // and what follows has been passed already.
    if (candidate == frame.mark) {
      frame.cursor = 0;
      break;
    }
    // True when steps is a power of two. In a ring of three records the first is marked again at
    // step 4 and recognised at step 7, if chainLimit allows that many.
    if ((frame.steps & (frame.steps - 1)) == 0) frame.mark = candidate;
    // The cursor moves on before the return, so the next call resumes behind the record just
    // placed.
    frame.cursor = family_[candidate].*next;
    if (candidate != frame.record && !family_[candidate].stopped && !onChart(candidate)) {
      // The row comes from the frame's record, which is on the chart already, and is fixed before
      // columnForRecord, which needs it and may open rows.
      const int row = rowForRecord(frame.record);
      setCell(candidate, row, columnForRecord(candidate, row));
      return candidate;
    }
  }
  return 0;
}

int WallPlacement::continueDescendants(DescendFrame& frame) {
  const bool allPeople = layout_.chartType == kAllPeople;
  const int record = frame.record;
  // Spouses, further marriages and siblings are of the record's own generation.
  nextGeneration_ = frame.generation;
  for (;;) {
    const WallLinks& links = family_[record];
    switch (frame.step) {
      case kFirstChild: {
        // Each case sets the following step before it can return, so the frame resumes there once
        // the placed relative's own family is finished.
        frame.step = kSpouse;
        const int firstChild = links.firstChild;
        // A family reached upwards from a child has that child on the chart already; the check on
        // all children keeps the first child from being placed over again.
        if (firstChild != 0 && !lastGeneration(frame.generation) && !anyChildOnChart(firstChild) &&
            !family_[firstChild].stopped) {
          setCell(firstChild, rowOf(record) + 1, columnOf(record));
          nextGeneration_ = frame.generation + 1;
          return firstChild;
        }
        break;
      }
      case kSpouse: {
        frame.step = kMarriages;
        const int spouse = links.spouse;
        if (spouse != 0 && !onChart(spouse)) {
          setCell(spouse, rowOf(record), columnOf(record) + 1);
          // Only All People goes on into the spouse's own family; on a Descendants chart the
          // spouse is placed and the walk stays with the record.
          if (allPeople && !family_[spouse].stopped) return spouse;
        }
        break;
      }
      case kMarriages:
        // On a Descendants chart the start's own further marriages and siblings are passed over,
        // since they are not its descendants.
        frame.step = (allPeople || record != family_.treeStart()) ? kMarriagesNext : kParents;
        frame.cursor = links.headRecord;
        // The marriage and sibling chains share cursor, steps and mark, so each walk must begin
        // with them cleared.
        frame.steps = frame.mark = 0;
        break;
      case kMarriagesNext:
        if (const int placed = placeNextOfChain(frame, &WallLinks::nextRecord)) return placed;
        frame.step = kSiblings;
        break;
      case kSiblings: {
        frame.step = kParents;
        const int parent = links.parent;
        if (parent == 0 || !(allPeople || record != family_.treeStart())) break;
        const int parentSpouse = otherParent(parent);
        frame.cursor = family_[parentSpouse != 0 ? parentSpouse : parent].firstChild;
        frame.steps = frame.mark = 0;
        frame.step = kSiblingsNext;
        break;
      }
      case kSiblingsNext:
        if (const int placed = placeNextOfChain(frame, &WallLinks::nextSibling)) return placed;
        frame.step = kParents;
        break;
      case kParents: {
        frame.step = kDone;
        const int parent = links.parent;
        if (!allPeople || parent == 0 || onChart(parent)) break;
        const int parentSpouse = family_[parent].spouse;
        // Parents are added only while neither is on the chart, and only from their leftmost
        // placed child, whose column the parent takes.
        if ((parentSpouse != 0 && onChart(parentSpouse)) || !isLeftmostChild(record) ||
            family_[parent].stopped)
          break;
        // The row is opened before rowForParents looks at the grid, and the record's position is
        // read afresh there. The parent's frame later puts the spouse one column to the right.
        insertRowBelow(rowOf(record), 1);
        const int row = rowForParents(record);
        setCell(parent, row, columnOf(record));
        return parent;
      }
      default: return 0;
    }
  }
}

void WallPlacement::raiseRecords() {
  const int spacing = layout_.spacing;
  const int lastRow = maxRow_;
  for (int row = 2; row <= lastRow; ++row) {
    // A move can free space for others, so the row is gone through again until a pass moves
    // nobody.
    bool moved = true;
    while (moved) {
      moved = false;
      for (int record : cells_.recordsInRow(row)) {
        if (rowOf(record) != row) continue;  // a spouse moved earlier in this pass
        // These become the columns just outside the couple: for a record in 5 with its spouse in 6
        // they end as 4 and 7, with the spouse in 4 as 3 and 6.
        int targetRow = 0, leftOfCouple = columnOf(record) - 1, rightOfCouple = columnOf(record) + 1;
        const int parent = family_[record].parent;
        if (parent != 0) targetRow = rowOf(parent) + 1;
        const int spouse = family_[record].spouse;
        if (spouse != 0) {
          if (columnOf(spouse) == leftOfCouple) {
            --leftOfCouple;
          } else {
            ++rightOfCouple;
          }
          const int spouseParent = family_[spouse].parent;
          // The couple must stand below both sets of parents, so the lower one decides: parents in
          // rows 2 and 4 give row 5.
          if (spouseParent != 0 && rowOf(spouseParent) + 1 > targetRow) targetRow = rowOf(spouseParent) + 1;
        }
        if (targetRow == 0) targetRow = cells_.rowBelowNeighbours(rowOf(record), leftOfCouple, rightOfCouple);
        if (rowOf(record) != targetRow) {
          const int rightmostChildColumn = rightmostOfChildren(record);
          // Children reaching past the couple's right side bring those columns into the search:
          // for a couple in 5 and 6 with children out to 9, columns 7 to 9.
          if (rightmostChildColumn >= rightOfCouple)
            targetRow = cells_.lowestInColumns(rowOf(record), rightOfCouple, rightmostChildColumn, targetRow);
        }
        if (targetRow == 0) continue;
        if (spacing == 2) {
          // With an empty column between people, the target steps down while anyone stands in or
          // directly beside the couple's columns. Reaching the record's own row means it stays
          // put.
          while (cells_.standsAt(targetRow, leftOfCouple, rightOfCouple)) {
            if (++targetRow == rowOf(record)) break;
          }
        }
        if (rowOf(record) == targetRow) continue;
        moved = true;
        moveRow(record, targetRow);
        // The spouse goes along, as a couple shares one row.
        if (spouse != 0) moveRow(spouse, targetRow);
      }
    }
  }
}

// --- Ancestors ---

void WallPlacement::placeAncestors(int record) {
  // Each frame: the record, and whether its father's line (1) or also its
  // mother's line (2) has been placed. A record met again on its own line of
  // ancestors (a damaged file's loop) is not followed a second time.
  struct Frame {
    int record;
    int step;
    int generation;  // above the tree's start
  };
  // Indexed by record number, with slot 0 unused. Marks cover only the line now being followed and
  // are cleared when a frame is popped, so an ancestor shared by two lines is followed on both.
  onAncestorPath_.assign(static_cast<std::size_t>(family_.personCount()) + 1, 0);
  auto onPath = [&](int ancestor) {
    return family_.inFile(ancestor) && onAncestorPath_[static_cast<std::size_t>(ancestor)] != 0;
  };
  auto markPath = [&](int ancestor, char on) {
    if (family_.inFile(ancestor)) onAncestorPath_[static_cast<std::size_t>(ancestor)] = on;
  };
  std::vector<Frame> stack{{record, 0, 0}};
  markPath(record, 1);
  while (!stack.empty()) {
    Frame& frame = stack.back();
    const int child = frame.record;
    const int parent = family_[child].parent;
    int next = 0;
    if (frame.step == 0) {
      frame.step = 1;
      // Going straight to step 2 leaves out the other parent as well, and the next turn pops the
      // frame.
      if (family_[child].stopped || lastGeneration(frame.generation) || parent == 0 || onPath(parent)) {
        frame.step = 2;
      } else {
        // Row 1 has no row above it for the parents, so one is opened. The child may move here and
        // in makeRoomAbove, hence its position is read anew for each call.
        if (rowOf(child) == 1) insertRowBelow(1, 1);
        makeRoomAbove(rowOf(child), columnOf(child));
        setCell(parent, rowOf(child) - 1, columnOf(child) - 1);
        next = parent;
      }
    } else if (frame.step == 1) {
      frame.step = 2;
      const int parentSpouse = otherParent(parent);
      if (parentSpouse != 0 && !onPath(parentSpouse)) {
        // This runs after the first parent's whole line is placed, so the child's present column
        // is used, not the one it had then.
        setCell(parentSpouse, rowOf(child) - 1, columnOf(child) + 1);
        next = parentSpouse;
      }
    } else {
      markPath(child, 0);
      stack.pop_back();
      continue;
    }
    if (next != 0) {
      markPath(next, 1);
      const int generation = frame.generation + 1;  // frame goes with the stack's growth
      stack.push_back({next, 0, generation});
    }
  }
}

void WallPlacement::makeRoomAbove(int childRow, int childColumn) {
  const int rightmost = cells_.rightmostInRow(childRow - 1);
  // With the row above filled to column 6 and spacing 2 the first free column is 8. A child in
  // column 5 is shifted by 8 - 5 + 1 = 4 to column 9, leaving 8 for the parent on its left.
  const int firstFreeColumn = rightmost != 0 ? rightmost + layout_.spacing : 1;
  if (childColumn - 1 > firstFreeColumn) return;
  std::vector<SidewaysMove> onScreen;
  raiseMaxCol(cells_.shiftRight(childRow, childColumn, firstFreeColumn - childColumn + 1, onScreen));
  for (const SidewaysMove& move : onScreen) {
    // The cells have moved by now, so the old column is known only from the move record.
    preview_.blank(rowOf(move.record), move.oldColumn);
    preview_.square(rowOf(move.record), columnOf(move.record));
  }
}

void WallPlacement::centerUnderParents() {
  const int spacing = layout_.spacing;
  // Working downwards settles the parents' columns before their children are centred under them.
  for (int row = 2; row <= maxRow_; ++row) {
    for (int child : cells_.recordsInRow(row)) {
      const int parent = family_[child].parent;
      if (parent == 0) continue;
      const int parentSpouse = otherParent(parent);
      // Whole-number division rounds the middle down: parents in 3 and 6 give 4. A child is only
      // ever moved right; one at or beyond the middle keeps its column.
      int target = parentSpouse != 0 ? (columnOf(parent) + columnOf(parentSpouse)) / 2 : columnOf(parent);
      if (target > columnOf(child)) {
        target = cells_.centerTarget(child, target, spacing);
      } else {
        target = columnOf(child);
      }
      moveCol(child, target);
    }
  }
}

}  // namespace grv
