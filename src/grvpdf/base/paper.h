// The paper of the PDF and how a page's printing is fitted on it: the same
// for a text printer's own PDF and for the PostScript job.
#pragma once

#include <string_view>

namespace grv {

struct Paper {
  std::string_view name;
  double width, height;  // points
};
inline constexpr Paper kLetter{"letter", 612, 792};
inline constexpr Paper kA4{"a4", 595, 842};

// The largest side of a PDF page in its units: 200 inches. A larger page is
// written in units of 2, 3, ... points (the page's UserUnit), as many as
// bring it within that size; and no side may be less than 3 units.
inline constexpr double kLargestPdfSide = 14400;
inline constexpr double kSmallestPdfSide = 3;

// Left edge of the printing, as the PostScript output has it, and the room
// kept free at the right.
inline constexpr double kPrintLeft = 18;

// The scale that fits a page's printing (width and height in points, from the
// top left corner of the form at kPrintLeft) on the paper: 1 when it fits.
double fitScale(double width, double height, const Paper& paper);

}  // namespace grv
