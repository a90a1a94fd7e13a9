#include "wallchart/placement/wall_lines.h"

#include <algorithm>
#include <vector>

#include "host/cp437.h"

namespace grv {

namespace {
const char kVertical = cp437("│")[0];
const char kTee = cp437("┬")[0];
const char kCornerRight = cp437("┐")[0];
const char kBranch = cp437("├")[0];
const char kHorizontal = cp437("─")[0];
const char kBracketLeft = cp437("└")[0];
const char kBracketRight = cp437("┘")[0];
}  // namespace

WallLines::WallLines(int maxRow, int maxCol)
    : maxRow_(std::max(maxRow, 0)), maxCol_(std::max(maxCol, 0)),
      bytes_(static_cast<std::size_t>(maxRow_) * static_cast<std::size_t>(maxCol_), ' ') {}

char WallLines::at(int row, int column) const {
  return inGrid(row, column) ? bytes_[offset(row, column)] : ' ';
}

void WallLines::write(int row, int column, char connector) {
  if (inGrid(row, column)) bytes_[offset(row, column)] = connector;
}

void WallLines::writeRun(int row, int column, std::string_view run) {
  if (!inGrid(row, column)) return;
  const std::size_t from = offset(row, column);
  const std::size_t count = std::min(run.size(), bytes_.size() - from);
  bytes_.replace(from, count, run.substr(0, count));
}

void drawDescendantLines(const WallFamily& family, const WallCells& cells, WallLines& lines) {
  auto rowOf = [&](int record) { return cells.row(record); };
  auto columnOf = [&](int record) { return cells.col(record); };
  std::vector<int> children;
  // In a sound file every record is the child of one couple at most. A
  // damaged one may list the same records under many couples (a chain in a
  // ring through the whole file): each is joined to the first couple that
  // lists it, and a later chain that reaches it ends there.
  std::vector<bool> listed(static_cast<std::size_t>(family.personCount()) + 1, false);
  auto listedBefore = [&](int child) {
    if (!family.inFile(child)) return false;
    const bool before = listed[static_cast<std::size_t>(child)];
    listed[static_cast<std::size_t>(child)] = true;
    return before;
  };
  for (int record = 1; record <= family.personCount(); ++record) {
    const int spouse = family[record].spouse;
    if (rowOf(record) == 0 || spouse == 0 || !(columnOf(record) < columnOf(spouse))) continue;
    const int first = family[record].sex == 'F' ? family[record].firstChild : family[spouse].firstChild;

    // The children on the chart, each followed by its further marriages.
    children.clear();
    family.forChildren(first, [&](int child) {
      if (listedBefore(child)) return false;
      if (columnOf(child) != 0) children.push_back(child);
      family.forRecordsOfIndividual(family[child].headRecord, [&](int childRecord) {
        if (childRecord == child) return true;
        if (listedBefore(childRecord)) return false;
        if (columnOf(childRecord) != 0) children.push_back(childRecord);
        return true;
      });
      return true;
    });
    int rightmost = 0;
    for (int child : children) rightmost = std::max(rightmost, columnOf(child));

    for (int child : children) {
      if (columnOf(child) == columnOf(record)) {
        if (children.size() == 1) {
          lines.write(rowOf(record), columnOf(record), kVertical);
        } else {
          lines.write(rowOf(record), columnOf(record), kBranch);
          // A line of another family already crossing the bar stays.
          for (int k = columnOf(record) + 1; k <= rightmost; ++k)
            if (lines.at(rowOf(record), k) == ' ') lines.write(rowOf(record), k, kHorizontal);
        }
      } else {
        lines.write(rowOf(record), columnOf(child), columnOf(child) == rightmost ? kCornerRight : kTee);
      }
      for (int k = rowOf(record) + 1; k <= rowOf(child) - 1; ++k) lines.write(k, columnOf(child), kVertical);
    }
  }
}

void drawAncestorLines(const WallFamily& family, const WallCells& cells, WallLines& lines) {
  const int count = family.personCount();
  for (int record = 1; record <= count; ++record) {
    const int spouse = family[record].spouse;
    if (cells.row(record) == 0 || spouse == 0 || !(cells.col(record) < cells.col(spouse))) continue;
    std::string run(1, kBracketLeft);
    run.append(static_cast<std::size_t>(cells.col(spouse) - cells.col(record) - 1), kHorizontal);
    run += kBracketRight;
    lines.writeRun(cells.row(record), cells.col(record), run);
  }
  // Joins after brackets: each replaces the bracket byte above its child.
  for (int record = 1; record <= count; ++record) {
    const int parent = family[record].parent;
    if (cells.row(record) != 0 && parent != 0 && cells.row(parent) != 0)
      lines.write(cells.row(record) - 1, cells.col(record), kTee);
  }
}

}  // namespace grv
