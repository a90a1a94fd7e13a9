#include "grvpdf/tiles/content_tiles.h"

#include <algorithm>
#include <cmath>

namespace grv {
namespace {

// The shapes of a row reach a little past its cells (a box line a
// twentieth of the type size), so a row is looked for this much of its
// size beyond them.
constexpr double kReach = 0.1;

}  // namespace

ContentSheetPage::ContentSheetPage(const PageContent& page, PageDrawer& drawer)
    : page_(page), drawer_(drawer) {
  width = page.width;
  height = page.height;
}

std::vector<bool> ContentSheetPage::inkedPieces(const TileGrid& grid) {
  std::vector<bool> inked(static_cast<std::size_t>(grid.pieces()), false);
  auto pieceOf = [](double at, double piece, int count) {
    return static_cast<int>(std::clamp(std::floor(at / piece), 0.0, static_cast<double>(count - 1)));
  };
  // A hair's breadth into a piece (rounding) is not ink in it.
  constexpr double kHair = 1e-6;
  for (const CharacterRow& row : page_.rows()) {
    if (row.bottom() <= 0 || row.top() >= grid.rows * grid.pieceHeight) continue;
    int firstRow = pieceOf(row.top() + kHair, grid.pieceHeight, grid.rows);
    int lastRow = pieceOf(row.bottom() - kHair, grid.pieceHeight, grid.rows);
    PageContent::RunReader reader(page_, row);
    for (CellRun run; reader.next(run);) {
      double left = row.left + static_cast<double>(run.cell) * row.pitch;
      double right = left + static_cast<double>(run.text.size()) * row.pitch;
      if (right <= 0 || left >= grid.columns * grid.pieceWidth) continue;
      int firstColumn = pieceOf(left + kHair, grid.pieceWidth, grid.columns);
      int lastColumn = pieceOf(right - kHair, grid.pieceWidth, grid.columns);
      for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstColumn; c <= lastColumn; ++c)
          inked[static_cast<std::size_t>(r * grid.columns + c)] = true;
    }
  }
  return inked;
}

void ContentSheetPage::startBand(double top, double bottom) {
  band_.clear();
  bandTop_ = top;
  bandBottom_ = bottom;
  lastLeft_ = -1e300;
  const auto& order = page_.rowsByTop();
  const auto& rows = page_.rows();
  // The tallest row, to know how far above the band a row may start.
  double tallest = 0;
  for (const CharacterRow& row : rows) tallest = std::max(tallest, row.size);
  double from = top - (1 + kReach) * tallest;
  auto first = std::lower_bound(order.begin(), order.end(), from,
                                [&](std::uint32_t index, double y) { return rows[index].top() < y; });
  for (auto it = first; it != order.end(); ++it) {
    const CharacterRow& row = rows[*it];
    if (row.top() - kReach * row.size >= bottom) break;
    if (row.bottom() + kReach * row.size <= top) continue;
    band_.push_back({&row, PageContent::RunReader(page_, row).place()});
  }
}

void ContentSheetPage::paint(cairo_t* cr, const PageWindow* window) {
  if (window == nullptr) {
    drawer_.drawPage(cr, page_);
    return;
  }
  // Sheets come row by row, each row from left to right: the rows of the
  // band are found once, and each one's runs are gone through once.
  if (window->top != bandTop_ || window->bottom != bandBottom_ || window->left < lastLeft_)
    startBand(window->top, window->bottom);
  lastLeft_ = window->left;
  drawer_.begin(cr, page_);
  for (BandRow& entry : band_) {
    const CharacterRow& row = *entry.row;
    auto [first, end] = PageDrawer::cellsShown(row, *window);
    if (first >= end) continue;
    PageContent::RunReader reader(page_, row);
    reader.restore(entry.from);
    for (CellRun run;;) {
      PageContent::RunReader::Place before = reader.place();
      if (!reader.next(run)) break;
      if (run.cell + run.text.size() <= first) {
        entry.from = reader.place();  // gone for this sheet and those to its right
        continue;
      }
      if (run.cell >= end) {
        reader.restore(before);
        break;
      }
      drawer_.add(row, run, first, end);
    }
  }
  drawer_.showLetters();
  drawer_.joinShapes();
  drawer_.strokeShapes(cr);
}

}  // namespace grv
