#include "host/terminal_glyphs.h"

#include <array>
#include <cwchar>
#include <string_view>

#include "host/cp437.h"

namespace grv::term {
namespace {

constexpr std::array<char, 256> makeAsciiStandIns() {
  std::array<char, 256> t{};
  for (auto& c : t) c = '?';
  t[0] = ' ';
  for (int b = 0x20; b < 0x7F; ++b) t[b] = static_cast<char>(b);
  t[0xFF] = ' ';  // the no-break space

  // The PC arrows and pointers.
  t[0x10] = t[0x1A] = '>';
  t[0x11] = t[0x1B] = '<';
  t[0x18] = t[0x1E] = '^';
  t[0x19] = t[0x1F] = 'v';

  // Frames: single and double verticals and horizontals, and every corner,
  // tee and cross between them a '+', so a window keeps its outline.
  for (int b = 0xB3; b <= 0xDA; ++b) t[b] = '+';
  t[0xB3] = t[0xBA] = '|';
  t[0xC4] = t[0xCD] = '-';

  for (int b : {0xB0, 0xB1, 0xB2, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xFE}) t[b] = '#';
  t[0x07] = t[0xF9] = t[0xFA] = '.';

  // Accented letters from 0x80 on, as their plain letters.
  constexpr std::string_view letters =
      "CueaaaaceeeiiiAA"  // 0x80-0x8F
      "E??ooouuyOU????f"  // 0x90-0x9F
      "aiounNao";  // 0xA0-0xA7
  for (std::size_t i = 0; i < letters.size(); ++i) t[0x80 + i] = letters[i];
  t[0xAD] = '!';
  t[0xAE] = '<';
  t[0xAF] = '>';

  t[0xF0] = '=';
  t[0xF2] = '>';
  t[0xF3] = '<';
  t[0xF6] = '/';
  t[0xF7] = '~';
  return t;
}

constexpr std::array<char, 256> kAsciiStandIns = makeAsciiStandIns();

}  // namespace

char asciiStandIn(std::uint8_t cp437Byte) { return kAsciiStandIns[cp437Byte]; }

wchar_t glyphOf(std::uint8_t cp437Byte, bool unicode) {
  if (cp437Byte == 0) return L' ';
  if (unicode) {
    auto wc = static_cast<wchar_t>(kCp437ToUnicode[cp437Byte]);
    // A glyph the locale would draw wider (or not at all) would shift the
    // rest of the row.
    if (wcwidth(wc) == 1) return wc;
  }
  return static_cast<wchar_t>(asciiStandIn(cp437Byte));
}

}  // namespace grv::term
