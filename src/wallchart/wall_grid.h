// The wall grid's extent and chart type, kept for the whole run. Each
// record's cell (wallRow, wallCol) lives in the person store; the connector
// lines of the last generation are in the lines file grvlines.txt.
#pragma once

#include <string_view>

namespace grv {

// The lines file of the last generation, in the current directory.
inline constexpr std::string_view kLinesFileName = "grvlines.txt";

struct WallGrid {
  int chartType = 0;  // 0 All People, 1 Descendants, 2 Ancestors
  // Generations a Descendants or Ancestors chart shows, 0 for all. Like
  // the chart type it is kept while grv runs; prtopt.grv has no place for it.
  int generationLimit = 0;
  // "A" at a collision message: no more of them until the wall chart is
  // left, in this generation or a later one.
  bool collisionsSkipped = false;
  int maxRow = 0;  // the grid's extent after the last generation
  int maxCol = 0;
};

// How many people a layout puts on the chart, and how many the person file
// holds: individuals with a name, each counted once however many marriage
// records (and cells) they have.
struct WallHeadcount {
  int onChart = 0;
  int inFile = 0;
  bool operator==(const WallHeadcount&) const = default;
};

}  // namespace grv
