#include "wallchart/wall_lines.h"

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
    : maxRow_(std::max(maxRow, 0)),
      maxCol_(std::max(maxCol, 0)),
      bytes_(static_cast<std::size_t>(maxRow_) * static_cast<std::size_t>(maxCol_), ' ') {}

char WallLines::at(int r, int c) const { return inGrid(r, c) ? bytes_[offset(r, c)] : ' '; }

void WallLines::write(int r, int c, char connector) {
  if (inGrid(r, c)) bytes_[offset(r, c)] = connector;
}

void WallLines::writeRun(int r, int c, std::string_view run) {
  if (!inGrid(r, c)) return;
  const std::size_t from = offset(r, c);
  const std::size_t n = std::min(run.size(), bytes_.size() - from);
  bytes_.replace(from, n, run.substr(0, n));
}

void drawDescendantLines(const WallFamily& family, const WallCells& cells, WallLines& lines) {
  auto R = [&](int x) { return cells.row(x); };
  auto C = [&](int x) { return cells.col(x); };
  std::vector<int> children;
  // In a sound file every record is the child of one couple at most. A
  // damaged one may list the same records under many couples (a chain in a
  // ring through the whole file): each is joined to the first couple that
  // lists it, and a later chain that reaches it ends there.
  std::vector<bool> listed(static_cast<std::size_t>(family.personCount()) + 1, false);
  auto listedBefore = [&](int e) {
    if (!family.inFile(e)) return false;
    const bool before = listed[static_cast<std::size_t>(e)];
    listed[static_cast<std::size_t>(e)] = true;
    return before;
  };
  for (int a = 1; a <= family.personCount(); ++a) {
    const int s = family[a].spouse;
    if (R(a) == 0 || s == 0 || !(C(a) < C(s))) continue;
    const int first = family[a].sex == 'F' ? family[a].firstChild : family[s].firstChild;

    // The children on the chart, each followed by its further marriages.
    children.clear();
    family.forChildren(first, [&](int y) {
      if (listedBefore(y)) return false;
      if (C(y) != 0) children.push_back(y);
      family.forRecordsOfIndividual(family[y].headRecord, [&](int z) {
        if (z == y) return true;
        if (listedBefore(z)) return false;
        if (C(z) != 0) children.push_back(z);
        return true;
      });
      return true;
    });
    int w = 0;
    for (int e : children) w = std::max(w, C(e));

    for (int e : children) {
      if (C(e) == C(a)) {
        if (children.size() == 1) {
          lines.write(R(a), C(a), kVertical);
        } else {
          lines.write(R(a), C(a), kBranch);
          // A line of another family already crossing the bar stays.
          for (int k = C(a) + 1; k <= w; ++k)
            if (lines.at(R(a), k) == ' ') lines.write(R(a), k, kHorizontal);
        }
      } else {
        lines.write(R(a), C(e), C(e) == w ? kCornerRight : kTee);
      }
      for (int k = R(a) + 1; k <= R(e) - 1; ++k) lines.write(k, C(e), kVertical);
    }
  }
}

void drawAncestorLines(const WallFamily& family, const WallCells& cells, WallLines& lines) {
  const int n = family.personCount();
  for (int b = 1; b <= n; ++b) {
    const int s = family[b].spouse;
    if (cells.row(b) == 0 || s == 0 || !(cells.col(b) < cells.col(s))) continue;
    std::string run(1, kBracketLeft);
    run.append(static_cast<std::size_t>(cells.col(s) - cells.col(b) - 1), kHorizontal);
    run += kBracketRight;
    lines.writeRun(cells.row(b), cells.col(b), run);
  }
  // Joins after brackets: each replaces the bracket byte above its child.
  for (int b = 1; b <= n; ++b) {
    const int p = family[b].parent;
    if (cells.row(b) != 0 && p != 0 && cells.row(p) != 0) lines.write(cells.row(b) - 1, cells.col(b), kTee);
  }
}

}  // namespace grv
