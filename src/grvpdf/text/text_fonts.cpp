/*
 * Finds fonts through fontconfig, opens them with FreeType and fills in each TextFont: a cairo
 * face, its advance and a table from character code to glyph. The text fonts must load, or the
 * caller gets the reason; Courier may be absent, and the text fonts then take its place. Each
 * cairo face carries its FreeType face and a share of the library, so both last as long as cairo
 * needs them.
 */
#include "grvpdf/text/text_fonts.h"

#include <cairo-ft.h>

#include <cstring>
#include <memory>

#include "grvpdf/text/box_glyphs.h"
#include "grvpdf/text/font_handles.h"
#include "host/cp437.h"

namespace grv {
namespace {

bool isBlankOrCommand(unsigned char c) { return c == ' ' || c == 255 || c < 32 || c == 127; }

// A pattern can hold several values for one property, such as a family's names, so each is
// compared until fontconfig has no more.
bool holdsString(FcPattern* pattern, const char* object, const char* wanted) {
  FcChar8* value = nullptr;
  for (int n = 0; FcPatternGetString(pattern, object, n, &value) == FcResultMatch; ++n)
    if (std::strcmp(reinterpret_cast<const char*>(value), wanted) == 0) return true;
  return false;
}

// A FreeType face in cairo's keeping: cairo keeps faces in caches of its own
// after the PDF is done, and lets go of this with the last of them. The
// library goes after the face.
struct FaceOwner {
  FreeTypeLibrary library;
  FreeTypeFace face;
};
// cairo tells user data apart by the key's address, so its content does not matter.
const cairo_user_data_key_t kFaceKey{};

void releaseFace(void* owner) { delete static_cast<FaceOwner*>(owner); }

// The glyph a code page 437 code is set with: its letter, or for Courier-Bold
// the standard encoding's curly quotes in place of the ASCII ones.
enum class Encoding { kCodePage437, kStandard };
unsigned long charOf(unsigned char code, Encoding encoding) {
  if (encoding == Encoding::kStandard && code == '\'') return 0x2019;
  if (encoding == Encoding::kStandard && code == '`') return 0x2018;
  return kCp437ToUnicode[code];
}

std::string loadFont(const FreeTypeLibrary& library, const FontName& name, TextFont& font,
                     Encoding encoding = Encoding::kCodePage437) {
  std::optional<FontFile> file = findFontFile(name);
  if (!file)
    return std::string("the font ") + name.family + " " + name.style +
           " is missing (Debian package fonts-dejavu-core)";
  FT_Face opened = nullptr;
  if (FT_New_Face(library.get(), file->path.c_str(), file->index, &opened) != 0)
    return "the font " + file->path + " is missing (Debian package fonts-dejavu-core)";
  // Owned from here on, so that an early return frees the face; the copied library handle keeps
  // FreeType running for it.
  auto owner = std::make_unique<FaceOwner>(FaceOwner{library, FreeTypeFace(opened)});
  FT_Face face = owner->face.get();
  // cairo does not take over the FreeType face, hence the user data below, whose release function
  // runs when cairo drops its font face.
  font.face.reset(cairo_ft_font_face_create_for_ft_face(face, 0));
  if (cairo_font_face_set_user_data(font.face.get(), &kFaceKey, owner.get(), releaseFace) !=
      CAIRO_STATUS_SUCCESS) {
    font.face.reset();  // before the FreeType face it was made from
    return "cannot use the font " + file->path;
  }
  owner.release();  // cairo's now
  // Font units become a fraction of the font size: 600 units of an em of 1000 give 0.6.
  font.advance = static_cast<double>(face->max_advance_width) / face->units_per_EM;
  font.space = FT_Get_Char_Index(face, ' ');
  // Blanks, commands and drawn characters keep glyph 0, which is also what FreeType returns for a
  // character the font lacks, so 0 means no letter to set.
  for (int code = 32; code < 256; ++code)
    if (!isBlankOrCommand(static_cast<unsigned char>(code)) &&
        !isDrawnGlyph(static_cast<unsigned char>(code)))
      font.glyph[static_cast<std::size_t>(code)] =
          FT_Get_Char_Index(face, charOf(static_cast<unsigned char>(code), encoding));
  return {};
}

}  // namespace

std::optional<FontFile> findFontFile(const FontName& font) {
  FontPattern wanted(FcPatternCreate());
  if (!wanted) return std::nullopt;
  FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family));
  FcPatternAddString(wanted.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(font.style));
  // fontconfig expects both substitutions, the configuration's and then the defaults, before a
  // match is asked for.
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  FontPattern match(FcFontMatch(nullptr, wanted.get(), &result));
  // fontconfig always offers some font: only the one asked for will do.
  if (!match || !holdsString(match.get(), FC_FAMILY, font.family) ||
      !holdsString(match.get(), FC_STYLE, font.style))
    return std::nullopt;
  FcChar8* path = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
  // The path belongs to match, so it is copied before match goes; the index stays 0 if the pattern
  // has none.
  FontFile file{reinterpret_cast<const char*>(path)};
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
  return file;
}

std::string loadTextFonts(std::array<TextFont, 2>& fonts) {
  FT_Library started = nullptr;
  if (FT_Init_FreeType(&started) != 0) return "cannot start the font engine";
  // This handle ends with the function, but each face's owner holds a copy, so the library
  // outlives it.
  FreeTypeLibrary library(started, FreeTypeLibraryFree{});
  std::string error = loadFont(library, kTextFont, fonts[0]);
  return error.empty() ? loadFont(library, kBoldTextFont, fonts[1]) : error;
}

std::string loadPageFonts(PageFonts& fonts) {
  std::string error = loadTextFonts(fonts.text);
  if (!error.empty()) return error;
  fonts.hasCourier = false;
  // Courier is used only as a pair: if either weight is missing or does not load, both are
  // replaced below, and that is no error.
  if (findFontFile(kCourierFont) && findFontFile(kBoldCourierFont)) {
    FT_Library started = nullptr;
    if (FT_Init_FreeType(&started) == 0) {
      FreeTypeLibrary library(started, FreeTypeLibraryFree{});
      fonts.hasCourier = loadFont(library, kCourierFont, fonts.courier[0]).empty() &&
                         loadFont(library, kBoldCourierFont, fonts.courier[1], Encoding::kStandard).empty();
    }
  }
  if (!fonts.hasCourier) {
    for (std::size_t weight = 0; weight < 2; ++weight) {
      // Both handles release the face in the end, so the second needs a reference of its own.
      // Resetting also drops a Courier face that loaded before its partner failed.
      fonts.courier[weight].face.reset(cairo_font_face_reference(fonts.text[weight].face.get()));
      fonts.courier[weight].advance = fonts.text[weight].advance;
      fonts.courier[weight].glyph = fonts.text[weight].glyph;
      fonts.courier[weight].space = fonts.text[weight].space;
    }
  }
  return {};
}

}  // namespace grv
