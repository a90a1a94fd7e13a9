// Records sharing a cell given cells of their own, written a second time
// as the rule reads, column by column over plain arrays; and the lines
// file drawn again from the final places, plainly. The reference the
// program's repair and lines are checked against when a chart has shared
// cells.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "host/cp437.h"
#include "wallchart/placement/wall_family.h"

namespace grv::test {

struct PlainRepair {
  std::vector<int> R, C;  // per record (index 0 unused), 0 when not on the chart
  int maxRow = 0, maxCol = 0;
  int opened = 0;

  // For every grid column c: m is the largest number of extra records on
  // one of its cells; m columns open right of c; every record further
  // right moves right by the columns opened left of it; on each shared
  // cell of c the highest record stays and the others, lowest first, take
  // c + 1 ... c + k - 1 of the same row.
  void repair() {
    const int n = static_cast<int>(R.size()) - 1;
    const int widest = maxCol;
    std::vector<int> openedLeft(static_cast<std::size_t>(widest) + 2, 0), newC = C;
    for (int c = 1; c <= widest; ++c) {
      // The records of column c, row by row.
      std::vector<std::vector<int>> rows(static_cast<std::size_t>(maxRow) + 1);
      for (int a = 1; a <= n; ++a)
        if (R[at(a)] >= 1 && R[at(a)] <= maxRow && C[at(a)] == c) rows[at(R[at(a)])].push_back(a);
      int m = 0;
      for (const std::vector<int>& cell : rows) m = std::max(m, static_cast<int>(cell.size()) - 1);
      openedLeft[at(c + 1)] = openedLeft[at(c)] + m;
      // Lowest first: the k-th of a cell's k + 1 or more records (from 0)
      // goes k + 1 columns right of the cell; the last stays.
      for (const std::vector<int>& cell : rows)
        for (std::size_t k = 0; k + 1 < cell.size(); ++k) newC[at(cell[k])] += 1 + static_cast<int>(k);
    }
    for (int a = 1; a <= n; ++a)
      if (R[at(a)] != 0) newC[at(a)] += openedLeft[at(std::clamp(C[at(a)], 1, widest + 1))];
    C = newC;
    opened = openedLeft[at(widest + 1)];
    maxCol += opened;
  }

  // The lines file over the final places, as the lines writers read.
  std::string lines(const WallFamily& F, int chartType) const {
    std::string file(static_cast<std::size_t>(maxRow) * static_cast<std::size_t>(maxCol), ' ');
    auto cell = [&](int r, int c) -> char& {
      return file[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(maxCol) +
                  static_cast<std::size_t>(c - 1)];
    };
    const int n = static_cast<int>(R.size()) - 1;
    auto Rx = [&](int x) { return F.inFile(x) ? R[at(x)] : 0; };
    auto Cx = [&](int x) { return F.inFile(x) ? C[at(x)] : 0; };
    if (chartType == 2) {
      for (int b = 1; b <= n; ++b) {
        const int s = F[b].spouse;
        if (Rx(b) == 0 || s == 0 || !(Cx(b) < Cx(s))) continue;
        cell(Rx(b), Cx(b)) = cp437("└")[0];
        for (int k = Cx(b) + 1; k < Cx(s); ++k) cell(Rx(b), k) = cp437("─")[0];
        cell(Rx(b), Cx(s)) = cp437("┘")[0];
      }
      for (int b = 1; b <= n; ++b)
        if (Rx(b) != 0 && F[b].parent != 0 && Rx(F[b].parent) != 0) cell(Rx(b) - 1, Cx(b)) = cp437("┬")[0];
      return file;
    }
    for (int a = 1; a <= n; ++a) {
      const int s = F[a].spouse;
      if (Rx(a) == 0 || s == 0 || !(Cx(a) < Cx(s))) continue;
      const int first = F[a].sex == 'F' ? F[a].firstChild : F[s].firstChild;
      std::vector<int> list;
      for (int y = first; y != 0; y = F[y].nextSibling) {
        if (Cx(y) != 0) list.push_back(y);
        for (int z = F[y].headRecord; z != 0; z = F[z].nextRecord)
          if (z != y && Cx(z) != 0) list.push_back(z);
      }
      int w = 0;
      for (int e : list) w = std::max(w, Cx(e));
      for (int e : list) {
        if (Cx(e) == Cx(a)) {
          if (list.size() == 1) {
            cell(Rx(a), Cx(a)) = cp437("│")[0];
          } else {
            cell(Rx(a), Cx(a)) = cp437("├")[0];
            for (int k = Cx(a) + 1; k <= w; ++k)
              if (cell(Rx(a), k) == ' ') cell(Rx(a), k) = cp437("─")[0];
          }
        } else {
          cell(Rx(a), Cx(e)) = Cx(e) == w ? cp437("┐")[0] : cp437("┬")[0];
        }
        for (int k = Rx(a) + 1; k <= Rx(e) - 1; ++k) cell(k, Cx(e)) = cp437("│")[0];
      }
    }
    return file;
  }

  static std::size_t at(int x) { return static_cast<std::size_t>(x); }
};

}  // namespace grv::test
