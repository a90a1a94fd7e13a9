// The text printer's fonts found through fontconfig by family and style:
// the very files of fonts-dejavu-core, and no stand-in for a font that is
// not there.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "grvpdf/text/text_fonts.h"

namespace grv {
namespace {

std::string fileName(const std::optional<FontFile>& file) {
  return file ? std::filesystem::path(file->path).filename().string() : "";
}

TEST(TextFonts, DejaVuSansMonoPlainAndBoldByFamilyAndStyle) {
  EXPECT_EQ(fileName(findFontFile(kTextFont)), "DejaVuSansMono.ttf");
  EXPECT_EQ(fileName(findFontFile(kBoldTextFont)), "DejaVuSansMono-Bold.ttf");
}

TEST(TextFonts, AFontThatIsNotThereIsNotFound) {
  EXPECT_FALSE(findFontFile({"No Such Family Anywhere", "Book"}));
  EXPECT_FALSE(findFontFile({"DejaVu Sans Mono", "No Such Style"}));
}

TEST(TextFonts, BothLoadedWithTheirLetters) {
  std::array<TextFont, 2> fonts;
  ASSERT_EQ(loadTextFonts(fonts), "");
  for (const TextFont& font : fonts) {
    EXPECT_TRUE(font.face);
    EXPECT_NE(font.glyph['A'], 0u);
    EXPECT_NE(font.space, 0u);
    EXPECT_DOUBLE_EQ(font.advance, 1233.0 / 2048);  // of the font size: every letter as wide
  }
}

}  // namespace
}  // namespace grv
