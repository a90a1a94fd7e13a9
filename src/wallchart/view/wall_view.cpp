/*
 * Runs the wall chart as a loop of drawing the screen and handling one key. The keys change
 * place_, which holds both the chosen cell and the screen's top left cell, and draw() gathers the
 * records and connector bytes for that place into cells_. Looking up the chosen cell on Enter
 * relies on that last gathering, so a draw has to come between a move and the next key. Leaving
 * the view is signalled by handle() returning false, with the result in page_.
 */
#include "wallchart/view/wall_view.h"

#include <algorithm>

#include "host/cp437.h"
#include "host/keyboard.h"
#include "host/upper_case.h"
#include "screen/bar_line.h"
#include "screen/message_window.h"
#include "wallchart/printing/wall_person_facts.h"
#include "wallchart/printing/wall_print_run.h"
#include "wallchart/printing/wall_printed_size.h"

namespace grv {
namespace {

constexpr int kViewRows = WallViewCells::kRows;
constexpr int kViewColumns = WallChartView::kWholeColumns;

// A high below low counts as low: on a chart of 3 rows the last top row would be 3 - 4 + 1 = 0,
// and the result is 1.
int clamped(int value, int low, int high) { return std::max(low, std::min(value, std::max(low, high))); }

}  // namespace

int WallChartView::showWallChart() {
  const WallGrid& grid = context_.grid;
  const auto linesFile = context_.files.find(kLinesFileName);
  // Opened before the window, so a failure leaves only the message and no window to close.
  if (!linesFile || !cells_.open(*linesFile, grid.maxRow, grid.maxCol)) {
    showMessageWindow(context_.screen, context_.colors, kLinesFileUnreadableMessage);
    return 0;
  }
  // The object may be shown again, so the last visit's place and page are dropped.
  place_ = {};
  page_ = 0;
  context_.screen.openWindow(1, 1, 25, kScreenCols, 0, context_.colors.text(), 0);
  draw();
  while (handle(context_.screen.waitKey())) draw();
  context_.screen.closeWindow();
  return page_;
}

bool WallChartView::handle(const std::string& pressed) {
  std::string key = pressed;
  // Only one-character keys are folded, so "f" works as "F" while longer key strings stay intact
  // for the comparisons below.
  if (key.size() == 1) key[0] = upperCase(key[0]);
  using keys::extended;
  if (key == extended(keys::kScanUp)) {
    moveBy(-1, 0);
  } else if (key == extended(keys::kScanDown)) {
    moveBy(1, 0);
  } else if (key == extended(keys::kScanLeft)) {
    moveBy(0, -1);
  } else if (key == extended(keys::kScanRight)) {
    moveBy(0, 1);
  } else if (key == extended(keys::kScanPgUp)) {
    moveBy(-kViewRows, 0);
  } else if (key == extended(keys::kScanPgDn)) {
    moveBy(kViewRows, 0);
  } else if (key == extended(keys::kScanHome)) {
    moveBy(0, -kViewColumns);
  } else if (key == extended(keys::kScanEnd)) {
    moveBy(0, kViewColumns);
  } else if (key == "F" && findOnChart) {
    // Reached only when findOnChart is set; calling an empty std::function would throw. Without it
    // the key falls through to the beep.
    find();
  } else if (key == keys::kEnter) {
    return enter();
  } else if (key == keys::kEsc) {
    // Clears a page left by an earlier Enter, since showWallChart() returns page_ either way.
    page_ = 0;
    return false;
  } else {
    context_.screen.errorBeep();
  }
  return true;
}

// A step of one cell moves the screen only as far as the chosen cell
// needs; a step of a screen moves the screen with it.
void WallChartView::moveBy(int rows, int columns) {
  const WallGrid& grid = context_.grid;
  const bool wholeScreen = std::abs(rows) > 1 || std::abs(columns) > 1;
  Place next = place_;
  next.row = clamped(place_.row + rows, 1, grid.maxRow);
  next.column = clamped(place_.column + columns, 1, grid.maxCol);
  if (wholeScreen) {
    // On a chart of 10 rows, PgDn from row 2 with top row 1 gives row 6 and top row 5, so the
    // chosen cell keeps its place on the screen. The next PgDn gives row 10, but the top row stops
    // at 7.
    next.topRow = clamped(place_.topRow + rows, 1, grid.maxRow - kViewRows + 1);
    next.leftColumn = clamped(place_.leftColumn + columns, 1, grid.maxCol - kViewColumns + 1);
  }
  // Pulls the screen along just enough to hold the chosen cell: stepping from row 4 to 5 with top
  // row 1 gives a top row of 2. The column limit uses the seven whole columns, so the chosen cell
  // is never the cut eighth one.
  next.topRow = clamped(next.topRow, next.row - kViewRows + 1, next.row);
  next.leftColumn = clamped(next.leftColumn, next.column - kViewColumns + 1, next.column);
  if (next == place_) {
    context_.screen.errorBeep();  // at the chart's edge
    return;
  }
  place_ = next;
}

// The person's cell chosen, the screen round it: one row above it and
// three columns to its left where the chart's edges allow.
void WallChartView::moveTo(int gridRow, int column) {
  const WallGrid& grid = context_.grid;
  place_.row = clamped(gridRow, 1, grid.maxRow);
  place_.column = clamped(column, 1, grid.maxCol);
  // Row 30, column 40 on a large chart puts the top left at row 29, column 37. If the chart ends
  // at row 31 the top row becomes 28, which still shows row 30.
  place_.topRow = clamped(place_.row - 1, 1, grid.maxRow - kViewRows + 1);
  place_.leftColumn = clamped(place_.column - kViewColumns / 2, 1, grid.maxCol - kViewColumns + 1);
}

void WallChartView::find() {
  const int record = findOnChart();
  // Record 0 or a record without a cell leaves the place as it was.
  if (record == 0 || context_.persons.wallRow(record) == 0) return;
  moveTo(context_.persons.wallRow(record), context_.persons.wallCol(record));
}

// The page of the chosen cell's couple, else the page the person stands on
// as a child.
bool WallChartView::enter() {
  const int record = cells_.recordAt(place_.row, place_.column);
  int page = context_.persons.pageOfPerson(record);
  // An empty cell has record 0 and gets no parent lookup.
  if (record != 0 && page == 0) {
    Person person;
    context_.persons.fetchPerson(record, person);
    page = context_.persons.pageOfPerson(person.parent);
  }
  // Without a valid page the view stays open, and page_ is left unchanged.
  if (page < 1 || page > context_.persons.lastPage()) {
    context_.screen.errorBeep();
    return true;
  }
  page_ = page;
  return false;
}

CellLines WallChartView::cellLines(int gridRow, int column) {
  const WallGrid& grid = context_.grid;
  const PrinterSettings& s = context_.settings;
  // A chart smaller than the screen, or its right edge, leaves cells outside the grid; these are
  // plain blanks, without the blank-cell dots setting being consulted.
  if (gridRow > grid.maxRow || column > grid.maxCol) {
    const std::string blank(kCellWidth, ' ');
    return {blank, blank, blank, blank, blank};
  }
  if (const int record = cells_.recordAt(gridRow, column); record != 0)
    return personCell(
        personCellFacts(context_.persons, context_.names, grid.chartType, s.wallCrossRef, record),
        s.wallDates, s.wallOtherMarriageRef);
  // An empty cell continues the connector coming down from the row above, which is why the
  // gathered window includes that row. Grid row 1 has none above and passes a blank.
  return emptyCell(gridRow > 1 ? cells_.bandAt(gridRow - 1, column) : ' ', s.wallBlankDot);
}

void WallChartView::draw() {
  const WallGrid& grid = context_.grid;
  // Must come first: cellLines() and bandAt() below answer from this gathering.
  cells_.gather(context_.persons, place_.topRow, place_.leftColumn);
  const int text = attribute(context_.colors.text());
  std::array<CellLines, WallViewCells::kColumns> row;
  std::string line;
  for (int k = 0; k < kViewRows; ++k) {
    const int gridRow = place_.topRow + k;
    for (int j = 0; j < WallViewCells::kColumns; ++j)
      row[static_cast<std::size_t>(j)] = cellLines(gridRow, place_.leftColumn + j);
    for (int i = 0; i < kCellLinesShown; ++i) {
      line.clear();
      for (int j = 0; j < WallViewCells::kColumns; ++j) {
        const int column = place_.leftColumn + j;
        if (i < kCellLines) {
          line += row[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
        } else if (gridRow <= grid.maxRow && column <= grid.maxCol) {
          line += connectorPiece(cells_.bandAt(gridRow, column));
        } else {
          line += std::string(kCellWidth, ' ');
        }
      }
      // Eight cells of 11 characters make 88, cut here to the screen's width, so only the start of
      // the eighth shows.
      line.resize(kScreenCols, ' ');
      context_.screen.writeDirect(line, k * kCellLinesShown + i + 1, 1, text);
    }
  }
  // The chosen cell in the bar colours.
  const CellLines chosen = cellLines(place_.row, place_.column);
  const int top = (place_.row - place_.topRow) * kCellLinesShown + 1;
  const int left = (place_.column - place_.leftColumn) * kCellWidth + 1;
  for (int i = 0; i < kCellLines; ++i)
    context_.screen.writeDirect(chosen[static_cast<std::size_t>(i)], top + i, left,
                                attribute(context_.colors.bar()));
  drawStatus();
}

// Row 25: the grid row and column of the top left cell, and the keys.
void WallChartView::drawStatus() {
  // Fixed field widths keep the key hints from shifting while the numbers fit 4 and 5 digits.
  const std::string at =
      " Row " + usingFormat(place_.topRow, 4) + "  Column " + usingFormat(place_.leftColumn, 5);
  const std::string arrows = cp437("↑↓←→ PgUp PgDn Home End");
  // clang-format off
  writeCommandLine(context_.screen, context_.colors, 1,
                   {{at}, {"  "}, {arrows, true}, {"  "}, {"F", true}, {"ind  "}, {"Enter", true}, {" Page  "},
                    {"Esc", true}, {" Back"}});
  // clang-format on
}

}  // namespace grv
