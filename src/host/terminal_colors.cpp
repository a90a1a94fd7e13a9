#include "host/terminal_colors.h"

#include <array>

#include <curses.h>

namespace grv::term {
namespace {

// The PC numbers its colours blue, green, cyan, red...; curses (like ANSI)
// red, green, yellow, blue... so the order has to be translated.
// clang-format off
constexpr std::array<short, 8> kPcToCurses = {
    COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW /* brown */, COLOR_WHITE /* light grey */,
};
// clang-format on

}  // namespace

Look lookOf(std::uint8_t attribute, int colours) {
  const int fg = attribute & 15;
  const int bg = (attribute >> 4) & 7;
  const bool bright = fg >= 8;
  Look look;
  if (colours < 8) {
    look.reverse = bg == 7;
    look.bold = bright;
    return look;
  }
  look.coloured = true;
  look.background = kPcToCurses[bg];
  look.foreground = kPcToCurses[fg & 7];
  if (bright && colours >= 16) {
    look.foreground = static_cast<short>(look.foreground + 8);
  } else {
    look.bold = bright;
  }
  return look;
}

}  // namespace grv::term
