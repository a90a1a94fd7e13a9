/*
 * Shrinks a printing by whichever side needs it more: on letter, 720 points of width in a room of
 * 576 give 0.8.
 */
#include "grvpdf/base/paper.h"

#include <algorithm>

namespace grv {

double fitScale(double width, double height, const Paper& paper) {
  double scale = 1;
  if (width > 0) scale = std::min(scale, (paper.width - 2 * kPrintLeft) / width);
  if (height > 0) scale = std::min(scale, paper.height / height);
  return scale;
}

}  // namespace grv
