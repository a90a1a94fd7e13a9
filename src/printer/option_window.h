// Lines of the option windows: texts in the bar colours with their key
// letters in the key colour, written one after another from a position.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

struct OptionPiece {
  std::string_view text;
  bool key = false;  // keyColor rather than barColor, on barBack
};

// Writes the pieces from the row and column; returns the column after them.
inline int writeOptionLine(Screen& screen, const ColorSettings& colors, int row, int column,
                           std::initializer_list<OptionPiece> pieces) {
  for (const OptionPiece& p : pieces) {
    screen.writeDirect(p.text, row, column,
                       attribute(p.key ? colors.keyColor : colors.barColor, colors.barBack));
    column += static_cast<int>(p.text.size());
  }
  return column;
}

}  // namespace grv
