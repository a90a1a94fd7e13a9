// The wall chart in one piece (a poster): the whole chart's width on one
// line and all its lines on one page. On a PostScript printer the page is
// made as large as the chart in the chosen font size and orientation.
#pragma once

namespace grv {

// The printed chart's size in characters and lines: chart columns 0 to
// maxCol + 1 of 11 characters, 6 header lines, 6 lines a grid row, 5
// footer lines.
struct PosterShape {
  int chars = 0;
  int lines = 0;
};
PosterShape posterShape(int maxRow, int maxCol);

// The PostScript page of a poster, in points: the device page, the top the
// lines start from, and for a landscape poster the width of the turned
// page the lines run along (0 when not turned).
struct PosterPage {
  int deviceWidth = 0, deviceHeight = 0;
  int top = 0;
  int turnedWidth = 0;
};
// Lines start 18 points from the left and the top, the characters are
// 0.6 of the font size wide (DOSfont has the cells of Courier), and the
// last line end stays 18 points above the bottom edge.
PosterPage posterPage(const PosterShape& shape, int fontSize, bool landscape);

}  // namespace grv
