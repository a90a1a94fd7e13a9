// How a PC text attribute (background x 16 + foreground) shows on the
// terminal, for the colours the terminal has.
#pragma once

#include <cstdint>

namespace grv::term {

struct Look {
  bool coloured = false;  // foreground/background hold curses colour numbers
  short foreground = 7;
  short background = 0;
  bool bold = false;
  bool reverse = false;
};

// colours is the number of colours the terminal has, 0 without colour.
// With 16 or more, the bright PC colours 8-15 are the terminal's colours
// 8-15; with fewer, a bright foreground is the dark one in bold. The
// background uses colours 0-7 only (its top bit is the PC's blink bit).
// Without colour, a light grey background is reverse video and a bright
// foreground bold.
Look lookOf(std::uint8_t attribute, int colours);

}  // namespace grv::term
