// One generation run of the wall chart: the tree placed on the grid with its
// preview on the cleared screen, every record sharing a cell given one of
// its own (each move told by name), and the lines file grvlines.txt written
// for the printing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "formats/name_file.h"
#include "formats/printer_settings.h"
#include "host/clock.h"
#include "host/dos_files.h"
#include "person/person_store.h"
#include "screen/colors.h"
#include "screen/screen.h"
#include "wallchart/placement/wall_cells.h"
#include "wallchart/placement/wall_collisions.h"
#include "wallchart/placement/wall_family.h"
#include "wallchart/placement/wall_placement.h"
#include "wallchart/wall_grid.h"

namespace grv {

class WallGeneration {
 public:
  // The clock paints the preview in the terminal while the grid grows.
  WallGeneration(Screen& screen, PersonStore& persons, const NameFile& names, const PrinterSettings& settings,
                 const ColorSettings& colors, const DosFiles& files, WallGrid& grid, Clock& clock);

  // One generation run: closes the layout window (the top window, opened by
  // the layout options), places the tree on the cleared full-screen window,
  // gives each record sharing a cell one of its own, writes grvlines.txt.
  // False when the lines file could not be written (after the framed
  // message), so nothing is printed from it.
  bool generateWallChart();

  // The same run over cells of the caller's making.
  using CellsMaker = std::function<std::unique_ptr<WallCells>(const WallFamily&)>;
  bool generateWallChart(const CellsMaker& makeCells);

  // How many people the layout options chosen now would put on the chart:
  // the same placement, unseen, and nothing kept.
  WallHeadcount headcount();

 private:
  WallLayout layout() const;
  void statusLine(std::string_view text, int column);
  void redrawPreview(const WallCells& cells, int personCount);
  void reportMoves(const std::vector<SharedCellMove>& moves);
  void movesKeys(std::size_t number, std::size_t count);
  std::string nameOf(int record);
  bool writeLinesFile(const std::string& bytes);

  Screen& screen_;
  PersonStore& persons_;
  const NameFile& names_;
  const PrinterSettings& settings_;
  const ColorSettings& colors_;
  const DosFiles& files_;
  WallGrid& grid_;
  Clock& clock_;
};

// The message for a record moved off a shared cell, the people named as
// the chart names them.
std::string sharedCellMessage(std::string_view moved, std::string_view stays, int column);
// What the window after the generation says when records were moved.
std::string movedCountMessage(std::size_t moved, int columnsOpened, int maxCol);

// The keys at a shared-cell message, on the status row.
inline constexpr std::string_view kSharedCellKeys = "Key: next  Esc: skip these  A: skip all";

// What the user is told when the lines file could not be written.
inline constexpr std::string_view kLinesFileFailure =
    "The file GRVLINES.TXT could not be written; the wall chart cannot be printed.";

}  // namespace grv
