// The colour settings of the screens, fixed once at start-up.
#pragma once

namespace grv {

struct ColorSettings {
  int textColor = 11, textBack = 0;
  int brightColor = 15, brightBack = 0;
  int barColor = 1, barBack = 7;
  int keyColor = 11;
  int stopColor = 4;
  int startColor = 2;

  // colorMode -1: colour table; 0: monochrome table.
  static ColorSettings forMode(int colorMode) {
    if (colorMode != 0) return ColorSettings{};
    return ColorSettings{7, 0, 15, 0, 0, 7, 15, 7, 7};
  }
};

}  // namespace grv
