// How large the printed wall chart comes out with the current page
// settings: grid rows and columns per page, pages and inches each way, and
// the page counts the print run's progress figure divides by.
#pragma once

#include <cstdint>
#include <string>

#include "formats/printer_settings.h"

namespace grv {

// One grid row takes 6 printed lines, one grid column 11 characters.
inline constexpr int kLinesPerGridRow = 6;
inline constexpr int kCharsPerGridColumn = 11;

// Single precision throughout, as the figures are shown.
struct WallPrintedSize {
  float rowsPerPage = 0, columnsPerPage = 0;
  float verticalPages = 0, horizontalPages = 0;
  float verticalInches = 0, horizontalInches = 0;
  std::int32_t verticalPageCount = 0, horizontalPageCount = 0;
  std::int64_t totalPages = 0;
};

WallPrintedSize wallPrintedSize(const PrinterSettings& settings, int maxRow, int maxCol);

// A number right-aligned in a field of intDigits digits, a point and
// decimals digits ("##.#", "###"), rounded to the shown decimals. A number
// too large for its field is shown whole, wider than the field.
std::string usingFormat(double value, int intDigits, int decimals = 0);

}  // namespace grv
