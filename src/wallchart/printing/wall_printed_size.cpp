/*
 * Divides the chart's extent in grid cells by what one page holds, each way. Inches come from the
 * fractional pages, page counts from rounding them up.
 */
#include "wallchart/printing/wall_printed_size.h"

#include <cmath>
#include <cstdio>

namespace grv {
namespace {

// Pages of a chart extent at a per-page figure; none at all when not even
// one grid row or column fits a page.
float pagesFor(int extent, float perPage) {
  if (perPage == 0.0f) return 0.0f;
  // With 60 usable lines a page holds 10 grid rows, so a chart of 33 rows gives (33 + 2) / 10 =
  // 3.5 pages, counted as 4.
  return static_cast<float>(extent + 2) / perPage;
}

std::int32_t roundedUp(float pages) { return static_cast<std::int32_t>(std::ceil(pages)); }

}  // namespace

WallPrintedSize wallPrintedSize(const PrinterSettings& settings, int maxRow, int maxCol) {
  WallPrintedSize size;
  size.rowsPerPage = static_cast<float>(settings.wallUsableLines) / kLinesPerGridRow;
  size.columnsPerPage = static_cast<float>(settings.wallCharsPerLine) / kCharsPerGridColumn;
  size.verticalPages = pagesFor(maxRow, size.rowsPerPage);
  size.horizontalPages = pagesFor(maxCol, size.columnsPerPage);
  size.verticalInches = static_cast<float>(settings.wallPageLength) * size.verticalPages;
  size.horizontalInches = size.horizontalPages * static_cast<float>(settings.wallLineWidth);
  size.verticalPageCount = roundedUp(size.verticalPages);
  size.horizontalPageCount = roundedUp(size.horizontalPages);
  // Widened before the multiplication, so the product is formed in 64 bits.
  size.totalPages = static_cast<std::int64_t>(size.verticalPageCount) * size.horizontalPageCount;
  return size;
}

std::string usingFormat(double value, int intDigits, int decimals) {
  char text[64];
  // 3.14159 with 2 and 1 gets width 4 and reads " 3.1"; without decimals no room is kept for a
  // point.
  int width = intDigits + (decimals > 0 ? decimals + 1 : 0);
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
  return text;
}

}  // namespace grv
