#include "wallchart/placement/wall_generation.h"

#include <algorithm>
#include <new>

#include "host/whole_file.h"
#include "screen/message_window.h"
#include "wallchart/placement/wall_lines.h"
#include "wallchart/placement/wall_preview.h"
#include "wallchart/placement/wall_row_index.h"
#include "wallchart/wall_names.h"

namespace grv {

namespace {
constexpr int kStatusRow = 25;
constexpr int kPreviewRows = 24;
// A shared-cell message stands in a window over the preview's last rows.
constexpr int kMessageBottom = 24;
constexpr int kMessageTextColumn = 3;

std::string plural(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}
}  // namespace

std::string sharedCellMessage(std::string_view moved, std::string_view stays, int column) {
  return std::string(moved) + " and " + std::string(stays) + " share a cell; moved to column " +
         std::to_string(column);
}

std::string movedCountMessage(std::size_t moved, int columnsOpened, int maxCol) {
  const bool one = moved == 1;
  return plural(moved, "person", "people") + " shared a cell with someone else and " +
         (one ? "was given a cell of their own" : "were given cells of their own") + " in " +
         plural(static_cast<std::size_t>(columnsOpened), "new column", "new columns") +
         ". The chart is now " + plural(static_cast<std::size_t>(maxCol), "column", "columns") + " wide.";
}

WallGeneration::WallGeneration(Screen& screen, PersonStore& persons, const NameFile& names,
                               const PrinterSettings& settings, const ColorSettings& colors,
                               const DosFiles& files, WallGrid& grid, Clock& clock)
    : screen_(screen), persons_(persons), names_(names), settings_(settings), colors_(colors), files_(files),
      grid_(grid), clock_(clock) {}

bool WallGeneration::generateWallChart() {
  return generateWallChart(
      [](const WallFamily& family) { return std::make_unique<IndexedWallCells>(family); });
}

WallLayout WallGeneration::layout() const {
  // Spacing is 1 or 2; a settings file holding any other value shows " No"
  // on the layout screen, and the chart is laid out as it says.
  const int spacing = settings_.wallSpacing == 2 ? 2 : 1;
  return WallLayout{grid_.chartType, spacing, settings_.wallOptimization, grid_.generationLimit};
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
  WallPlacement placement(family, *cells, preview, layout());
  placement.placeTree();
  const CollisionRepair repair = repairCollisions(*cells, family.personCount());
  if (!repair.moves.empty()) {
    preview.showMaxCol(placement.maxCol() + repair.columnsOpened);
    redrawPreview(*cells, family.personCount());
  }
  reportMoves(repair.moves);

  grid_.maxRow = cells->lowestRow();
  grid_.maxCol = placement.maxCol() + repair.columnsOpened;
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
  if (!written) return false;
  screen_.errorBeep();
  if (!repair.moves.empty())
    showMessageWindow(screen_, colors_,
                      movedCountMessage(repair.moves.size(), repair.columnsOpened, grid_.maxCol));
  return true;
}

// The top left corner of the repaired grid, drawn afresh.
void WallGeneration::redrawPreview(const WallCells& cells, int personCount) {
  std::vector<std::string> rows(kPreviewRows, std::string(kScreenCols, ' '));
  for (int record = 1; record <= personCount; ++record) {
    const int row = cells.row(record), column = cells.col(record);
    if (row >= 1 && row <= kPreviewRows && column >= 1 && column <= kScreenCols)
      rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = static_cast<char>(254);
  }
  const int text = attribute(colors_.text());
  for (int row = 1; row <= kPreviewRows; ++row)
    screen_.writeDirect(rows[static_cast<std::size_t>(row - 1)], row, 1, text);
}

std::string WallGeneration::nameOf(int record) {
  Person person;
  persons_.fetchPerson(record, person);
  return wallChartNameAndYear(person, record, names_);
}

void WallGeneration::reportMoves(const std::vector<SharedCellMove>& moves) {
  if (grid_.collisionsSkipped) return;
  const int bar = attribute(colors_.bar());
  for (std::size_t k = 0; k < moves.size(); ++k) {
    const SharedCellMove& move = moves[k];
    const std::vector<std::string> lines =
        messageLines(sharedCellMessage(nameOf(move.moved), nameOf(move.stays), move.column));
    const int top = kMessageBottom - static_cast<int>(lines.size()) - 1;
    screen_.openWindow(top, 1, kMessageBottom, kScreenCols, 1, colors_.bar(), 0);
    for (std::size_t i = 0; i < lines.size(); ++i)
      screen_.writeDirect(lines[i], top + 1 + static_cast<int>(i), kMessageTextColumn, bar);
    // The keys cover the placement's figures while a message waits; the
    // row is given to the lines file's notice next.
    movesKeys(k + 1, moves.size());
    screen_.errorBeep();
    // Esc skips the remaining messages of this generation, "A" every one
    // until the wall chart is left.
    const std::string key = screen_.waitKey();
    screen_.closeWindow();
    if (key == "A" || key == "a") grid_.collisionsSkipped = true;
    if (key == keys::kEsc || grid_.collisionsSkipped) return;
  }
}

// The keys from column 2 on, the hot ones in the key colour, and which
// message of how many this is at the right.
void WallGeneration::movesKeys(std::size_t number, std::size_t count) {
  const int bar = attribute(colors_.bar());
  const int key = attribute(colors_.key());
  std::string line = " " + std::string(kSharedCellKeys);
  // At most "32767 of 32767 ": record numbers are 16-bit.
  const std::string which = std::to_string(number) + " of " + std::to_string(count) + " ";
  line.resize(static_cast<std::size_t>(kScreenCols) - which.size(), ' ');
  line += which;
  screen_.writeDirect(line, kStatusRow, 1, bar);
  for (std::string_view hot : {"Esc", "A:"}) {
    const auto at = line.find(hot);
    if (at == std::string::npos) continue;
    screen_.writeDirect(hot.substr(0, hot == "A:" ? 1 : hot.size()), kStatusRow, static_cast<int>(at) + 1,
                        key);
  }
}

WallHeadcount WallGeneration::headcount() {
  const WallFamily family(persons_);
  IndexedWallCells cells(family);
  WallPreview unseen;
  WallPlacement placement(family, cells, unseen, layout());
  placement.placeTree();

  // Each individual once, by its first record; a record without a name (a
  // placeholder partner, a deleted individual) is nobody.
  WallHeadcount count;
  const auto size = static_cast<std::size_t>(family.personCount()) + 1;
  std::vector<bool> inFile(size, false), onChart(size, false);
  Person person;
  for (int record = 1; record <= family.personCount(); ++record) {
    persons_.fetchPerson(record, person);
    if (wallChartName(person, names_).empty()) continue;
    const auto head = static_cast<std::size_t>(family.inFile(person.headRecord) ? person.headRecord : record);
    if (!inFile[head]) inFile[head] = true, ++count.inFile;
    if (cells.row(record) != 0 && !onChart[head]) onChart[head] = true, ++count.onChart;
  }
  return count;
}

bool WallGeneration::writeLinesFile(const std::string& bytes) {
  // Written beside the old file and renamed over it, so a failed write
  // never leaves half a file for the printing to read.
  auto target = files_.pathForCreate(kLinesFileName);
  return target && replaceFileWhole(*target, bytes);
}

}  // namespace grv
