// The fixed frame of the tree chart: seven boxes and the lines that join them.
#include "charts/chart_page.h"
#include "host/cp437.h"

namespace grv {
namespace {

struct Box {
  int top, left, bottom, right, style;
};

// Parents along the top, the couple in the middle, the children below.
constexpr Box kBoxes[] = {
    {1, 4, 6, 20, 1},   {1, 22, 6, 38, 1},  {1, 43, 6, 59, 1},   {1, 61, 6, 77, 1},
    {8, 11, 14, 31, 2}, {8, 50, 14, 70, 2}, {16, 11, 22, 70, 1},
};

}  // namespace

void ChartPages::drawChartFrame(bool full) {
  const int attr = attribute(colors_.text());
  if (!full) {
    // A name of 16 characters runs over the right edge of a parent's box;
    // the edge is put back with the blanking.
    for (int r = 2; r <= 5; ++r)
      for (int c : {5, 23, 44, 62}) screen_.writeDirect(std::string(15, ' ') + cp437("│"), r, c, attr);
    for (int r = 9; r <= 13; ++r)
      for (int c : {12, 51}) screen_.writeDirect(std::string(19, ' '), r, c, attr);
    for (int r = 17; r <= 21; ++r) screen_.writeDirect(std::string(58, ' '), r, 12, attr);
    return;
  }
  for (int r = 1; r <= 23; ++r) screen_.writeDirect(std::string(80, ' '), r, 1, attr);
  for (const Box& b : kBoxes) screen_.drawBox(b.top, b.left, b.bottom, b.right, b.style, colors_.text());

  const std::string h = cp437("─");
  for (int c : {12, 30, 51, 69}) screen_.writeDirect(cp437("┬"), 6, c, attr);
  std::string parentsJoin = cp437("└") + repeated(h, 8) + cp437("┬") + repeated(h, 8) + cp437("┘");
  for (int c : {12, 51}) screen_.writeDirect(parentsJoin, 7, c, attr);
  for (int c : {21, 60}) screen_.writeDirect(cp437("╧"), 8, c, attr);
  for (int c : {21, 60}) screen_.writeDirect(cp437("╤"), 14, c, attr);
  screen_.writeDirect(cp437("└") + repeated(h, 18) + cp437("┬") + repeated(h, 19) + cp437("┘"), 15, 21, attr);
  screen_.writeDirect(cp437("┴"), 16, 40, attr);
}

}  // namespace grv
