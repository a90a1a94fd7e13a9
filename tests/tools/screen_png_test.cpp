// The screen picture: a small framed box with a letter, drawn and read back
// pixel by pixel.
#include <cairo.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grvpdf/base/cairo_handles.h"
#include "screen_png.h"

namespace grv::tools {
namespace {

constexpr std::uint8_t kFrame = 0x03;  // cyan on black
constexpr std::uint8_t kLetter = 0x1E;  // yellow on blue

// A picture read back from its PNG file.
class Picture {
 public:
  explicit Picture(const std::string& path) : surface_(cairo_image_surface_create_from_png(path.c_str())) {}
  bool ok() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(surface_.get()); }
  int height() const { return cairo_image_surface_get_height(surface_.get()); }
  Rgb at(int x, int y) const {
    const unsigned char* row =
        cairo_image_surface_get_data(surface_.get()) + y * cairo_image_surface_get_stride(surface_.get());
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
  }

 private:
  CairoSurface surface_;
};

struct FrameCase {
  const char* name;
  std::u32string top, middle, bottom;  // five cells each; the letter in the middle one
  std::vector<int> horizontalRows;  // the pixel rows of the top line, within its cell
  std::vector<int> verticalColumns;  // the pixel columns of the left line, within its cell
};

class ScreenPngTest : public ::testing::TestWithParam<FrameCase> {
 protected:
  void SetUp() override {
    path_ =
        std::filesystem::temp_directory_path() / ("screen_png_test_" + std::to_string(::getpid()) + ".png");
  }
  void TearDown() override { std::filesystem::remove(path_); }
  std::filesystem::path path_;
};

TEST_P(ScreenPngTest, FrameLinesMeetAndTheLetterShowsInItsColours) {
  const FrameCase& c = GetParam();
  std::vector<TextCell> cells;
  for (const std::u32string* row : {&c.top, &c.middle, &c.bottom})
    for (char32_t ch : *row) cells.push_back({ch, kFrame});
  cells[7].attribute = kLetter;  // row 2, column 3: the letter
  std::string error;
  ASSERT_TRUE(writeScreenPng(cells, 5, 3, path_.string(), error)) << error;

  Picture picture(path_.string());
  ASSERT_TRUE(picture.ok());
  ASSERT_EQ(picture.width(), 5 * kCellWidth);
  ASSERT_EQ(picture.height(), 3 * kCellHeight);
  const Rgb cyan = textColour(3), black = textColour(0), blue = textColour(1);

  // The top line, from the left corner's middle to the right corner's,
  // across four cell edges, and the left line from the top corner down to
  // the bottom corner, across two: every pixel in the frame colour.
  for (int y : c.horizontalRows)
    for (int x = kCellWidth - 2; x <= 4 * kCellWidth + 1; ++x)
      ASSERT_EQ(picture.at(x, y), cyan) << "top line at x " << x << ", y " << y;
  for (int x : c.verticalColumns)
    for (int y = kCellHeight - 2; y <= 2 * kCellHeight + 1; ++y)
      ASSERT_EQ(picture.at(x, y), cyan) << "left line at x " << x << ", y " << y;
  // The outer corner closes: the top line's first row meets the left
  // line's first column.
  EXPECT_EQ(picture.at(c.verticalColumns.front(), c.horizontalRows.front()), cyan);

  // The backgrounds: black inside the box beside the letter, blue in the
  // letter's cell corner.
  EXPECT_EQ(picture.at(kCellWidth + 4, kCellHeight + 8), black);
  EXPECT_EQ(picture.at(2 * kCellWidth, kCellHeight), blue);
  EXPECT_EQ(picture.at(3 * kCellWidth - 1, 2 * kCellHeight - 1), blue);
  // The letter's cell holds pixels of the letter's yellow (nearer yellow
  // than blue where the letter's edges are smoothed), and nothing outside
  // its cell does.
  int letterPixels = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const Rgb pixel = picture.at(x, y);
      if (pixel.red < 0x80 || pixel.green < 0x80) continue;
      const bool inCell = x / kCellWidth == 2 && y / kCellHeight == 1;
      EXPECT_TRUE(inCell) << "yellow at " << x << ", " << y;
      ++letterPixels;
    }
  EXPECT_GT(letterPixels, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ScreenPngTest,
    ::testing::Values(FrameCase{"single", U"┌───┐", U"│ A │", U"└───┘", {7, 8}, {3, 4}},
                      FrameCase{"double", U"╔═══╗", U"║ A ║", U"╚═══╝", {5, 6, 9, 10}, {1, 2, 5, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenPng, RefusesCellsThatDoNotFillTheScreen) {
  std::string error;
  EXPECT_FALSE(writeScreenPng(std::vector<TextCell>(3), 2, 2, "/nonexistent/never.png", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace grv::tools
