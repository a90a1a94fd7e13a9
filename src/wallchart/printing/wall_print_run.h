// Printing the wall grid: the chart cut into vertical strips exactly
// wallCharsPerLine characters wide, each strip printed from the top of the
// chart to the bottom over as many pages as it needs, with the progress
// window on the screen.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wallchart/printing/wall_cell_index.h"
#include "wallchart/printing/wall_chart_context.h"
#include "wallchart/printing/wall_poster.h"
#include "wallchart/printing/wall_print_cells.h"
#include "wallchart/printing/wall_printed_size.h"
#include "wallchart/printing/wall_stamps.h"

namespace grv {

// The chart columns of one strip: from character startChar of firstCol to
// character lastChars of lastCol (characters counted 1 to 11).
struct StripColumns {
  int firstCol = 0, startChar = 1;
  int lastCol = 0, lastChars = 11;
};

// Strip 1's columns (previous is null) or the strip after previous.
StripColumns stripColumns(const StripColumns* previous, int charsPerLine, int maxCol);

// The message shown when the lines file of the last generation is gone.
inline constexpr std::string_view kLinesFileUnreadableMessage =
    "The lines file GRVLINES.TXT could not be read. Choose New Layout to generate the wall chart again.";

class WallPrintRun {
 public:
  WallPrintRun(const WallChartContext& context, const WallStamps& stamps);

  // The whole print run. False when the lines file could not be read; then
  // nothing is printed.
  bool printWallChart();
  // The same run in one piece: one strip as wide as the whole chart, one
  // page as long as the chart (on a PostScript printer a page of the
  // chart's own size, letter again afterwards). The settings stay as
  // they are.
  bool printWallPoster();

 private:
  bool print(const PrinterSettings& settings, const PosterPage* page = nullptr);
  bool readLinesFile();
  void openProgressWindow();
  void printStrip();
  void printHeader();
  void printGridRow(int gridRow);
  void printFooter();
  const CellLines& cellAt(int gridRow, int chartColumn, std::vector<CellLines>& made);
  const CellLines& emptyCellUnder(char bandAbove);
  const std::string& connectorUnder(char lineByte);
  PersonCellFacts personFacts(int record);
  char lineByte(int gridRow, int chartColumn) const;
  // Joins the pieces of chart columns firstCol..lastCol, cuts the line to
  // the strip and prints it with a line end.
  template <typename Piece>
  void printJoined(Piece&& pieceOf);
  void printCut(std::string_view line);
  void wallLineDone();
  void showProgress();

  WallChartContext context_;
  // The settings of this run: the session's, or the poster's page.
  PrinterSettings settings_;
  const WallStamps& stamps_;
  std::vector<char> lines_;
  std::string line_;
  // Empty cells and connector pieces depend on one byte of the lines file
  // alone; each is made once a run.
  std::array<std::optional<CellLines>, 256> emptyCells_;
  std::array<std::optional<std::string>, 256> connectors_;
  WallCellIndex cells_;
  WallPrintedSize size_;
  StripColumns strip_;
  std::int32_t page_ = 1;
  std::int32_t lineOnPage_ = 0;
  // The page and the tenths of the share last written on the progress row.
  struct ShownProgress {
    std::int32_t page = -1;
    long long tenths = -1;
    bool operator==(const ShownProgress&) const = default;
  };
  ShownProgress shown_;
};

}  // namespace grv
