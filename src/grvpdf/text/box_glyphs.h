// The characters of code page 437 that are drawn rather than set from a
// font: the single and double box-drawing characters, the shades, the half
// blocks, the full block and the small square, in the shapes and
// proportions DOSfont (share/dosfont.ps) gives them on a PostScript printer.
//
// A cell is 600 units wide and 1000 high, from 200 below the baseline to
// 800 above it (the line spacing), y counting upwards. A box line that
// leaves its cell runs 50 units past the cell's edge, into the line it
// meets, so that the lines of neighbouring cells overlap rather than touch.
#pragma once

#include <vector>

namespace grv {

inline constexpr double kCellWidthUnits = 600;
inline constexpr double kCellBottomUnits = -200;
inline constexpr double kCellTopUnits = 800;

// What a drawn part is filled with: black or one of the three shades.
enum class GlyphInk { kBlack, kLightShade, kMediumShade, kDarkShade };
inline constexpr int kGlyphInks = 4;
// The grey of each ink, 0 black to 1 white.
double glyphInkGray(GlyphInk ink);

struct GlyphRect {
  double x0, y0, x1, y1;  // cell units, x0 < x1 and y0 < y1
  GlyphInk ink = GlyphInk::kBlack;
};

// True for the characters drawn here.
bool isDrawnGlyph(unsigned char code);

// Appends the rectangles a drawn character is made of (none for any other code). Bold
// box lines are heavier, as in DOSfont-Bold.
void drawnGlyphRects(unsigned char code, bool bold, std::vector<GlyphRect>& out);

}  // namespace grv
