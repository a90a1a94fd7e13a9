#include "wallchart/printing/wall_poster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "wallchart/printing/wall_printed_size.h"

namespace grv {
namespace {

constexpr int kEdge = 18;  // points from the page's edges to the lines
constexpr double kCharWidth = 0.6;

int points(double value) {
  return static_cast<int>(std::min<double>(std::ceil(value), std::numeric_limits<int>::max()));
}

}  // namespace

PosterShape posterShape(int maxRow, int maxCol) {
  const std::int64_t chars = std::int64_t{kCharsPerGridColumn} * (std::int64_t{maxCol} + 2);
  const std::int64_t lines = 6 + std::int64_t{kLinesPerGridRow} * maxRow + 5;
  constexpr std::int64_t most = std::numeric_limits<int>::max() - 1;
  return {static_cast<int>(std::min(chars, most)), static_cast<int>(std::min(lines, most))};
}

PosterPage posterPage(const PosterShape& shape, int fontSize, bool landscape) {
  const double size = std::max(fontSize, 0);
  // The baseline after the last line end must stay at 18 or above, else
  // the printer output would begin a second page of its own.
  const int height = points(2.0 * kEdge + (static_cast<double>(shape.lines) + 1.0) * size);
  const int width = points(2.0 * kEdge + static_cast<double>(shape.chars) * kCharWidth * size);
  PosterPage page;
  page.top = height - kEdge;
  if (landscape) {
    page.deviceWidth = height;
    page.deviceHeight = width;
    page.turnedWidth = width;
  } else {
    page.deviceWidth = width;
    page.deviceHeight = height;
  }
  return page;
}

}  // namespace grv
