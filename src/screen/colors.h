// The colour settings of the screens, fixed once at start-up, and the
// colour pairs every window, bar and field is drawn in.
#pragma once

namespace grv {

// A foreground on a background, as windows, boxes and fields take it.
struct ColorPair {
  int foreground = 7;
  int background = 0;
};

// Attribute of a foreground on a background, as boxes and windows use it
// (the blink bit never set).
constexpr int attribute(int foreground, int background) { return (background & 7) * 16 + (foreground & 15); }
constexpr int attribute(ColorPair colors) { return attribute(colors.foreground, colors.background); }

struct ColorSettings {
  int textColor = 11, textBack = 0;
  int brightColor = 15, brightBack = 0;
  int barColor = 1, barBack = 7;
  int keyColor = 11;
  int stopColor = 4;
  int startColor = 2;

  // The chart page's text and its bright names.
  ColorPair text() const { return {textColor, textBack}; }
  ColorPair bright() const { return {brightColor, brightBack}; }
  // The command line, the menus and every window: their text, and the key
  // letters on them.
  ColorPair bar() const { return {barColor, barBack}; }
  ColorPair key() const { return {keyColor, barBack}; }

  // colorMode -1: colour table; 0: monochrome table.
  static ColorSettings forMode(int colorMode) {
    if (colorMode != 0) return ColorSettings{};
    return ColorSettings{7, 0, 15, 0, 0, 7, 15, 7, 7};
  }
};

}  // namespace grv
