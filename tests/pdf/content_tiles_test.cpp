// Tiles cut from the pages' content: a piece holds something when a
// character's cell reaches into it (known from the rows, without drawing);
// each sheet shows what the whole page shows there; a page of any width,
// a file of any number of prints, and the memory the run may take.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "grvpdf/text/page_drawing.h"
#include "grvpdf/text/text_stream.h"
#include "grvpdf/tiles/content_tiles.h"
#include "grvpdf/tiles/tile_grid.h"
#include "host/cp437.h"
#include "pdf_tools.h"

namespace grv::test {
namespace {

namespace fs = std::filesystem;

const PrinterCommands kDefaults = printerCommandsOf(PrinterSettings{});

// A text page 300 characters wide and 200 lines high with a mark in its
// bottom right corner alone.
std::string cornerPage() { return repeated("\r\n", 199) + std::string(299, ' ') + "X\r\n\f"; }

PageContent onlyPage(const std::string& stream) {
  PageContent kept;
  TextContentLayout layout(kDefaults, {0, 0}, {kLetter, 1, true}, [&](PageContent& page) { kept = page; });
  layout.feed(stream);
  layout.finish();
  return kept;
}

TEST(ContentTiles, PiecesHoldWhatTheCellsReachInto) {
  PageFonts fonts;
  ASSERT_EQ(loadPageFonts(fonts), "");
  PageDrawer drawer(fonts);
  PageContent page = onlyPage(cornerPage());
  ASSERT_DOUBLE_EQ(page.width, 36 + 300 * 7.2);
  ASSERT_DOUBLE_EQ(page.height, 200 * 12);
  ContentSheetPage sheets(page, drawer);
  TileGrid grid = tileGrid(page.width, page.height, kLetter);
  ASSERT_EQ(grid.pieces(), 20);
  std::vector<bool> inked = sheets.inkedPieces(grid);
  std::vector<bool> corner(20, false);
  corner.back() = true;
  EXPECT_EQ(inked, corner);
  // A name across the edge of two pieces is in both.
  page = onlyPage(std::string(68, ' ') + "Smith\r\n\f" + std::string(200, '.') + "\r\n\f");
  ContentSheetPage across(page, drawer);
  grid = tileGrid(page.width, page.height, kLetter);
  inked = across.inkedPieces(grid);
  ASSERT_GE(inked.size(), 2u);
  EXPECT_TRUE(inked[0] && inked[1]);
}

struct TileRun : ::testing::Test {
  ScratchDir dir;
  fs::path stream = dir.path() / "lpt1.prn", pdf = dir.path() / "tiles.pdf";
  GrvpdfRun tile(const std::string& bytes, const std::string& ghostscript = "gs") {
    writeText(stream, bytes);
    GrvpdfOptions options = optionsFor(stream, pdf);
    options.tileSheets = kLetter;
    options.fitPages = true;
    return grvpdf(options, ghostscript);
  }
};

TEST_F(TileRun, APageInkedInOneCornerIsOneSheet) {
  GRV_NEED_PDF_TOOLS();
  GrvpdfRun run = tile(cornerPage(), "grv-no-such-ghostscript");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "grvpdf: " + pdf.string() +
                         ": 1 page on 2 sheets of letter (1 overview; 19 blank pieces left out)\n");
  EXPECT_NE(pdfText(pdf, 2).find("D5 page 1"), std::string::npos) << pdfText(pdf, 2);
}

// 60,000 characters (432,036 points) across: 632 sheets turned, cut from
// the page as they are, the names at its far end on the last.
TEST_F(TileRun, APageSixtyThousandCharactersWide) {
  GRV_NEED_PDF_TOOLS();
  std::string line = "Near Smith ";
  while (line.size() < 59990) line += "\xC4\xC2\xC4 Jones \xC4";
  line.resize(59990, '\xC4');
  GrvpdfRun run = tile(line + "Far Jones\r\n\f", "grv-no-such-ghostscript");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "grvpdf: " + pdf.string() + ": 1 page on 633 sheets of letter (1 overview)\n");
  EXPECT_NE(pdfText(pdf, 2).find("Near Smith"), std::string::npos);
  EXPECT_NE(pdfText(pdf, 633).find("Far Jones"), std::string::npos);
}

// A print only Ghostscript reads whose page is blank gives no sheet; the
// text print after it still gets its own, and the pieces are joined.
TEST_F(TileRun, ABlankGhostscriptPrintBeforeATextPrint) {
  GRV_NEED_PDF_TOOLS();
  GrvpdfRun run = tile("%!PS\n/x 1 def x pop\nshowpage\nSmith family\r\n\f");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "grvpdf: " + pdf.string() + ": 2 pages on 1 sheet of letter (1 blank page left out)\n");
  EXPECT_NE(pdfText(pdf, 1).find("Smith family"), std::string::npos);
}

// Forty prints, text and grv's PostScript in turn, tiled in one go (the
// sheets of all of them through one PDF writer, without Ghostscript).
TEST_F(TileRun, FortyPrintsInTurn) {
  GRV_NEED_PDF_TOOLS();
  std::string text = readText(kStreams / "family_wall_index.prn"),
              postScript = readText(kStreams / "family_wall_index_ps.prn");
  std::string file;
  for (int i = 0; i < 20; ++i) file += text + postScript;
  GrvpdfRun run = tile(file, "grv-no-such-ghostscript");
  ASSERT_EQ(run.status, 0) << run.err;
  int pages = pdfPages(pdf);
  EXPECT_GE(pages, 40);
  EXPECT_EQ(run.out, "grvpdf: " + pdf.string() + ": " + std::to_string(pages) + " pages on " +
                         std::to_string(pages) + " sheets of letter\n");
}

// Each sheet of a wide poster shows what the whole page shows there: its
// piece and half the overlap round it, compared with the page drawn whole
// (--paper fit) at the same place, within antialiasing.
class PosterPieces : public ::testing::TestWithParam<const char*> {};

TEST_P(PosterPieces, EachSheetShowsItsPartOfThePage) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path stream = kStreams / GetParam(), whole = dir.path() / "whole.pdf", tiles = dir.path() / "tiles.pdf";
  GrvpdfOptions options = optionsFor(stream, whole);
  options.fitPages = true;
  ASSERT_EQ(grvpdf(options).status, 0);
  options.pdfFile = tiles.string();
  options.tileSheets = kLetter;
  GrvpdfRun run = grvpdf(options);
  ASSERT_EQ(run.status, 0) << run.err;
  GrayPage page = renderPage(whole, 1, 72);
  ASSERT_GT(page.width, 0);
  TileGrid grid = tileGrid(page.width, page.height, kLetter);
  ASSERT_FALSE(grid.whole);
  const std::regex name("([A-Z]+)([0-9]+) +page 1");
  int compared = 0;
  for (int sheet = 2; sheet <= pdfPages(tiles); ++sheet) {
    std::smatch found;
    std::string text = pdfText(tiles, sheet);
    ASSERT_TRUE(std::regex_search(text, found, name)) << text;
    int row = 0;
    for (char c : found[1].str()) row = row * 26 + (c - 'A' + 1);
    int column = std::stoi(found[2]) - 1;
    --row;
    GrayPage drawn = renderPage(tiles, sheet, 72);
    // The sheet's window onto the page, a pixel in from its edges.
    int left = static_cast<int>(kSheetMargin) + 1, top = static_cast<int>(kSheetMargin) + 1;
    int across = static_cast<int>(grid.pieceWidth + kTileOverlap) - 2,
        down = static_cast<int>(grid.pieceHeight + kTileOverlap) - 2;
    int pageLeft = static_cast<int>(column * grid.pieceWidth - kTileOverlap / 2) + 1,
        pageTop = static_cast<int>(row * grid.pieceHeight - kTileOverlap / 2) + 1;
    GrayPage a, b;
    a.width = b.width = across;
    a.height = b.height = down;
    for (int y = 0; y < down; ++y)
      for (int x = 0; x < across; ++x) {
        a.pixels.push_back(static_cast<unsigned char>(drawn.at(left + x, top + y)));
        b.pixels.push_back(static_cast<unsigned char>(page.at(pageLeft + x, pageTop + y)));
      }
    std::size_t beyond = 0;
    for (int y = 1; y + 1 < down; ++y)
      for (int x = 1; x + 1 < across; ++x) {
        int v = a.at(x, y), lo = 255, hi = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            lo = std::min(lo, b.at(x + dx, y + dy));
            hi = std::max(hi, b.at(x + dx, y + dy));
          }
        if (v < lo - 32 || v > hi + 32) ++beyond;
      }
    EXPECT_LT(static_cast<double>(beyond) / (across * down), 0.002) << found[0] << " on sheet " << sheet;
    ++compared;
  }
  EXPECT_GT(compared, 2);
}

INSTANTIATE_TEST_SUITE_P(SampleFamily, PosterPieces,
                         ::testing::Values("family_poster.prn", "family_poster_ps.prn"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

std::set<fs::path> filesIn(const fs::path& dir) {
  std::set<fs::path> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path());
  return names;
}

// A page that would take more than the run may (--memory 64, 8 MB a page's
// content): the message, status 1, the older PDF as it was and no file
// left, plain and tiled.
TEST(GrvpdfMemory, TheBoundReached) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path stream = dir.path() / "lpt1.prn", pdf = dir.path() / "lpt1.pdf";
  writeText(stream, repeated(std::string(50000, 'X') + "\r\n", 200) + "\f");
  writeText(pdf, "an older PDF");
  for (bool tiled : {false, true}) {
    GrvpdfOptions options = optionsFor(stream, pdf);
    options.fitPages = true;
    options.memoryMegabytes = 64;
    if (tiled) options.tileSheets = kLetter;
    GrvpdfRun run = grvpdf(options);
    EXPECT_EQ(run.status, 1) << tiled;
    EXPECT_EQ(run.err, "grvpdf: " + stream.string() +
                           ": ran out of memory: it may take 64 MB (--memory sets another bound)\n");
    EXPECT_EQ(readText(pdf), "an older PDF");
    EXPECT_EQ(filesIn(dir.path()), (std::set<fs::path>{stream, pdf}));
  }
}

}  // namespace
}  // namespace grv::test
