// Row 25: the command line of the screen in front, in the bar colours with
// the key letters in the key colour, padded with blanks to column 80.
#pragma once

#include <string>
#include <vector>

#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

struct BarPiece {
  std::string text;
  bool key;  // written in keyColor rather than barColor
};

// Writes the pieces on row 25 from the column given, then blanks to column 80.
void writeCommandLine(Screen& screen, const ColorSettings& colors, int column,
                      const std::vector<BarPiece>& pieces);

}  // namespace grv
