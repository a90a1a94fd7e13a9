#include "grvpdf/text/box_glyphs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace grv {
namespace {

// A box character: the weight of its vertical and horizontal lines (1
// single, 2 double, 0 none) and the arms it has.
struct BoxArms {
  int vertical, horizontal;
  bool up, down, left, right;
};

constexpr int kFirstBox = 179, kLastBox = 218;
constexpr std::array<BoxArms, kLastBox - kFirstBox + 1> kBoxArms = {{
    {1, 0, 1, 1, 0, 0}, {1, 1, 1, 1, 1, 0}, {1, 2, 1, 1, 1, 0}, {2, 1, 1, 1, 1, 0},  // 179 │ ┤ ╡ ╢
    {2, 1, 0, 1, 1, 0}, {1, 2, 0, 1, 1, 0}, {2, 2, 1, 1, 1, 0}, {2, 0, 1, 1, 0, 0},  // 183 ╖ ╕ ╣ ║
    {2, 2, 0, 1, 1, 0}, {2, 2, 1, 0, 1, 0}, {2, 1, 1, 0, 1, 0}, {1, 2, 1, 0, 1, 0},  // 187 ╗ ╝ ╜ ╛
    {1, 1, 0, 1, 1, 0}, {1, 1, 1, 0, 0, 1}, {1, 1, 1, 0, 1, 1}, {1, 1, 0, 1, 1, 1},  // 191 ┐ └ ┴ ┬
    {1, 1, 1, 1, 0, 1}, {0, 1, 0, 0, 1, 1}, {1, 1, 1, 1, 1, 1}, {1, 2, 1, 1, 0, 1},  // 195 ├ ─ ┼ ╞
    {2, 1, 1, 1, 0, 1}, {2, 2, 1, 0, 0, 1}, {2, 2, 0, 1, 0, 1}, {2, 2, 1, 0, 1, 1},  // 199 ╟ ╚ ╔ ╩
    {2, 2, 0, 1, 1, 1}, {2, 2, 1, 1, 0, 1}, {0, 2, 0, 0, 1, 1}, {2, 2, 1, 1, 1, 1},  // 203 ╦ ╠ ═ ╬
    {1, 2, 1, 0, 1, 1}, {2, 1, 1, 0, 1, 1}, {1, 2, 0, 1, 1, 1}, {2, 1, 0, 1, 1, 1},  // 207 ╧ ╨ ╤ ╥
    {2, 1, 1, 0, 0, 1}, {1, 2, 1, 0, 0, 1}, {1, 2, 0, 1, 0, 1}, {2, 1, 0, 1, 0, 1},  // 211 ╙ ╘ ╒ ╓
    {2, 1, 1, 1, 1, 1}, {1, 2, 1, 1, 1, 1}, {1, 1, 1, 0, 1, 0}, {1, 1, 0, 1, 0, 1},  // 215 ╫ ╪ ┘ ┌
}};

constexpr double kCentre = 300;
constexpr double kDoubleGap = 100;  // a double line's strokes from the centre
constexpr double kOverlap = 50;  // past the cell's edge
constexpr double kLineWidth = 60, kBoldLineWidth = 100;

struct Fill {
  unsigned char code;
  GlyphRect rect;
};
constexpr std::array<Fill, 9> kCellFills = {{
    {176, {0, -200, 600, 800, GlyphInk::kLightShade}},
    {177, {0, -200, 600, 800, GlyphInk::kMediumShade}},
    {178, {0, -200, 600, 800, GlyphInk::kDarkShade}},
    {219, {0, -200, 600, 800}},  // full block
    {220, {0, -200, 600, 300}},  // lower half
    {221, {0, -200, 300, 800}},  // left half
    {222, {300, -200, 600, 800}},  // right half
    {223, {0, 300, 600, 800}},  // upper half
    {254, {150, 150, 450, 450}},  // small square
}};

std::optional<GlyphRect> cellFill(unsigned char code) {
  for (const Fill& fill : kCellFills)
    if (fill.code == code) return fill.rect;
  return std::nullopt;
}

// The strokes of a line of weight 1 or 2 (or 0, drawn where a single line
// would be, so that the arms across still meet at the centre).
std::vector<double> strokes(int weight) {
  if (weight == 2) return {kCentre - kDoubleGap, kCentre + kDoubleGap};
  return {kCentre};
}

// Draws a box character's arms, each from the cell's edge (and the overlap
// past it) to where it meets the lines across: a double arm's stroke meets
// the nearer line across on its own side when there is an arm there, runs
// through to the centre when the arm goes on opposite, or else turns the
// corner at the farther line; a single arm runs to the centre when it goes
// on opposite, meets the nearer of two lines that run through, or else the
// farther one. Every stop is half a line width past the line it meets, so
// that the join is solid.
class BoxDrawing {
 public:
  BoxDrawing(const BoxArms& arms, double halfLine, std::vector<GlyphRect>& out)
      : arms_(arms), half_(halfLine), out_(out), verticals_(strokes(arms.vertical)),
        horizontals_(strokes(arms.horizontal)) {}

  void draw() {
    if (arms_.right) horizontalArm(kCellWidthUnits, -1, arms_.left);
    if (arms_.left) horizontalArm(0, 1, arms_.right);
    if (arms_.up) verticalArm(kCellTopUnits, -1, arms_.down);
    if (arms_.down) verticalArm(kCellBottomUnits, 1, arms_.up);
  }

 private:
  struct Stops {
    double near, far;
  };

  double stopFor(bool isDouble, bool sidePresent, bool opposite, bool both, Stops stops,
                 int direction) const {
    double stop;
    if (isDouble) stop = sidePresent ? stops.near : (opposite ? kCentre : stops.far);
    else stop = opposite ? kCentre : (both ? stops.near : stops.far);
    return stop + half_ * direction;
  }

  // direction: +1 for an arm from the left edge, -1 from the right.
  void horizontalArm(double edge, int direction, bool opposite) {
    edge -= kOverlap * direction;
    Stops stops = direction < 0 ? Stops{verticals_.back(), verticals_.front()}
                                : Stops{verticals_.front(), verticals_.back()};
    for (double y : horizontals_) {
      double stop = stopFor(arms_.horizontal == 2, y > kCentre ? arms_.up : arms_.down, opposite,
                            arms_.up && arms_.down, stops, direction);
      out_.push_back({std::min(stop, edge), y - half_, std::max(stop, edge), y + half_});
    }
  }

  // direction: +1 for an arm from the bottom edge, -1 from the top.
  void verticalArm(double edge, int direction, bool opposite) {
    edge -= kOverlap * direction;
    Stops stops = direction < 0 ? Stops{horizontals_.back(), horizontals_.front()}
                                : Stops{horizontals_.front(), horizontals_.back()};
    for (double x : verticals_) {
      double stop = stopFor(arms_.vertical == 2, x < kCentre ? arms_.left : arms_.right, opposite,
                            arms_.left && arms_.right, stops, direction);
      out_.push_back({x - half_, std::min(stop, edge), x + half_, std::max(stop, edge)});
    }
  }

  const BoxArms& arms_;
  double half_;
  std::vector<GlyphRect>& out_;
  std::vector<double> verticals_, horizontals_;
};

}  // namespace

double glyphInkGray(GlyphInk ink) {
  switch (ink) {
    case GlyphInk::kLightShade: return 0.75;
    case GlyphInk::kMediumShade: return 0.5;
    case GlyphInk::kDarkShade: return 0.25;
    case GlyphInk::kBlack: break;
  }
  return 0;
}

bool isDrawnGlyph(unsigned char code) {
  return (code >= kFirstBox && code <= kLastBox) || cellFill(code).has_value();
}

void drawnGlyphRects(unsigned char code, bool bold, std::vector<GlyphRect>& out) {
  if (code >= kFirstBox && code <= kLastBox) {
    BoxDrawing(kBoxArms[code - kFirstBox], (bold ? kBoldLineWidth : kLineWidth) / 2, out).draw();
  } else if (auto fill = cellFill(code)) {
    out.push_back(*fill);
  }
}

}  // namespace grv
