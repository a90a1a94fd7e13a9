// The wall grid's searches as plain scans over every record in number
// order, step by step as the placement describes them: slow, and the
// reference the program's indexed cells are checked against.
#pragma once

#include <algorithm>
#include <vector>

#include "wallchart/placement/wall_cells.h"
#include "wallchart/placement/wall_family.h"

namespace grv::test {

// Keeps a row and a column for each person record in two arrays and answers the placement's
// questions by scanning records 1 to n_ in ascending order. A record not yet placed has row 0 and
// column 0. put() and the shifting calls change the arrays in place, and the const searches read
// them. row(), col() and put() check the record number with inFile(), while the private R() and
// C() index directly.
class LiteralWallCells : public WallCells {
 public:
  explicit LiteralWallCells(const WallFamily& family)
      : family_(family), n_(family.personCount()), r_(static_cast<std::size_t>(n_) + 1, 0),
        c_(static_cast<std::size_t>(n_) + 1, 0) {}

  int row(int x) const override { return family_.inFile(x) ? r_[idx(x)] : 0; }
  int col(int x) const override { return family_.inFile(x) ? c_[idx(x)] : 0; }
  void put(int x, int r, int c) override {
    if (!family_.inFile(x)) return;
    r_[idx(x)] = r;
    c_[idx(x)] = c;
  }

  int insertRowBelow(int r, int c) override {
    int lowest = 0;
    for (int a = 1; a <= n_; ++a)
      if (R(a) >= r && C(a) >= c) lowest = std::max(lowest, ++R(a));
    return lowest;
  }

  int rightmostInRow(int r) const override {
    int e = 0;
    for (int a = 1; a <= n_; ++a)
      if (R(a) == r && C(a) > e) e = C(a);
    return e;
  }

  int topRowRightOf(int r, int c) const override {
    int m = r;
    for (int a = 1; a <= n_; ++a)
      if (R(a) < m && C(a) > c) m = R(a);
    return m;
  }

  // The highest row is noted before its record moves: with rx 4 and records to the right in rows 2
  // and 3, these go to rows 3 and 4 and the result is {2, 4}.
  std::pair<int, int> lowerAboveRight(int rx, int cx) override {
    int r = rx - 1, lowest = 0;
    for (int a = 1; a <= n_; ++a) {
      if (R(a) > 0 && R(a) < rx && C(a) > cx) {
        if (R(a) < r) r = R(a);
        lowest = std::max(lowest, ++R(a));
      }
    }
    return {r, lowest};
  }

  int shiftRight(int r, int c, int delta, std::vector<SidewaysMove>& onScreen) override {
    int widest = 0;
    for (int a = 1; a <= n_; ++a) {
      if (C(a) >= c && R(a) >= r) {
        if (R(a) <= 24 && C(a) <= 80) onScreen.push_back({a, C(a)});
        C(a) += delta;
        widest = std::max(widest, C(a));
      }
    }
    return widest;
  }

  ColumnChoice chooseColumn(int b, int d, int f, int lastCol, int S) const override {
    ColumnChoice choice{f, ColumnChoice::kNoColumn, 0};
    int& L = choice.limit;
    std::vector<int> rowsNeeded(static_cast<std::size_t>(std::max(0, S + lastCol - f + 1)), 0);
    auto needed = [&](int k) -> int& { return rowsNeeded[static_cast<std::size_t>(k - f)]; };
    for (int k = f; k <= lastCol;) {
      int best = 0, bestCol = f;
      for (int a = 1; a <= n_; ++a) {
        // A record counts against column k when it stands right of k - S, so with S 2 a record in
        // column 4 still blocks column 5.
        if (!(R(a) > b && C(a) > k - S)) continue;
        const int q = family_[a].parent;
        int v = 0;
        bool computed = false;
        if (q != 0) {
          // The blocker is measured as standing one row below its parent, not by its own row: with
          // b 1, d 2 and the parent in row 2, v is 1 row to insert.
          if (row(q) + 1 <= d + b) v = d + b - row(q), computed = true;
        } else if (R(a) <= d + b) {
          v = d + b - R(a) + 1, computed = true;
        }
        if (!computed) continue;
        if (v > best) best = v, bestCol = C(a);
        if (C(a) + S > L) L = C(a) + S;
      }
      needed(k) = best;
      if (k < bestCol) {
        // The record that set best goes on blocking up to its own column, so the columns in
        // between share its value without a new scan.
        for (int j = k; j <= bestCol; ++j) needed(j) = best;
        k = bestCol + 1;
      } else {
        ++k;
      }
      // A computed v is at least 1, so 0 means that nothing blocks k, and the columns further
      // right are free as well.
      if (best == 0) break;
    }
    for (int k = f; k <= lastCol; ++k) {
      // Strictly fewer, so the leftmost column wins a tie.
      if (needed(k) < choice.fewestRows) {
        choice.fewestRows = needed(k);
        choice.column = k;
      }
    }
    return choice;
  }

  std::vector<int> recordsInRow(int r) const override {
    std::vector<int> in;
    for (int a = 1; a <= n_; ++a)
      if (R(a) == r) in.push_back(a);
    return in;
  }

  int rowBelowNeighbours(int rb, int lo, int hi) const override {
    int t = 0;
    for (int a = 1; a <= n_; ++a) {
      if (lo < C(a) && C(a) < hi) {
        if (R(a) < rb && R(a) + 1 > t) t = R(a) + 1;
      } else if (C(a) >= hi) {
        const int q = family_[a].parent;
        if (q != 0 && row(q) < rb && col(q) < hi && row(q) + 1 > t) t = row(q) + 1;
      }
    }
    return t;
  }

  int lowestInColumns(int rb, int hi, int w, int t) const override {
    for (int a = 1; a <= n_; ++a)
      if (hi <= C(a) && C(a) <= w && R(a) <= rb && R(a) > t) t = R(a);
    return t;
  }

  bool standsAt(int t, int lo, int hi) const override {
    for (int a = 1; a <= n_; ++a)
      if (R(a) == t && (C(a) == lo || C(a) == hi)) return true;
    return false;
  }

  // t can only shrink during the scan, so the order of the records does not matter: with S 2, t 6
  // and a neighbour in column 7, t becomes 5.
  int centerTarget(int b, int t, int S) const override {
    for (int a = 1; a <= n_; ++a)
      if (a != b && R(a) == R(b) && C(b) < C(a) && C(a) < t + S) t = C(a) - S;
    return t;
  }

  void collisions(const std::function<bool(int, int)>& report) const override {
    bool listening = true;
    for (int i = 1; i <= n_ - 1; ++i)
      for (int j = i + 1; j <= n_; ++j)
        if (listening && R(i) == R(j) && C(i) == C(j) && R(i) != 0) listening = report(i, j);
  }

  int lowestRow() const override {
    int m = 0;
    for (int a = 1; a <= n_; ++a) m = std::max(m, R(a));
    return m;
  }

 private:
  static std::size_t idx(int x) { return static_cast<std::size_t>(x); }
  int& R(int a) { return r_[idx(a)]; }
  int& C(int a) { return c_[idx(a)]; }
  int R(int a) const { return r_[idx(a)]; }
  int C(int a) const { return c_[idx(a)]; }

  // Held by reference, so the family must outlive the cells.
  const WallFamily& family_;
  int n_;
  std::vector<int> r_, c_;
};

}  // namespace grv::test
