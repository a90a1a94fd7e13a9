#include "wallchart/printing/wall_print_run.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "host/cp437.h"
#include "screen/message_window.h"
#include "wallchart/printing/wall_person_facts.h"

namespace grv {
namespace {

constexpr int kLineEnd = -1;

}  // namespace

StripColumns stripColumns(const StripColumns* previous, int charsPerLine, int maxCol) {
  StripColumns s;
  if (previous == nullptr) {
    s.firstCol = 0;
    s.startChar = 1;
    s.lastCol = charsPerLine / kCellWidth;
    s.lastChars = charsPerLine - kCellWidth * s.lastCol;
    if (s.lastChars == 0) {
      s.lastCol -= 1;
      s.lastChars = kCellWidth;
    }
  } else {
    // A column cut at the previous strip's edge goes on in this one.
    s.firstCol = previous->lastCol;
    if (previous->lastChars == kCellWidth) {
      s.firstCol += 1;
      s.startChar = 1;
    } else {
      s.startChar = previous->lastChars + 1;
    }
    int q = (s.startChar + charsPerLine - 12) / kCellWidth;
    s.lastChars = charsPerLine - kCellWidth * q + s.startChar - 12;
    if (s.lastChars == 0) s.lastChars = kCellWidth;
    else q += 1;
    s.lastCol = s.firstCol + q;
  }
  if (s.lastCol > maxCol + 1) {
    s.lastCol = maxCol + 1;
    s.lastChars = kCellWidth;
  }
  return s;
}

WallPrintRun::WallPrintRun(const WallChartContext& context, const WallStamps& stamps)
    : context_(context), stamps_(stamps), cells_(context.persons) {}

bool WallPrintRun::readLinesFile() {
  const WallGrid& g = context_.grid;
  std::size_t cells = g.maxRow > 0 && g.maxCol > 0
                          ? static_cast<std::size_t>(g.maxRow) * static_cast<std::size_t>(g.maxCol)
                          : 0;
  auto path = context_.files.find(kLinesFileName);
  if (!path) return false;
  std::ifstream in(*path, std::ios::binary);
  if (!in.is_open()) return false;
  lines_.assign(cells, ' ');
  in.read(lines_.data(), static_cast<std::streamsize>(cells));
  return static_cast<std::size_t>(in.gcount()) == cells;
}

bool WallPrintRun::printWallChart() {
  context_.output.beginRun("wall-chart");
  return print(context_.settings);
}

bool WallPrintRun::printWallPoster() {
  PrinterSettings poster = context_.settings;
  const PosterShape shape = posterShape(context_.grid.maxRow, context_.grid.maxCol);
  poster.wallCharsPerLine = shape.chars;
  // A page longer than the chart: no page break inside it, one form feed
  // after its last line.
  poster.wallUsableLines = poster.wallTotalLines = shape.lines + 1;
  PrinterOutput& out = context_.output;
  out.beginRun("poster", true);
  const int letterTop = out.pageTop;
  std::optional<PosterPage> page;
  if (context_.settings.postScript == 1)
    page = posterPage(shape, out.fontSize, context_.settings.wallLandscape == -1);
  const bool printed = print(poster, page ? &*page : nullptr);
  out.pageTop = letterTop;
  return printed;
}

bool WallPrintRun::print(const PrinterSettings& settings, const PosterPage* page) {
  settings_ = settings;
  if (!readLinesFile()) {
    showMessageWindow(context_.screen, context_.colors, kLinesFileUnreadableMessage);
    return false;
  }
  PrinterOutput& out = context_.output;
  out.printCancelled = 0;
  openProgressWindow();
  if (page != nullptr) {
    out.ownPageSize(page->deviceWidth, page->deviceHeight, page->turnedWidth);
    out.pageTop = page->top;
  }
  out.pageSetup();
  if (settings_.postScript != 1) out.printText(settings_.wallModeCommand, 0);
  size_ = wallPrintedSize(settings_, context_.grid.maxRow, context_.grid.maxCol);
  page_ = 1;
  for (std::int32_t strip = 1; strip <= size_.horizontalPageCount; ++strip) {
    strip_ = stripColumns(strip == 1 ? nullptr : &strip_, settings_.wallCharsPerLine, context_.grid.maxCol);
    printStrip();
    if (out.printCancelled != 0) break;
  }
  // A printer that could not be written has been reported once; the
  // Initialize command does not try it again.
  const bool printerFailed = out.writeFailed();
  out.printCancelled = 0;
  if (!printerFailed) out.printText(settings_.initCommand, 0);
  if (page != nullptr) out.letterPageSize();
  context_.screen.closeWindow();
  return true;
}

void WallPrintRun::openProgressWindow() {
  shown_ = {};
  const ColorSettings& k = context_.colors;
  int bar = attribute(k.bar()), key = attribute(k.key());
  context_.screen.openWindow(9, 24, 16, 54, 2, k.bar(), 1);
  context_.screen.writeDirect("Printing Wall Chart", 10, 31, bar);
  context_.screen.writeDirect("Current Page     % Complete", 12, 26, bar);
  context_.screen.writeDirect("Press ", 15, 30, bar);
  context_.screen.writeDirect("[ESC]", 15, 36, key);
  context_.screen.writeDirect(" to cancel", 15, 41, bar);
}

void WallPrintRun::printStrip() {
  lineOnPage_ = 0;
  printHeader();
  if (context_.output.printCancelled == 0) {
    for (int gridRow = 1; gridRow <= context_.grid.maxRow; ++gridRow) {
      printGridRow(gridRow);
      if (context_.output.printCancelled != 0) return;
    }
  }
  printFooter();
}

void WallPrintRun::printHeader() {
  for (int line = 1; line <= kHeaderLines; ++line) {
    printJoined([&](int k) { return headerPiece(line, k, context_.grid.maxCol, stamps_); });
    wallLineDone();
  }
}

void WallPrintRun::printGridRow(int gridRow) {
  const auto width = static_cast<std::size_t>(std::max(strip_.lastCol - strip_.firstCol + 1, 0));
  std::vector<CellLines> made;  // never grows past its first room, so the pointers hold
  made.reserve(width);
  std::vector<const CellLines*> row;
  row.reserve(width);
  for (int k = strip_.firstCol; k <= strip_.lastCol; ++k) row.push_back(&cellAt(gridRow, k, made));
  for (std::size_t i = 0; i < kCellLines; ++i) {
    printJoined([&](int k) -> const std::string& {
      return (*row[static_cast<std::size_t>(k - strip_.firstCol)])[i];
    });
    wallLineDone();
  }
  printJoined([&](int k) {
    ChartColumn kind = chartColumnKind(k, context_.grid.maxCol);
    return kind == ChartColumn::grid ? connectorUnder(lineByte(gridRow, k)) : marginConnectorPiece(kind);
  });
  wallLineDone();
}

void WallPrintRun::printFooter() {
  for (int line = 1; line <= kFooterLines; ++line) {
    printJoined([&](int k) { return footerPiece(line, k, context_.grid.maxCol); });
    if (line < kFooterLines) wallLineDone();
  }
  // A page that ends exactly at the paper's end needs no form feed.
  lineOnPage_ += 1;
  const PrinterSettings& s = settings_;
  if (!(lineOnPage_ == s.wallUsableLines && s.wallUsableLines == s.wallTotalLines))
    context_.output.printText(PrinterOutput::formFeed, 0);
  page_ += 1;
}

// An empty cell is shared; a margin or person cell is made into made.
const CellLines& WallPrintRun::cellAt(int gridRow, int chartColumn, std::vector<CellLines>& made) {
  ChartColumn kind = chartColumnKind(chartColumn, context_.grid.maxCol);
  if (kind != ChartColumn::grid) return made.emplace_back(marginCell(kind, gridRow));
  int record = cells_.at(gridRow, chartColumn);
  if (record != 0)
    return made.emplace_back(
        personCell(personFacts(record), settings_.wallDates, settings_.wallOtherMarriageRef));
  return emptyCellUnder(gridRow > 1 ? lineByte(gridRow - 1, chartColumn) : ' ');
}

const CellLines& WallPrintRun::emptyCellUnder(char bandAbove) {
  auto& cell = emptyCells_[static_cast<unsigned char>(bandAbove)];
  if (!cell) cell = emptyCell(bandAbove, settings_.wallBlankDot);
  return *cell;
}

const std::string& WallPrintRun::connectorUnder(char lineByte) {
  auto& piece = connectors_[static_cast<unsigned char>(lineByte)];
  if (!piece) piece = connectorPiece(lineByte);
  return *piece;
}

PersonCellFacts WallPrintRun::personFacts(int record) {
  return personCellFacts(context_.persons, context_.names, context_.grid.chartType, settings_.wallCrossRef,
                         record);
}

char WallPrintRun::lineByte(int gridRow, int chartColumn) const {
  if (gridRow < 1 || gridRow > context_.grid.maxRow || chartColumn < 1 || chartColumn > context_.grid.maxCol)
    return ' ';
  return lines_[static_cast<std::size_t>(gridRow - 1) * static_cast<std::size_t>(context_.grid.maxCol) +
                static_cast<std::size_t>(chartColumn - 1)];
}

// The pieces of one printed line are gathered in one reused buffer: a wall
// chart of a large family is millions of lines.
template <typename Piece>
void WallPrintRun::printJoined(Piece&& pieceOf) {
  line_.clear();
  for (int k = strip_.firstCol; k <= strip_.lastCol; ++k) line_ += pieceOf(k);
  printCut(line_);
}

void WallPrintRun::printCut(std::string_view line) {
  if (strip_.startChar > 1)
    line.remove_prefix(std::min(line.size(), static_cast<std::size_t>(strip_.startChar - 1)));
  const int width = settings_.wallCharsPerLine;
  if (static_cast<int>(line.size()) > width)
    line = line.substr(0, static_cast<std::size_t>(width > 0 ? width : 0));
  auto end = line.find_last_not_of(' ');
  line = line.substr(0, end == std::string_view::npos ? 0 : end + 1);
  // The cells' names and the footer are text, never printer commands.
  context_.output.printPersonText(line, kLineEnd);
}

void WallPrintRun::wallLineDone() {
  lineOnPage_ += 1;
  showProgress();
  const PrinterSettings& s = settings_;
  if (lineOnPage_ == s.wallUsableLines) {
    lineOnPage_ = 0;
    if (s.wallUsableLines < s.wallTotalLines) context_.output.printText(PrinterOutput::formFeed, 0);
    context_.output.promptNextSheet();
    page_ += 1;
  }
}

// Row 13 of the progress window: the page from column 30, the share done
// from column 46, the rest of the row blank so a shorter figure leaves
// nothing of a longer one behind.
void WallPrintRun::showProgress() {
  const float pages = static_cast<float>(size_.totalPages);
  const float usable = static_cast<float>(settings_.wallUsableLines);
  float share = 0.0f;
  if (pages != 0.0f && usable != 0.0f)
    share = (static_cast<float>(page_ - 1) + static_cast<float>(lineOnPage_) / usable) / pages * 100.0f;
  // The figures change only every few lines: the row is written again only
  // when its text would differ. A float times 10 is exact in a double, so
  // rounding it to a whole number gives the tenth the "##.#" field shows.
  const ShownProgress shown{page_, static_cast<long long>(std::nearbyint(static_cast<double>(share) * 10.0))};
  if (shown == shown_) return;
  shown_ = shown;
  std::string row(29, ' ');
  std::string pageText = usingFormat(page_, 4), shareText = usingFormat(share, 2, 1);
  row.replace(5, std::min<std::size_t>(pageText.size(), 16), pageText.substr(0, 16));
  row.replace(21, std::min<std::size_t>(shareText.size(), 8), shareText.substr(0, 8));
  context_.screen.writeDirect(row, 13, 25, attribute(context_.colors.bar()));
}

}  // namespace grv
