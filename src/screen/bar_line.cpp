/*
 * Writes a row of text in two colours by handing the pieces to writeDirect one at a time and
 * moving the column on by each piece's length, so they join without gaps.
 */
#include "screen/bar_line.h"

#include <span>
#include <string>

namespace grv {
namespace {

int writePieces(Screen& screen, const ColorSettings& colors, int row, int column,
                std::span<const BarPiece> pieces) {
  for (const BarPiece& p : pieces) {
    screen.writeDirect(p.text, row, column, attribute(p.key ? colors.key() : colors.bar()));
    column += static_cast<int>(p.text.size());
  }
  return column;
}

}  // namespace

int writeOptionLine(Screen& screen, const ColorSettings& colors, int row, int column,
                    std::initializer_list<BarPiece> pieces) {
  return writePieces(screen, colors, row, column, {pieces.begin(), pieces.size()});
}

void writeCommandLine(Screen& screen, const ColorSettings& colors, int column,
                      const std::vector<BarPiece>& pieces) {
  const int bar = attribute(colors.bar());
  if (column > 1) screen.writeDirect(std::string(static_cast<std::size_t>(column - 1), ' '), 25, 1, bar);
  const int end = writePieces(screen, colors, 25, column, pieces);
  // The end column is the first one still free, so an end of 78 takes 3 blanks; a row filled past
  // column 80 must skip this, as the count would turn negative.
  if (end <= 80) screen.writeDirect(std::string(static_cast<std::size_t>(81 - end), ' '), 25, end, bar);
}

}  // namespace grv
