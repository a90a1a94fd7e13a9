// The letters of grvpdf's PDFs: a text printer's in DejaVu Sans Mono and
// DejaVu Sans Mono Bold (Debian's fonts-dejavu-core); a PostScript
// printer's in its Courier and Courier-Bold, which are Nimbus Mono PS
// (fonts-urw-base35, the fonts Ghostscript prints Courier with), where
// that is installed. Found through fontconfig by their family and style,
// opened with FreeType and made cairo font faces.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "grvpdf/base/cairo_handles.h"

namespace grv {

// A font as fontconfig names it.
struct FontName {
  const char* family;
  const char* style;
};
inline constexpr FontName kTextFont{"DejaVu Sans Mono", "Book"};
inline constexpr FontName kBoldTextFont{"DejaVu Sans Mono", "Bold"};
inline constexpr FontName kCourierFont{"Nimbus Mono PS", "Regular"};
inline constexpr FontName kBoldCourierFont{"Nimbus Mono PS", "Bold"};

struct FontFile {
  std::string path;
  int index = 0;  // of the face within the file
};
// The file of the font fontconfig has by that family and style; none when it
// has none (where it would offer another font in its place).
std::optional<FontFile> findFontFile(const FontName& font);

struct TextFont {
  CairoFontFace face;
  double advance = 0.6;  // of the font size
  std::array<unsigned long, 256> glyph{};  // by code page 437 code; 0 for none and for the drawn characters
  unsigned long space = 0;
};

// The plain font into fonts[0], the bold one into fonts[1]: empty, or why
// they cannot be had.
std::string loadTextFonts(std::array<TextFont, 2>& fonts);

// Every face the pages' letters are set in, loaded once for a run and
// shared by everything that draws pages.
struct PageFonts {
  std::array<TextFont, 2> text;  // plain, bold
  // Courier as DOSfont has it (plain, with DOSfont's characters) and
  // Courier-Bold as a PostScript printer has it (its standard encoding: a
  // quote and a backquote are the curly quotes). A character it lacks is
  // taken from the text font. Without Nimbus Mono PS, the text fonts.
  std::array<TextFont, 2> courier;
  bool hasCourier = false;
};
std::string loadPageFonts(PageFonts& fonts);

}  // namespace grv
