// The text printer's pages written as PDF by grvpdf itself: the drawn
// characters in DOSfont's shapes, the progress shown on a terminal, and one
// print made into a PDF from its bytes without Ghostscript.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "grvpdf/base/progress_line.h"
#include "grvpdf/text/box_glyphs.h"
#include "grvpdf/text/text_print_pdf.h"
#include "host/cp437.h"
#include "pdf_tools.h"

namespace grv::test {
namespace {

namespace fs = std::filesystem;

std::vector<GlyphRect> partsOf(const char* utf8, bool bold = false) {
  std::vector<GlyphRect> parts;
  drawnGlyphRects(static_cast<unsigned char>(cp437(utf8)[0]), bold, parts);
  return parts;
}

// Whether the rectangles cover the point (cell units), and with what ink.
bool covers(const std::vector<GlyphRect>& parts, double x, double y) {
  return std::any_of(parts.begin(), parts.end(),
                     [&](const GlyphRect& r) { return r.x0 <= x && x <= r.x1 && r.y0 <= y && y <= r.y1; });
}

// The box characters as DOSfont draws them: lines 60 units wide (100 in
// bold) down the middle of the cell, double lines 100 units either side of
// it, every arm 50 units past the cell's edge, corners and joins solid.
TEST(DrawnGlyphs, BoxCharactersInDosFontsShapes) {
  struct Case {
    const char* glyph;
    std::vector<std::pair<double, double>> inked, blank;
  } cases[] = {
      {"─",
       {{-50, 300}, {650, 300}, {300, 271}, {300, 329}},
       {{300, 335}, {300, 265}, {-55, 300}, {655, 300}}},
      {"│", {{300, -250}, {300, 850}, {271, 300}}, {{300, 855}, {335, 300}}},
      {"═", {{-50, 200}, {650, 400}}, {{300, 300}, {300, 100}, {300, 500}}},
      {"║", {{200, -250}, {400, 850}}, {{300, 300}, {100, 300}}},
      // The outer strokes of a double corner meet at the farther line, the
      // inner ones at the nearer; nothing goes up or left.
      {"╔",
       {{200, 400}, {650, 400}, {400, 200}, {200, -250}},
       {{300, 300}, {100, 400}, {200, 500}, {-50, 200}}},
      {"┼", {{-50, 300}, {650, 300}, {300, -250}, {300, 850}}, {{100, 100}}},
      // A single line down meets the nearer of the double lines across.
      {"╤", {{300, -250}, {300, 170}, {-50, 400}, {650, 200}}, {{300, 250}}},
  };
  for (const auto& c : cases) {
    auto parts = partsOf(c.glyph);
    ASSERT_FALSE(parts.empty()) << c.glyph;
    EXPECT_TRUE(isDrawnGlyph(static_cast<unsigned char>(cp437(c.glyph)[0]))) << c.glyph;
    for (auto [x, y] : c.inked) EXPECT_TRUE(covers(parts, x, y)) << c.glyph << " at " << x << "," << y;
    for (auto [x, y] : c.blank) EXPECT_FALSE(covers(parts, x, y)) << c.glyph << " at " << x << "," << y;
  }
  EXPECT_TRUE(covers(partsOf("─", true), 300, 345));  // bold: 100 units wide
  EXPECT_FALSE(covers(partsOf("─", true), 300, 355));
}

TEST(DrawnGlyphs, BlocksShadesAndTheSquare) {
  struct Case {
    const char* glyph;
    GlyphRect rect;
  } cases[] = {
      {"█", {0, -200, 600, 800}},
      {"▄", {0, -200, 600, 300}},
      {"▌", {0, -200, 300, 800}},
      {"▐", {300, -200, 600, 800}},
      {"▀", {0, 300, 600, 800}},
      {"■", {150, 150, 450, 450}},
      {"░", {0, -200, 600, 800, GlyphInk::kLightShade}},
      {"▒", {0, -200, 600, 800, GlyphInk::kMediumShade}},
      {"▓", {0, -200, 600, 800, GlyphInk::kDarkShade}},
  };
  for (const auto& c : cases) {
    auto parts = partsOf(c.glyph);
    ASSERT_EQ(parts.size(), 1u) << c.glyph;
    EXPECT_EQ(std::tie(parts[0].x0, parts[0].y0, parts[0].x1, parts[0].y1, parts[0].ink),
              std::tie(c.rect.x0, c.rect.y0, c.rect.x1, c.rect.y1, c.rect.ink))
        << c.glyph;
  }
  EXPECT_DOUBLE_EQ(glyphInkGray(GlyphInk::kLightShade), 0.75);
  EXPECT_DOUBLE_EQ(glyphInkGray(GlyphInk::kMediumShade), 0.5);
  EXPECT_DOUBLE_EQ(glyphInkGray(GlyphInk::kDarkShade), 0.25);
  for (const char* letter : {"A", "é", "ß", " ", "·"}) {
    EXPECT_FALSE(isDrawnGlyph(static_cast<unsigned char>(cp437(letter)[0]))) << letter;
    EXPECT_TRUE(partsOf(letter).empty()) << letter;
  }
}

// A text print learns its total before it writes its pages: the pages done
// and the total, the first and the last always shown, the line cleared at
// the end. (Nothing is shown when stderr is not a terminal: see
// GrvpdfProgress.)
TEST(ProgressLine, PagesDoneAndTheTotal) {
  std::ostringstream terminal;
  {
    ProgressLine shown(terminal, "", 0, std::chrono::milliseconds(0));
    for (int page = 1; page <= 3; ++page) shown.pagesDone(page, 3);
  }
  const std::string last = "grvpdf: page 3 of 3";
  EXPECT_EQ(terminal.str().find("\rgrvpdf: page 1 of 3"), 0u) << terminal.str();
  EXPECT_NE(terminal.str().find("\r" + last), std::string::npos) << terminal.str();
  EXPECT_TRUE(terminal.str().ends_with("\r" + std::string(last.size(), ' ') + "\r")) << terminal.str();
}

const PrinterCommands kDefaults = printerCommandsOf(PrinterSettings{});

TEST(TextPrintPdf, OnePrintFromItsBytes) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path pdf = dir.path() / "print.pdf";
  std::vector<std::pair<int, int>> progress;
  std::string print = "Abernethy\r\n" + cp437("┌──┐") + "\r\n\fBradshaw\r\n\f";
  TextPrintPdf made =
      textPrintToPdf(std::string_view(print), kDefaults, {kLetter, kDefaultFormLines, "Family"}, pdf,
                     [&](int done, int total) { progress.emplace_back(done, total); });
  ASSERT_TRUE(made.failure.empty()) << made.failure;
  EXPECT_EQ(made.pages, 2);
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
  EXPECT_EQ(pdfPages(pdf), 2);
  EXPECT_NE(pdfText(pdf, 1).find("Abernethy"), std::string::npos);
  EXPECT_NE(pdfText(pdf, 2).find("Bradshaw"), std::string::npos);
  EXPECT_NE(pdfInfo(pdf).find("Title:           Family\n"), std::string::npos) << pdfInfo(pdf);
  // The letters' font goes in the PDF, cut down to the letters used.
  EXPECT_NE(commandOutput("pdffonts " + quoted(pdf)).find("+DejaVuSansMono "), std::string::npos);
}

// One print of several in a file: its bytes from where it starts, as long
// as it is; what stands before and after it is not read.
TEST(TextPrintPdf, OnePrintWithinAFile) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path pdf = dir.path() / "second.pdf";
  std::string first = "Caldecott\r\n\f", second = "Dunstable\r\n\fEllerby\r\n\f", third = "Fairweather\r\n\f";
  std::istringstream file(first + second + third);
  file.seekg(static_cast<std::streamoff>(first.size()));
  TextPrintPdf made = textPrintToPdf(file, second.size(), kDefaults, {}, pdf);
  ASSERT_TRUE(made.failure.empty()) << made.failure;
  EXPECT_EQ(made.pages, 2);
  std::string text = pdfText(pdf);
  EXPECT_NE(text.find("Dunstable"), std::string::npos) << text;
  EXPECT_NE(text.find("Ellerby"), std::string::npos) << text;
  EXPECT_EQ(text.find("Caldecott"), std::string::npos) << text;
  EXPECT_EQ(text.find("Fairweather"), std::string::npos) << text;
}

TEST(TextPrintPdf, NothingToPrintOrNowhereToWrite) {
  ScratchDir dir;
  TextPrintPdf made = textPrintToPdf(std::string_view("\x12\x1b@\r\n"), kDefaults, {}, dir.path() / "a.pdf");
  EXPECT_EQ(made.pages, 0);
  EXPECT_TRUE(made.failure.empty());
  EXPECT_FALSE(fs::exists(dir.path() / "a.pdf"));
  made = textPrintToPdf(std::string_view("Smith\r\n\f"), kDefaults, {}, dir.path() / "none" / "a.pdf");
  EXPECT_NE(made.failure.find("does not exist"), std::string::npos) << made.failure;
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

// A text printer's file needs no Ghostscript, and its PDF is made from the
// file read in pieces, whatever its length.
TEST(Grvpdf, TextPrintsNeedNoGhostscript) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path stream = dir.path() / "lpt1.prn", pdf = dir.path() / "lpt1.pdf";
  std::string lines;
  for (int n = 0; n < 70000; ++n) lines += "SURNAME" + std::to_string(n) + "\r\n";
  writeText(stream, lines);
  GrvpdfRun run = grvpdf(optionsFor(stream, pdf), "grv-no-such-ghostscript");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "grvpdf: " + pdf.string() + ": 1061 pages\n");
  EXPECT_EQ(run.err, "");  // not a terminal: no progress
  EXPECT_NE(pdfText(pdf, 1061).find("SURNAME69999"), std::string::npos);
}

}  // namespace
}  // namespace grv::test
