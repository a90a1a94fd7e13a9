// Texts in the bar colours with their key letters in the key colour, written
// one after another: the lines of the option windows, and row 25, the
// command line of the screen in front, padded with blanks to column 80.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

struct BarPiece {
  std::string_view text;
  bool key = false;  // written in keyColor rather than barColor, on barBack
};

// Writes the pieces from the row and column; returns the column after them.
int writeOptionLine(Screen& screen, const ColorSettings& colors, int row, int column,
                    std::initializer_list<BarPiece> pieces);

// Writes the pieces on row 25 from the column given, then blanks to column 80.
void writeCommandLine(Screen& screen, const ColorSettings& colors, int column,
                      const std::vector<BarPiece>& pieces);

}  // namespace grv
