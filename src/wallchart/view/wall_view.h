// The wall chart on the screen: the placed grid drawn as it prints, each
// cell 11 characters by 5 lines with the connector band below it, four
// grid rows of seven cells (and the start of an eighth) at a time. The
// cursor keys move the chosen cell, PgUp and PgDn a screen of rows,
// Home and End a screen of columns; "F" finds a person on the chart, Enter
// leaves for the chosen person's chart page, Esc goes back.
#pragma once

#include <functional>
#include <string>

#include "wallchart/printing/wall_chart_context.h"
#include "wallchart/printing/wall_print_cells.h"
#include "wallchart/view/wall_view_cells.h"

namespace grv {

class WallChartView {
 public:
  explicit WallChartView(const WallChartContext& context) : context_(context) {}

  // Opens the view over the whole screen at the chart's top left corner
  // and reads keys until Esc (0) or Enter on a person with a chart page
  // (that page); the window is closed again either way. When the lines
  // file cannot be read a message says so and 0 is returned.
  int showWallChart();

  // "F": a record of the person chosen in Find narrowed to the people on
  // the chart, 0 for none. The key is refused while it is not set.
  std::function<int()> findOnChart;

  // Where the screen stands: the grid cell at its top left, and the cell
  // chosen.
  struct Place {
    int topRow = 1, leftColumn = 1;
    int row = 1, column = 1;
    bool operator==(const Place&) const = default;
  };
  const Place& place() const { return place_; }

  // One key; false when it leaves the view (then page() tells where to).
  bool handle(const std::string& key);
  int page() const { return page_; }
  // Draws the screen for the place it stands at.
  void draw();

  static constexpr int kCellLinesShown = kCellLines + 1;  // the band below each row of cells
  static constexpr int kWholeColumns = WallViewCells::kColumns - 1;

 private:
  void moveBy(int rows, int columns);
  void moveTo(int gridRow, int column);
  void find();
  bool enter();
  CellLines cellLines(int gridRow, int column);
  void drawStatus();

  WallChartContext context_;
  WallViewCells cells_;
  Place place_;
  int page_ = 0;
};

}  // namespace grv
