// How clear a placed wall chart's lines are, counted from where its records
// stand as the lines writer joins them (a couple's children hang from a
// bar in the band below the couple's left record, a line down to each):
// lines crossing another couple's bar, lines passing behind a person's cell,
// children the bar cannot reach (left of the couple or not below it),
// couples not side by side (the joins printed in their cells then point at
// someone else), and records hidden under another on a shared cell.
#pragma once

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "wallchart/placement/wall_family.h"

namespace grv::bench {

struct Clarity {
  long crossings = 0, behindCells = 0, unreached = 0, spousesApart = 0, hidden = 0;
};

// R and C per record (index 0 unused), 0 for a record off the chart.
inline Clarity clarity(const WallFamily& family, const std::vector<int>& R, const std::vector<int>& C,
                       int chartType) {
  const int n = family.personCount();
  auto at = [](int x) { return static_cast<std::size_t>(x); };
  auto Rx = [&](int x) { return family.inFile(x) ? R[at(x)] : 0; };
  auto Cx = [&](int x) { return family.inFile(x) ? C[at(x)] : 0; };
  Clarity c;
  std::map<std::pair<int, int>, int> onCell;
  for (int x = 1; x <= n; ++x)
    if (Rx(x) != 0) ++onCell[{Rx(x), Cx(x)}];
  for (const auto& [cell, count] : onCell) c.hidden += count - 1;
  if (chartType == 2) return c;

  struct Bar {
    int row, from, to;  // the band row; the columns strictly between are crossed by the bar
  };
  struct Down {
    int column, fromRow, toRow;  // band rows fromRow..toRow
    int couple;
  };
  std::vector<Bar> bars;
  std::vector<Down> downs;
  for (int a = 1; a <= n; ++a) {
    const int s = family[a].spouse;
    if (Rx(a) == 0 || s == 0 || Rx(s) == 0) continue;
    if (a < s && (Rx(a) != Rx(s) || std::abs(Cx(a) - Cx(s)) != 1)) ++c.spousesApart;
    if (!(Cx(a) < Cx(s))) continue;
    const int first = family[a].sex == 'F' ? family[a].firstChild : family[s].firstChild;
    std::vector<int> list;
    family.forChildren(first, [&](int y) {
      if (Cx(y) != 0) list.push_back(y);
      family.forRecordsOfIndividual(family[y].headRecord, [&](int z) {
        if (z != y && Cx(z) != 0) list.push_back(z);
        return true;
      });
      return true;
    });
    int w = 0;
    for (int e : list) w = std::max(w, Cx(e));
    if (!list.empty()) bars.push_back({Rx(a), Cx(a), w});
    for (int e : list) {
      if (Cx(e) < Cx(a) || Rx(e) <= Rx(a)) ++c.unreached;
      if (Rx(e) - 1 >= Rx(a) + 1) downs.push_back({Cx(e), Rx(a) + 1, Rx(e) - 1, a});
      for (int r = Rx(a) + 1; r < Rx(e); ++r) c.behindCells += onCell.count({r, Cx(e)});
    }
  }
  for (const Down& d : downs)
    for (const Bar& b : bars)
      if (b.row >= d.fromRow && b.row <= d.toRow && d.column > b.from && d.column < b.to) ++c.crossings;
  return c;
}

}  // namespace grv::bench
