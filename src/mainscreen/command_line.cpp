/*
 * Paints row 25 from left to right, keeping a running column so that blanks can cover whatever the
 * pieces leave free.
 */
#include "mainscreen/command_line.h"

namespace grv {

void writeCommandLine(Screen& screen, const ColorSettings& colors, int column,
                      const std::vector<BarPiece>& pieces) {
  const int bar = attribute(colors.barColor, colors.barBack);
  const int key = attribute(colors.keyColor, colors.barBack);
  if (column > 1) screen.writeDirect(std::string(static_cast<std::size_t>(column - 1), ' '), 25, 1, bar);
  int c = column;
  for (const BarPiece& p : pieces) {
    screen.writeDirect(p.text, 25, c, p.key ? key : bar);
    c += static_cast<int>(p.text.size());
  }
  // A next column of 78 leaves three blanks, 78 to 80; 81 means the row is full.
  if (c <= 80) screen.writeDirect(std::string(static_cast<std::size_t>(81 - c), ' '), 25, c, bar);
}

}  // namespace grv
