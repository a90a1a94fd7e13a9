// A PC text screen drawn as a PNG picture: each cell a character in its
// foreground colour on its background colour, from the 16-colour text
// palette. Box-drawing characters, blocks and shades are drawn as lines and
// fills that reach the cell edges, so frames look unbroken; every other
// character comes from a monospaced font.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace grv::tools {

inline constexpr int kCellWidth = 9;  // pixels, as on the PC's VGA text screen
inline constexpr int kCellHeight = 16;

struct TextCell {
  char32_t character = U' ';  // Unicode
  std::uint8_t attribute = 7;  // background x 16 + foreground; the blink bit is ignored
};

struct Rgb {
  std::uint8_t red, green, blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour of a PC text colour number 0-15.
Rgb textColour(int colour);

// Writes cells (rows of columns, row by row) to a PNG file of
// columns x kCellWidth by rows x kCellHeight pixels. False, with the reason
// in error, when the picture cannot be made or written.
bool writeScreenPng(const std::vector<TextCell>& cells, int columns, int rows, const std::string& path,
                    std::string& error);

}  // namespace grv::tools
