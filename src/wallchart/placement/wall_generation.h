// One generation run of the wall chart: the tree placed on the grid with its
// preview on the cleared screen, the check for records sharing a cell, and
// the lines file grvlines.txt written for the printing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "formats/printer_settings.h"
#include "host/clock.h"
#include "host/dos_files.h"
#include "person/person_store.h"
#include "screen/colors.h"
#include "screen/screen.h"
#include "wallchart/placement/wall_cells.h"
#include "wallchart/placement/wall_family.h"
#include "wallchart/wall_grid.h"

namespace grv {

class WallGeneration {
 public:
  // The clock paints the preview in the terminal while the grid grows.
  WallGeneration(Screen& screen, PersonStore& persons, const PrinterSettings& settings,
                 const ColorSettings& colors, const DosFiles& files, WallGrid& grid, Clock& clock);

  // One generation run: closes the layout window (the top window, opened by
  // the layout options), places the tree on the cleared full-screen window,
  // checks collisions, writes grvlines.txt. False when the lines file could
  // not be written (after the framed message), so nothing is printed from it.
  bool generateWallChart();

  // The same run over cells of the caller's making.
  using CellsMaker = std::function<std::unique_ptr<WallCells>(const WallFamily&)>;
  bool generateWallChart(const CellsMaker& makeCells);

 private:
  void statusLine(std::string_view text, int column);
  void reportCollisions(const WallCells& cells);
  void collisionKeys(int endColumn);
  bool writeLinesFile(const std::string& bytes);

  Screen& screen_;
  PersonStore& persons_;
  const PrinterSettings& settings_;
  const ColorSettings& colors_;
  const DosFiles& files_;
  WallGrid& grid_;
  Clock& clock_;
};

// The collision message for two records, each number with a blank for its
// sign before and one blank after it.
std::string collisionMessage(int first, int second);

// The keys at a collision message, shown left of it.
inline constexpr std::string_view kCollisionKeys = "Key: next  Esc: skip these  A: skip all";

// What the user is told when the lines file could not be written.
inline constexpr std::string_view kLinesFileFailure =
    "The file GRVLINES.TXT could not be written; the wall chart cannot be printed.";

}  // namespace grv
