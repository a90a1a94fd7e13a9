#include "screen_png.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <optional>

#include "grvpdf/base/cairo_handles.h"
#include "host/cp437.h"
#include "host/whole_file.h"

namespace grv::tools {
namespace {

// The VGA text palette, in the PC's colour numbers.
constexpr std::array<Rgb, 16> kPalette = {{
    {0x00, 0x00, 0x00},  // 0 black
    {0x00, 0x00, 0xAA},  // 1 blue
    {0x00, 0xAA, 0x00},  // 2 green
    {0x00, 0xAA, 0xAA},  // 3 cyan
    {0xAA, 0x00, 0x00},  // 4 red
    {0xAA, 0x00, 0xAA},  // 5 magenta
    {0xAA, 0x55, 0x00},  // 6 brown (dark yellow with its green halved)
    {0xAA, 0xAA, 0xAA},  // 7 light grey
    {0x55, 0x55, 0x55},  // 8 dark grey
    {0x55, 0x55, 0xFF},  // 9 light blue
    {0x55, 0xFF, 0x55},  // 10 light green
    {0x55, 0xFF, 0xFF},  // 11 light cyan
    {0xFF, 0x55, 0x55},  // 12 light red
    {0xFF, 0x55, 0xFF},  // 13 light magenta
    {0xFF, 0xFF, 0x55},  // 14 yellow
    {0xFF, 0xFF, 0xFF},  // 15 white
}};

// The line leaving the cell's centre towards each edge: 0 none, 1 single,
// 2 double.
enum Side { kUp, kRight, kDown, kLeft };
struct BoxLines {
  char32_t character;
  std::array<int, 4> arms;  // up, right, down, left
};
constexpr std::array<BoxLines, 40> kBoxLines = {{
    {U'─', {0, 1, 0, 1}}, {U'│', {1, 0, 1, 0}}, {U'┌', {0, 1, 1, 0}}, {U'┐', {0, 0, 1, 1}},
    {U'└', {1, 1, 0, 0}}, {U'┘', {1, 0, 0, 1}}, {U'├', {1, 1, 1, 0}}, {U'┤', {1, 0, 1, 1}},
    {U'┬', {0, 1, 1, 1}}, {U'┴', {1, 1, 0, 1}}, {U'┼', {1, 1, 1, 1}}, {U'═', {0, 2, 0, 2}},
    {U'║', {2, 0, 2, 0}}, {U'╒', {0, 2, 1, 0}}, {U'╓', {0, 1, 2, 0}}, {U'╔', {0, 2, 2, 0}},
    {U'╕', {0, 0, 1, 2}}, {U'╖', {0, 0, 2, 1}}, {U'╗', {0, 0, 2, 2}}, {U'╘', {1, 2, 0, 0}},
    {U'╙', {2, 1, 0, 0}}, {U'╚', {2, 2, 0, 0}}, {U'╛', {1, 0, 0, 2}}, {U'╜', {2, 0, 0, 1}},
    {U'╝', {2, 0, 0, 2}}, {U'╞', {1, 2, 1, 0}}, {U'╟', {2, 1, 2, 0}}, {U'╠', {2, 2, 2, 0}},
    {U'╡', {1, 0, 1, 2}}, {U'╢', {2, 0, 2, 1}}, {U'╣', {2, 0, 2, 2}}, {U'╤', {0, 2, 1, 2}},
    {U'╥', {0, 1, 2, 1}}, {U'╦', {0, 2, 2, 2}}, {U'╧', {1, 2, 0, 2}}, {U'╨', {2, 1, 0, 1}},
    {U'╩', {2, 2, 0, 2}}, {U'╪', {1, 2, 1, 2}}, {U'╫', {2, 1, 2, 1}}, {U'╬', {2, 2, 2, 2}},
}};

std::optional<std::array<int, 4>> boxArms(char32_t c) {
  for (const BoxLines& box : kBoxLines)
    if (box.character == c) return box.arms;
  return std::nullopt;
}

// A stretch of pixels [lo, hi) across or along the cell.
struct Span {
  int lo, hi;
};

// The bands a line of the given weight takes across the cell, around centre:
// one 2-pixel band, or two with a 2-pixel gap.
std::vector<Span> bandsOf(int weight, int centre) {
  if (weight == 1) return {{centre - 1, centre + 1}};
  if (weight == 2) return {{centre - 3, centre - 1}, {centre + 1, centre + 3}};
  return {};
}

struct Rect {
  int x, y, width, height;
};

// The rectangles of one arm. Each of its lines runs from the cell edge
// inwards to where it meets the lines crossing it, so that corners close and
// tees leave the gap the double line runs through.
std::vector<Rect> armRects(const std::array<int, 4>& arms, int side) {
  const bool horizontal = side == kRight || side == kLeft;
  const bool outward = side == kRight || side == kDown;  // runs to the far edge
  const int along = horizontal ? kCellWidth : kCellHeight;
  const int alongCentre = along / 2;
  const int acrossCentre = horizontal ? kCellHeight / 2 : kCellWidth / 2;
  const int opposite = (side + 2) % 4;
  const int lowSide = horizontal ? kUp : kLeft;  // the perpendicular arm beside the first band
  const int highSide = horizontal ? kDown : kRight;
  const int perpendicularWeight = std::max(arms[lowSide], arms[highSide]);

  // A band of the crossing lines: the one nearest this arm's edge or the farthest.
  auto crossing = [&](int weight, bool nearest) {
    std::vector<Span> bands = bandsOf(weight, alongCentre);
    return (nearest == outward) ? bands.back() : bands.front();
  };
  // Where a line stops that reaches over the given crossing band.
  auto inner = [&](int which, bool nearest) {
    const Span band = crossing(arms[which], nearest);
    return outward ? band.lo : band.hi;
  };

  std::vector<Span> bands = bandsOf(arms[side], acrossCentre);
  std::vector<Rect> rects;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    int stop;
    if (bands.size() == 1) {
      if (arms[opposite]) {
        stop = alongCentre;
      } else if (arms[lowSide] && arms[highSide]) {
        stop = inner(arms[lowSide] >= arms[highSide] ? lowSide : highSide, true);
      } else if (perpendicularWeight) {
        stop = inner(arms[lowSide] ? lowSide : highSide, false);
      } else {
        stop = alongCentre;
      }
    } else {
      const int mySide = i == 0 ? lowSide : highSide;
      const int otherSide = i == 0 ? highSide : lowSide;
      if (arms[mySide]) {
        stop = inner(mySide, true);
      } else if (arms[opposite]) {
        stop = alongCentre;
      } else if (arms[otherSide]) {
        stop = inner(otherSide, false);
      } else {
        stop = alongCentre;
      }
    }
    const Span run = outward ? Span{stop, along} : Span{0, stop};
    const Span band = bands[i];
    if (horizontal) {
      rects.push_back({run.lo, band.lo, run.hi - run.lo, band.hi - band.lo});
    } else {
      rects.push_back({band.lo, run.lo, band.hi - band.lo, run.hi - run.lo});
    }
  }
  return rects;
}

// Blocks as the share of the cell they fill; shades as the share of
// foreground mixed into the background over the whole cell.
struct Block {
  char32_t character;
  double x0, y0, x1, y1;  // the filled part, as fractions of the cell
  double share;  // of the foreground
};
constexpr std::array<Block, 8> kBlocks = {{
    {U'█', 0, 0, 1, 1, 1.0},
    {U'▄', 0, 0.5, 1, 1, 1.0},
    {U'▀', 0, 0, 1, 0.5, 1.0},
    {U'▌', 0, 0, 5.0 / 9, 1, 1.0},
    {U'▐', 5.0 / 9, 0, 1, 1, 1.0},
    {U'░', 0, 0, 1, 1, 0.25},
    {U'▒', 0, 0, 1, 1, 0.5},
    {U'▓', 0, 0, 1, 1, 0.75},
}};

void setColour(cairo_t* cr, Rgb c, double share = 1.0, Rgb under = {0, 0, 0}) {
  auto mix = [&](std::uint8_t top, std::uint8_t bottom) {
    return (top * share + bottom * (1 - share)) / 255.0;
  };
  cairo_set_source_rgb(cr, mix(c.red, under.red), mix(c.green, under.green), mix(c.blue, under.blue));
}

void fillRect(cairo_t* cr, double x, double y, double width, double height) {
  cairo_rectangle(cr, x, y, width, height);
  cairo_fill(cr);
}

// Draws the character as lines or fills; false when it is neither.
bool drawShape(cairo_t* cr, char32_t c, int x, int y, Rgb fg, Rgb bg) {
  if (auto arms = boxArms(c)) {
    setColour(cr, fg);
    for (int side = kUp; side <= kLeft; ++side)
      if ((*arms)[side])
        for (const Rect& r : armRects(*arms, side)) fillRect(cr, x + r.x, y + r.y, r.width, r.height);
    return true;
  }
  for (const Block& b : kBlocks) {
    if (b.character != c) continue;
    setColour(cr, fg, b.share, bg);
    fillRect(cr, x + b.x0 * kCellWidth, y + b.y0 * kCellHeight, (b.x1 - b.x0) * kCellWidth,
             (b.y1 - b.y0) * kCellHeight);
    return true;
  }
  return false;
}

void drawLetter(cairo_t* cr, char32_t c, int x, int y, Rgb fg, double baseline) {
  std::string text;
  appendUtf8(text, c);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  setColour(cr, fg);
  cairo_move_to(cr, x + (kCellWidth - extents.x_advance) / 2, y + baseline);
  cairo_show_text(cr, text.c_str());
}

bool isBlank(char32_t c) { return c == U' ' || c == 0 || c == 0x00A0; }

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Rgb textColour(int colour) { return kPalette[static_cast<std::size_t>(colour & 15)]; }

namespace {

bool drawAndWrite(const std::vector<TextCell>& cells, int columns, int rows, const std::string& path,
                  std::string& error) {
  if (columns <= 0 || rows <= 0 || cells.size() != static_cast<std::size_t>(columns) * rows) {
    error = "the screen has no cells or not columns x rows of them";
    return false;
  }
  CairoSurface surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * kCellWidth, rows * kCellHeight));
  CairoContext cr(cairo_create(surface.get()));
  cairo_select_font_face(cr.get(), "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr.get(), 14);  // about 8.4 pixels a character, as wide as the cell allows
  cairo_font_extents_t font;
  cairo_font_extents(cr.get(), &font);
  const double baseline = (kCellHeight - (font.ascent + font.descent)) / 2 + font.ascent;

  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < columns; ++col) {
      const TextCell& cell = cells[static_cast<std::size_t>(row) * columns + col];
      const int x = col * kCellWidth, y = row * kCellHeight;
      const Rgb fg = textColour(cell.attribute & 15), bg = textColour((cell.attribute >> 4) & 7);
      setColour(cr.get(), bg);
      fillRect(cr.get(), x, y, kCellWidth, kCellHeight);
      if (isBlank(cell.character) || drawShape(cr.get(), cell.character, x, y, fg, bg)) continue;
      drawLetter(cr.get(), cell.character, x, y, fg, baseline);
    }
  }
  cairo_surface_flush(surface.get());
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
    error = std::string("the picture cannot be drawn: ") + cairo_status_to_string(cairo_status(cr.get()));
    return false;
  }
  std::string png;
  cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), appendBytes, &png);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = std::string("the PNG cannot be made: ") + cairo_status_to_string(status);
    return false;
  }
  Replaced written = replaceFileWhole(path, png);
  if (!written) {
    error = written.error;
    return false;
  }
  return true;
}

}  // namespace

bool writeScreenPng(const std::vector<TextCell>& cells, int columns, int rows, const std::string& path,
                    std::string& error) {
  const bool written = drawAndWrite(cells, columns, rows, path, error);
  // The font caches go with the picture (one picture a run), so that the
  // leak checker of the sanitizer builds sees everything freed.
  cairo_debug_reset_static_data();
  FcFini();
  return written;
}

}  // namespace grv::tools
