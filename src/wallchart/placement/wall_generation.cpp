#include "wallchart/placement/wall_generation.h"

#include <algorithm>
#include <new>

#include "host/whole_file.h"
#include "screen/message_window.h"
#include "wallchart/placement/wall_lines.h"
#include "wallchart/placement/wall_placement.h"
#include "wallchart/placement/wall_preview.h"
#include "wallchart/placement/wall_row_index.h"

namespace grv {

namespace {
constexpr int kStatusRow = 25;
constexpr int kCollisionColumn = 50;
constexpr int kCollisionBlanks = 30;

std::string basicNumber(int number) { return " " + std::to_string(number) + " "; }
}  // namespace

std::string collisionMessage(int first, int second) {
  return "Collision between " + basicNumber(first) + " and " + basicNumber(second);
}

WallGeneration::WallGeneration(Screen& screen, PersonStore& persons, const PrinterSettings& settings,
                               const ColorSettings& colors, const DosFiles& files, WallGrid& grid,
                               Clock& clock)
    : screen_(screen), persons_(persons), settings_(settings), colors_(colors), files_(files), grid_(grid),
      clock_(clock) {}

bool WallGeneration::generateWallChart() {
  return generateWallChart(
      [](const WallFamily& family) { return std::make_unique<IndexedWallCells>(family); });
}

void WallGeneration::statusLine(std::string_view text, int column) {
  const int bar = attribute(colors_.bar());
  screen_.writeDirect(std::string(kScreenCols, ' '), kStatusRow, 1, bar);
  screen_.writeDirect(text, kStatusRow, column, bar);
}

bool WallGeneration::generateWallChart(const CellsMaker& makeCells) {
  screen_.closeWindow();
  statusLine(" Maximum row = " + fourColumns(1) + "    Maximum column = " + fourColumns(1), 1);

  const WallFamily family(persons_);
  std::unique_ptr<WallCells> cells = makeCells(family);
  WallPreview preview(screen_, colors_, clock_);
  // Spacing is 1 or 2; a settings file holding any other value shows " No"
  // on the layout screen, and the chart is laid out as it says.
  const int spacing = settings_.wallSpacing == 2 ? 2 : 1;
  WallPlacement placement(
      family, *cells, preview,
      WallLayout{grid_.chartType, spacing, settings_.wallOptimization, grid_.generationLimit});
  placement.placeTree();
  reportCollisions(*cells);

  grid_.maxRow = cells->lowestRow();
  grid_.maxCol = placement.maxCol();
  for (int record = 1; record <= family.personCount(); ++record) {
    persons_.wallRow(record) = cells->row(record);
    persons_.wallCol(record) = cells->col(record);
  }

  statusLine("Drawing lines on chart, please wait.....", 2);
  clock_.wait(0);  // shows the line while the file is written
  bool written = false;
  try {
    WallLines lines(grid_.maxRow, grid_.maxCol);
    if (grid_.chartType == kAncestors) {
      drawAncestorLines(family, *cells, lines);
    } else {
      drawDescendantLines(family, *cells, lines);
    }
    written = writeLinesFile(lines.bytes());
  } catch (const std::bad_alloc&) {
    written = false;  // a grid too large to hold in memory
  }
  if (!written) showMessageWindow(screen_, colors_, kLinesFileFailure);
  statusLine("", 1);
  if (written) screen_.errorBeep();
  return written;
}

void WallGeneration::reportCollisions(const WallCells& cells) {
  if (grid_.collisionsSkipped) return;
  const int bar = attribute(colors_.bar());
  // The keys cover the placement's figures while a message waits; the
  // row is given to the lines file's notice next.
  cells.collisions([&](int first, int second) {
    const std::string message = collisionMessage(first, second);
    const int length = static_cast<int>(message.size());
    // Large record numbers: the message ends at the last column, so both
    // numbers stay readable.
    const int column = std::min(kCollisionColumn, kScreenCols + 1 - length);
    collisionKeys(column);
    if (column == kCollisionColumn) {
      screen_.writeDirect(std::string(kCollisionBlanks, ' '), kStatusRow, kCollisionColumn, bar);
    }
    screen_.writeDirect(message, kStatusRow, column, bar);
    screen_.errorBeep();
    // Esc skips the remaining messages of this generation, "A" every one
    // until the wall chart is left.
    std::string key = screen_.waitKey();
    if (key == "A" || key == "a") grid_.collisionsSkipped = true;
    return key != keys::kEsc && !grid_.collisionsSkipped;
  });
}

// The keys from column 2 on, cut and padded to leave one blank before the
// message at endColumn.
void WallGeneration::collisionKeys(int endColumn) {
  const int bar = attribute(colors_.bar());
  const int key = attribute(colors_.key());
  std::string line = " " + std::string(kCollisionKeys);
  line.resize(static_cast<std::size_t>(std::max(endColumn - 1, 0)), ' ');
  screen_.writeDirect(line, kStatusRow, 1, bar);
  for (std::string_view hot : {"Esc", "A:"}) {
    const auto at = line.find(hot);
    if (at == std::string::npos) continue;
    screen_.writeDirect(hot.substr(0, hot == "A:" ? 1 : hot.size()), kStatusRow, static_cast<int>(at) + 1,
                        key);
  }
}

bool WallGeneration::writeLinesFile(const std::string& bytes) {
  // Written beside the old file and renamed over it, so a failed write
  // never leaves half a file for the printing to read.
  auto target = files_.pathForCreate(kLinesFileName);
  return target && replaceFileWhole(*target, bytes);
}

}  // namespace grv
