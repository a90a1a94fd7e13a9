// What the terminal makes of the screen and the keys: the character shown
// for each CP437 code, the colours of each attribute, the key string of
// each key curses reads, and the bell of a run of tones.
#include <gtest/gtest.h>

#include <curses.h>

#include <chrono>
#include <clocale>
#include <string>

#include "host/cp437.h"
#include "host/keyboard.h"
#include "host/terminal_bell.h"
#include "host/terminal_colors.h"
#include "host/terminal_glyphs.h"
#include "host/terminal_keys.h"

namespace grv::term {
namespace {

std::string asciiOf(const std::string& cp437Text) {
  std::string out;
  for (char c : cp437Text) out += asciiStandIn(static_cast<std::uint8_t>(c));
  return out;
}

TEST(TerminalGlyphs, AsciiStandInsKeepFramesShadesAndLetters) {
  struct Case {
    const char* shown;
    const char* ascii;
  };
  const Case cases[] = {
      {"╔══╗║╚══╝", "+--+|+--+"},
      {"┌─┬─┐│├┼┤└┴┘", "+-+-+|++++++"},
      {"╒╕╓╖╞╡╟╢╤╥╧╨╪╫", "++++++++++++++"},
      {"░▒▓█▄▌▐▀■", "#########"},
      {"·∙•", "..."},
      {"Müller Çà Ñoño Éé", "Muller Ca Nono Ee"},
      {"Plain ASCII 0-9 ~{}", "Plain ASCII 0-9 ~{}"},
      {"αΣ∞ß½", "?????"},
  };
  for (const auto& c : cases) EXPECT_EQ(asciiOf(cp437(c.shown)), c.ascii) << c.shown;
  EXPECT_EQ(asciiStandIn(0), ' ');
}

TEST(TerminalGlyphs, UnicodeGlyphsWhereTheLocaleSpeaksUtf8) {
  ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
  EXPECT_EQ(glyphOf(cp437("╔")[0], true), L'╔');
  EXPECT_EQ(glyphOf(cp437("·")[0], true), L'·');
  EXPECT_EQ(glyphOf(cp437("ü")[0], true), L'ü');
  EXPECT_EQ(glyphOf(0, true), L' ');
  EXPECT_EQ(glyphOf(cp437("╔")[0], false), L'+');
  std::setlocale(LC_ALL, "C");
}

TEST(TerminalColours, PcColoursInPcOrderNotAnsiOrder) {
  // The PC's 0-7 (black, blue, green, cyan, red, magenta, brown, light
  // grey) as curses numbers them.
  const short curses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                           COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  for (int pc = 0; pc < 16; ++pc) {
    Look look = lookOf(static_cast<std::uint8_t>(pc * 16 % 128 + pc), 256);
    EXPECT_TRUE(look.coloured);
    EXPECT_EQ(look.foreground, curses[pc % 8] + (pc >= 8 ? 8 : 0)) << pc;
    EXPECT_EQ(look.background, curses[pc % 8]) << pc;
    EXPECT_FALSE(look.bold);
  }
}

TEST(TerminalColours, FewColoursBoldBrightsAndMonochrome) {
  Look eight = lookOf(0x1E, 8);  // yellow on blue
  EXPECT_EQ(eight.foreground, COLOR_YELLOW);
  EXPECT_EQ(eight.background, COLOR_BLUE);
  EXPECT_TRUE(eight.bold);
  Look blink = lookOf(0xC7, 256);  // the blink bit: background 4 only
  EXPECT_EQ(blink.background, COLOR_RED);

  struct Case {
    int attr;
    bool reverse, bold;
  };
  for (const Case& c : {Case{0x07, false, false}, Case{0x0F, false, true}, Case{0x70, true, false},
                        Case{0x7F, true, true}, Case{0x1F, false, true}, Case{0x00, false, false}}) {
    Look mono = lookOf(static_cast<std::uint8_t>(c.attr), 0);
    EXPECT_FALSE(mono.coloured);
    EXPECT_EQ(mono.reverse, c.reverse) << c.attr;
    EXPECT_EQ(mono.bold, c.bold) << c.attr;
  }
}

TEST(TerminalKeys, KeyStringsAsThePcGivesThem) {
  struct Case {
    int code;
    bool functionKey;
    std::string key;
  };
  const Case cases[] = {
      {'\r', false, keys::kEnter},
      {'\n', false, keys::kEnter},
      {KEY_ENTER, true, keys::kEnter},
      {27, false, keys::kEsc},
      {127, false, keys::kBackspace},
      {8, false, keys::kBackspace},
      {KEY_BACKSPACE, true, keys::kBackspace},
      {'\t', false, keys::kTab},
      {'a', false, "a"},
      {'Z', false, "Z"},
      {'7', false, "7"},
      {L'é', false, cp437("é")},
      {L'Ü', false, cp437("Ü")},
      {L'ñ', false, cp437("ñ")},
      {KEY_UP, true, keys::extended(72)},
      {KEY_DOWN, true, keys::extended(80)},
      {KEY_LEFT, true, keys::extended(75)},
      {KEY_RIGHT, true, keys::extended(77)},
      {KEY_HOME, true, keys::extended(71)},
      {KEY_END, true, keys::extended(79)},
      {KEY_PPAGE, true, keys::extended(73)},
      {KEY_NPAGE, true, keys::extended(81)},
      {KEY_IC, true, keys::extended(82)},
      {KEY_DC, true, keys::extended(83)},
      {KEY_F(1), true, keys::extended(59)},
      {KEY_F(10), true, keys::extended(68)},
  };
  for (const auto& c : cases) {
    auto key = keyOf(c.code, c.functionKey);
    ASSERT_TRUE(key.has_value()) << c.code;
    EXPECT_EQ(*key, c.key) << c.code;
  }
}

TEST(TerminalKeys, KeysWithoutAKeyStringAreIgnored) {
  for (int code : {KEY_F(11), KEY_MOUSE, KEY_RESIZE + 1000}) EXPECT_FALSE(keyOf(code, true)) << code;
  // Characters CP437 lacks, a typed smiley (it would read as Ctrl-A) and a
  // lone code 0 (it would read as half an extended key).
  for (int code : {0x263A, 0x20AC, 0x4E2D, 0}) EXPECT_FALSE(keyOf(code, false)) << code;
}

TEST(TerminalBell, ARunOfTonesRingsOnce) {
  using namespace std::chrono_literals;
  BellGate bell;
  const auto t0 = std::chrono::steady_clock::time_point{} + 100s;
  const double tick = 0.2 / 18.2;
  // The error beep: five tones of a fifth of a tick, one after another.
  EXPECT_TRUE(bell.ring(t0, tick));
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(bell.ring(t0 + i * 1ms, tick));
  // A second error beep a moment later is a second bell.
  EXPECT_TRUE(bell.ring(t0 + 1s, tick));
  EXPECT_FALSE(bell.ring(t0 + 1s + 200ms, tick));
}

}  // namespace
}  // namespace grv::term
