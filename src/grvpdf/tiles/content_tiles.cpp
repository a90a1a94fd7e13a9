#include "grvpdf/tiles/content_tiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "grvpdf/base/cairo_handles.h"
#include "grvpdf/text/box_glyphs.h"

namespace grv {
namespace {

// The shapes of a row reach a little past its cells (a box line a
// twentieth of the type size), so a row is looked for this much of its
// size beyond them.
constexpr double kReach = 0.1;

// Type smaller than this on the overview is drawn as a picture, of this
// many pixels to the point of the sheet.
constexpr double kSmallestType = 1;
constexpr double kPicturePixelsPerPoint = 2;
// How much of its cell a letter inks, on the average.
constexpr double kLetterInk = 0.18;

// How much of its cell each character inks, by weight and code: a drawn
// character its shapes' share (within the cell), a letter the average.
std::array<double, 512> cellInk() {
  std::array<double, 512> ink{};
  for (int bold = 0; bold < 2; ++bold)
    for (int code = 0; code < 256; ++code) {
      auto c = static_cast<unsigned char>(code);
      double& share = ink[static_cast<std::size_t>(bold * 256 + code)];
      if (!isDrawnGlyph(c)) {
        share = kLetterInk;
        continue;
      }
      std::vector<GlyphRect> parts;
      drawnGlyphRects(c, bold == 1, parts);
      for (const GlyphRect& r : parts) {
        double across = std::min(r.x1, kCellWidthUnits) - std::max(r.x0, 0.0);
        double down = std::min(r.y1, kCellTopUnits) - std::max(r.y0, kCellBottomUnits);
        if (across > 0 && down > 0) share += across * down * (1 - glyphInkGray(r.ink));
      }
      share = std::min(1.0, share / (kCellWidthUnits * (kCellTopUnits - kCellBottomUnits)));
    }
  return ink;
}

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

void ContentSheetPage::paintSmall(cairo_t* cr, double scale) {
  double tallest = 0;
  for (const CharacterRow& row : page_.rows()) tallest = std::max(tallest, row.size);
  if (tallest * scale >= kSmallestType) {
    paint(cr, nullptr);
    return;
  }
  double perPoint = scale * kPicturePixelsPerPoint;  // pixels to the page's point
  int across = std::max(1, static_cast<int>(std::ceil(page_.width * perPoint)));
  int down = std::max(1, static_cast<int>(std::ceil(page_.height * perPoint)));
  std::vector<float> ink(static_cast<std::size_t>(across) * static_cast<std::size_t>(down), 0);
  static const std::array<double, 512> shares = cellInk();
  double pixelArea = 1 / (perPoint * perPoint);
  for (const CharacterRow& row : page_.rows()) {
    double area = row.pitch * row.size / pixelArea;
    int y = static_cast<int>(std::floor((row.baseline - (kCellAscent - 0.5) * row.size) * perPoint));
    if (y < 0 || y >= down) continue;
    float* line = ink.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(across);
    PageContent::RunReader reader(page_, row);
    for (CellRun run; reader.next(run);) {
      const double* weight = shares.data() + (run.bold ? 256 : 0);
      for (std::size_t i = 0; i < run.text.size(); ++i) {
        double middle = row.left + (static_cast<double>(run.cell + i) + 0.5) * row.pitch;
        int x = static_cast<int>(std::floor(middle * perPoint));
        if (x >= 0 && x < across)
          line[x] += static_cast<float>(area * weight[static_cast<unsigned char>(run.text[i])]);
      }
    }
  }
  CairoSurface picture(cairo_image_surface_create(CAIRO_FORMAT_RGB24, across, down));
  if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) return;
  unsigned char* data = cairo_image_surface_get_data(picture.get());
  int stride = cairo_image_surface_get_stride(picture.get());
  for (int y = 0; y < down; ++y) {
    auto* pixel = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < across; ++x) {
      double covered = std::min(1.0, static_cast<double>(ink[static_cast<std::size_t>(y) * across + x]));
      auto grey = static_cast<std::uint32_t>(std::lround(255 * (1 - covered)));
      pixel[x] = (grey << 16) | (grey << 8) | grey;
    }
  }
  cairo_surface_mark_dirty(picture.get());
  cairo_save(cr);
  cairo_scale(cr, 1 / perPoint, 1 / perPoint);
  cairo_set_source_surface(cr, picture.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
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
    // A row less than half within the window shows its box lines there but
    // not its letters, which its neighbour sheet shows whole.
    double middle = row.baseline - (kCellAscent - 0.5) * row.size;
    bool letters = middle >= window->top && middle <= window->bottom;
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
      drawer_.add(row, run, first, end, letters);
    }
  }
  drawer_.showLetters();
  drawer_.joinShapes();
  drawer_.strokeShapes(cr);
}

}  // namespace grv
