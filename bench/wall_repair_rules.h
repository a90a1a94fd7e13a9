// Ways of giving every record on a shared cell one of its own, over plain
// arrays of rows and columns, for the benchmark to set beside the program's
// rule: the same columns opened with the lowest record staying instead of
// the highest, or the one whose spouse stands beside the cell; and a
// narrower way that opens columns only for a grid column whose shared
// cells find no free cells to their right.
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace grv::bench {

struct Grid {
  std::vector<int> R, C;  // per record, index 0 unused
  int maxCol = 0;
};

namespace detail {
// The shared cells of each column: (row, records ascending).
inline std::map<int, std::vector<std::pair<int, std::vector<int>>>> sharedCells(const Grid& g) {
  std::map<std::pair<int, int>, std::vector<int>> cells;
  for (std::size_t x = 1; x < g.R.size(); ++x)
    if (g.R[x] != 0) cells[{g.C[x], g.R[x]}].push_back(static_cast<int>(x));
  std::map<int, std::vector<std::pair<int, std::vector<int>>>> byColumn;
  for (auto& [cell, records] : cells)
    if (records.size() > 1) byColumn[cell.first].push_back({cell.second, records});
  return byColumn;
}
}  // namespace detail

// Which record of a shared cell (records ascending) keeps it.
enum class Keeper { highest, lowest, besideSpouse };

// Columns open as the program's rule opens them; on each shared cell the
// record kept is the highest, the lowest, or the one whose spouse stands
// in the cell to its left (else the highest); the others, lowest first,
// take the new columns.
inline Grid openColumns(Grid g, Keeper keeper, const std::vector<int>& spouse = {}) {
  const auto shared = detail::sharedCells(g);
  std::map<int, int> extra;
  for (const auto& [column, cells] : shared)
    for (const auto& [row, records] : cells)
      extra[column] = std::max(extra[column], static_cast<int>(records.size()) - 1);
  auto openedLeftOf = [&](int column) {
    int opened = 0;
    for (const auto& [c, m] : extra)
      if (c < column) opened += m;
    return opened;
  };
  Grid out = g;
  for (std::size_t x = 1; x < g.R.size(); ++x)
    if (g.R[x] != 0) out.C[x] = g.C[x] + openedLeftOf(g.C[x]);
  for (const auto& [column, cells] : shared)
    for (const auto& [row, records] : cells) {
      std::vector<int> moving(records);
      auto kept = moving.end() - 1;
      if (keeper == Keeper::lowest) kept = moving.begin();
      if (keeper == Keeper::besideSpouse)
        for (auto it = moving.begin(); it != moving.end(); ++it) {
          const int s = spouse[static_cast<std::size_t>(*it)];
          if (s > 0 && static_cast<std::size_t>(s) < g.R.size() && g.R[static_cast<std::size_t>(s)] == row &&
              g.C[static_cast<std::size_t>(s)] == column - 1) {
            kept = it;
            break;
          }
        }
      moving.erase(kept);
      for (std::size_t k = 0; k < moving.size(); ++k)
        out.C[static_cast<std::size_t>(moving[k])] += 1 + static_cast<int>(k);
    }
  for (const auto& [c, m] : extra) out.maxCol += m;
  return out;
}

// The highest record stays; the others take free cells right of theirs in
// the same row when a column's shared cells all find them, and that column
// opens no new ones; the other columns open theirs as the program's rule
// does.
inline Grid freeCellsFirst(Grid g) {
  const auto shared = detail::sharedCells(g);
  std::set<std::pair<int, int>> taken;
  for (std::size_t x = 1; x < g.R.size(); ++x)
    if (g.R[x] != 0) taken.insert({g.R[x], g.C[x]});
  std::map<int, int> extra;
  std::vector<std::pair<int, int>> movedInRow;  // record, new column (before any opening)
  for (const auto& [column, cells] : shared) {
    bool fits = true;
    std::set<std::pair<int, int>> claimed;
    for (const auto& [row, records] : cells)
      for (std::size_t k = 1; k < records.size() && fits; ++k) {
        const std::pair<int, int> cell{row, column + static_cast<int>(k)};
        fits = !taken.count(cell) && column + static_cast<int>(k) <= g.maxCol;
        claimed.insert(cell);
      }
    if (fits) {
      for (const auto& [row, records] : cells)
        for (std::size_t k = 0; k + 1 < records.size(); ++k)
          movedInRow.push_back({records[k], column + 1 + static_cast<int>(k)});
      taken.insert(claimed.begin(), claimed.end());
    } else {
      for (const auto& [row, records] : cells)
        extra[column] = std::max(extra[column], static_cast<int>(records.size()) - 1);
    }
  }
  Grid out = g;
  for (const auto& [record, column] : movedInRow) out.C[static_cast<std::size_t>(record)] = column;
  auto openedLeftOf = [&](int column) {
    int opened = 0;
    for (const auto& [c, m] : extra)
      if (c < column) opened += m;
    return opened;
  };
  Grid shifted = out;
  for (std::size_t x = 1; x < out.R.size(); ++x)
    if (out.R[x] != 0) shifted.C[x] = out.C[x] + openedLeftOf(out.C[x]);
  for (const auto& [column, cells] : shared) {
    if (!extra.count(column)) continue;
    for (const auto& [row, records] : cells)
      for (std::size_t k = 0; k + 1 < records.size(); ++k)
        shifted.C[static_cast<std::size_t>(records[k])] += 1 + static_cast<int>(k);
  }
  for (const auto& [c, m] : extra) shifted.maxCol += m;
  return shifted;
}

}  // namespace grv::bench
