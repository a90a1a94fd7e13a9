// grvpdf --tile and --paper fit: the grid a page is cut into, the sheets of
// a poster with a blank region (looked at through pdftotext and pdftoppm's
// pixels), the page sizes of fitted PostScript pages, and bad input.
#include <gtest/gtest.h>

#include <set>

#include "grvpdf/grvpdf_options.h"
#include "grvpdf/tiles/pdf_tiles.h"
#include "grvpdf/tiles/tile_grid.h"
#include "pdf_tools.h"

namespace grv::test {
namespace {

namespace fs = std::filesystem;

TEST(TileGrid, PagesThatFitGoWhole) {
  struct Case {
    double width, height;
    Paper paper;
    double sheetWidth, sheetHeight;
  };
  for (const Case& c : {Case{612, 792, kLetter, 612, 792}, Case{792, 612, kLetter, 792, 612},
                        Case{612, 792, kA4, 595, 842}, Case{300, 200, kA4, 842, 595}}) {
    TileGrid grid = tileGrid(c.width, c.height, c.paper);
    EXPECT_TRUE(grid.whole) << c.width << " x " << c.height << " on " << c.paper.name;
    EXPECT_EQ(grid.sheetWidth, c.sheetWidth);
    EXPECT_EQ(grid.sheetHeight, c.sheetHeight);
  }
}

TEST(TileGrid, LargerPagesAreCutTheWayThatTakesFewerSheets) {
  struct Case {
    double width, height;
    Paper paper;
    bool turned;
    int rows, columns;
  };
  // Letter's pieces: 504 x 684 upright, 684 x 504 turned; A4's 487 x 734.
  for (const Case& c : {Case{1800, 1300, kLetter, false, 2, 4}, Case{30000, 2000, kLetter, true, 4, 44},
                        Case{1000, 1400, kA4, false, 2, 3}, Case{1008, 684, kLetter, false, 1, 2}}) {
    TileGrid grid = tileGrid(c.width, c.height, c.paper);
    EXPECT_FALSE(grid.whole);
    EXPECT_EQ(grid.sheetWidth > grid.sheetHeight, c.turned) << c.width << " x " << c.height;
    EXPECT_EQ(grid.rows, c.rows) << c.width << " x " << c.height;
    EXPECT_EQ(grid.columns, c.columns) << c.width << " x " << c.height;
    EXPECT_DOUBLE_EQ(grid.pieceWidth, grid.sheetWidth - 2 * kSheetMargin - kTileOverlap);
  }
}

TEST(TileGrid, PieceNames) {
  EXPECT_EQ(rowLetters(0), "A");
  EXPECT_EQ(rowLetters(25), "Z");
  EXPECT_EQ(rowLetters(26), "AA");
  EXPECT_EQ(rowLetters(27), "AB");
  EXPECT_EQ(rowLetters(26 + 26 * 26), "AAA");
  EXPECT_EQ(pieceName(1, 2), "B3");
}

// A PostScript printer file of one page of the size given, with the
// statements given.
std::string postScriptPoster(double width, double height, const std::string& body) {
  return "<< /PageSize [" + std::to_string(width) + " " + std::to_string(height) +
         "] >> setpagedevice\r\n/DOSfont findfont\r\n 12  scalefont setfont\r\n" + body + "showpage\r\n";
}

std::string nameAt(double x, double y, const std::string& name) {
  return std::to_string(x) + " " + std::to_string(y) + " moveto\r\n(" + name + ") show\r\n";
}

// 1800 x 1300 points: 2 rows of 4 letter pieces (504 x 684), each piece but
// B3 and B4 with a name near its top left corner; and a bar across the edge
// between A1 and A2, in their overlap.
constexpr double kPosterWidth = 1800, kPosterHeight = 1300, kPieceWidth = 504, kPieceHeight = 684;
const char* const kKept[] = {"A1", "A2", "A3", "A4", "B1", "B2"};

std::string posterWithBlankCorner() {
  std::string body;
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 4; ++column)
      if (row == 0 || column < 2)
        body += nameAt(column * kPieceWidth + 40, kPosterHeight - row * kPieceHeight - 40,
                       "Name" + pieceName(row, column));
  body += "500 900 8 100 rectfill\r\n";  // x 500 to 508 from the left, 300 to 400 from the top
  return postScriptPoster(kPosterWidth, kPosterHeight, body);
}

struct Tiles : ::testing::Test {
  ScratchDir dir;
  fs::path stream = dir.path() / "poster.prn", pdf = dir.path() / "poster.pdf";
  GrvpdfRun tile(const std::string& bytes, const Paper& paper = kLetter) {
    writeText(stream, bytes);
    GrvpdfOptions options = optionsFor(stream, pdf);
    options.tileSheets = paper;
    options.fitPages = true;
    return grvpdf(options);
  }
};

TEST_F(Tiles, BlankPiecesAreLeftOutAndTheRestNamedInReadingOrder) {
  GRV_NEED_PDF_TOOLS();
  GrvpdfRun run = tile(posterWithBlankCorner());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "grvpdf: " + pdf.string() +
                         ": 1 page on 7 sheets of letter (1 overview; 2 blank pieces left out)\n");
  ASSERT_EQ(pdfPages(pdf), 7);
  EXPECT_NE(pdfText(pdf, 1).find("6 sheets, rows A to B, columns 1 to 4; 2 blank ones left out"),
            std::string::npos)
      << pdfText(pdf, 1);
  for (int sheet = 0; sheet < 6; ++sheet) {
    std::string text = pdfText(pdf, sheet + 2), name = kKept[sheet];
    EXPECT_NE(text.find(name + " page 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Name" + name), std::string::npos) << text;  // the names stay text
  }
  // Each sheet names its neighbours; a neighbour left out is said to be.
  std::string a2 = pdfText(pdf, 3), b2 = pdfText(pdf, 7);
  for (const char* neighbour : {"left: A1", "right: A3", "below: B2"})
    EXPECT_NE(a2.find(neighbour), std::string::npos) << neighbour << "\n" << a2;
  EXPECT_EQ(a2.find("above:"), std::string::npos) << a2;
  EXPECT_NE(b2.find("right: B3 (blank, left out)"), std::string::npos) << b2;
  EXPECT_NE(b2.find("above: A2"), std::string::npos) << b2;
}

TEST_F(Tiles, NeighboursShareTheOverlapAndCutMarksShowTheirEdges) {
  GRV_NEED_PDF_TOOLS();
  ASSERT_EQ(tile(posterWithBlankCorner()).status, 0);
  GrayPage a1 = renderPage(pdf, 2, 72), a2 = renderPage(pdf, 3, 72);
  ASSERT_GT(a1.width, 0);
  // The printing starts at the margin; each sheet shows half the overlap
  // before its piece. The bar (page x 500 to 508, y 300 to 400) is on both.
  double before = kSheetMargin + kTileOverlap / 2;
  EXPECT_LT(a1.at(static_cast<int>(before + 504), static_cast<int>(before + 350)), 80);
  EXPECT_LT(a2.at(static_cast<int>(before - 2), static_cast<int>(before + 350)), 80);
  EXPECT_EQ(a2.at(static_cast<int>(before - 2), static_cast<int>(before + 450)), 255);
  // Cut marks in the margin along the piece's edges where a neighbour is:
  // A1 has one on its right and below, none on its left or above.
  int topMargin = static_cast<int>(kSheetMargin) - 8, leftMargin = static_cast<int>(kSheetMargin) - 8;
  auto darkNear = [](const GrayPage& page, int x, int y) {
    int darkest = 255;
    for (int dx = -1; dx <= 1; ++dx) darkest = std::min(darkest, page.at(x + dx, y));
    return darkest < 160;
  };
  EXPECT_TRUE(darkNear(a1, static_cast<int>(before + kPieceWidth), topMargin));
  EXPECT_FALSE(darkNear(a1, static_cast<int>(before), topMargin));
  EXPECT_TRUE(darkNear(a2, static_cast<int>(before), topMargin));
  int y = static_cast<int>(before + kPieceHeight);
  EXPECT_LT(std::min({a1.at(leftMargin, y - 1), a1.at(leftMargin, y), a1.at(leftMargin, y + 1)}), 160);
}

TEST_F(Tiles, TheOverviewShowsTheGridAndMarksThePiecesLeftOut) {
  GRV_NEED_PDF_TOOLS();
  ASSERT_EQ(tile(posterWithBlankCorner()).status, 0);
  GrayPage overview = renderPage(pdf, 1, 72);
  ASSERT_EQ(overview.width, 792);  // turned: the grid is wider than high
  double across = 4 * kPieceWidth, down = 2 * kPieceHeight;
  double scale = std::min((792 - 2 * kSheetMargin) / across, (612 - 2 * kSheetMargin) / down);
  double left = (792 - across * scale) / 2, top = kSheetMargin;
  auto at = [&](double x, double y) {
    return overview.at(static_cast<int>(left + x * scale), static_cast<int>(top + y * scale));
  };
  // A piece left out is greyed (off its cross), a kept one left white; the
  // grid's lines run between them.
  for (int column : {2, 3}) {
    int grey = at((column + 0.5) * kPieceWidth + 40, 1.5 * kPieceHeight);
    EXPECT_GT(grey, 150) << column;
    EXPECT_LT(grey, 235) << column;
  }
  EXPECT_EQ(at(1.5 * kPieceWidth + 40, 1.5 * kPieceHeight), 255);
  EXPECT_LT(at(2 * kPieceWidth, 0.5 * kPieceHeight), 200);
  std::string text = pdfText(pdf, 1);
  for (const char* name : {"A1", "A4", "B1", "B4"}) EXPECT_NE(text.find(name), std::string::npos) << name;
}

TEST_F(Tiles, PagesThatFitMakeOneSheetEach) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir out;
  for (const char* name : {"charts.prn", "charts_ps.prn", "wall_ps_landscape.prn"}) {
    fs::path tiled = out.path() / "tiles.pdf", plain = out.path() / "plain.pdf";
    GrvpdfOptions options = optionsFor(kStreams / name, tiled);
    options.tileSheets = kLetter;
    options.fitPages = true;
    GrvpdfRun run = grvpdf(options);
    ASSERT_EQ(run.status, 0) << name << run.err;
    ASSERT_EQ(grvpdf(optionsFor(kStreams / name, plain)).status, 0);
    int pages = pdfPages(plain);
    EXPECT_EQ(pdfPages(tiled), pages) << name;
    std::string counts = std::to_string(pages) + " pages on " + std::to_string(pages) + " sheets of letter\n";
    EXPECT_NE(run.out.find(counts), std::string::npos) << run.out;
  }
}

TEST_F(Tiles, A4Sheets) {
  GRV_NEED_PDF_TOOLS();
  GrvpdfRun run = tile(posterWithBlankCorner(), kA4);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(commandOutput("pdfinfo -f 2 -l 2 " + quoted(pdf)).find("595 x 842 pts (A4)"), std::string::npos);
  EXPECT_NE(pdfText(pdf, 2).find("NameA1"), std::string::npos);
}

struct TilesRefused : Tiles {
  void SetUp() override { writeText(pdf, "an older PDF"); }
  std::set<fs::path> files() const {
    std::set<fs::path> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.insert(entry.path());
    return names;
  }
};

TEST_F(TilesRefused, APageWithNothingOnIt) {
  GRV_NEED_PDF_TOOLS();
  for (auto [width, height] : {std::pair{1800.0, 1300.0}, std::pair{612.0, 792.0}}) {
    GrvpdfRun run = tile(postScriptPoster(width, height, ""));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("the page has nothing on it"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(readText(pdf), "an older PDF");
    EXPECT_EQ(files(), (std::set<fs::path>{pdf, stream}));
  }
}

TEST_F(TilesRefused, NoPlaceForTheSheets) {
  GRV_NEED_PDF_TOOLS();
  std::string poster = posterWithBlankCorner();
  writeText(stream, poster);
  for (auto [target, message] : {std::pair{dir.path() / "missing" / "tiles.pdf", "does not exist"},
                                 std::pair{stream, "would replace the printer file"}}) {
    GrvpdfOptions options = optionsFor(stream, target);
    options.tileSheets = kLetter;
    GrvpdfRun run = grvpdf(options);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
  }
  EXPECT_EQ(readText(stream), poster);
  EXPECT_EQ(readText(pdf), "an older PDF");
  EXPECT_EQ(files(), (std::set<fs::path>{pdf, stream}));
}

TEST_F(TilesRefused, APdfWithoutPagesOrNoPdf) {
  GRV_NEED_PDF_TOOLS();
  fs::path empty = dir.path() / "empty.pdf", notPdf = dir.path() / "not.pdf";
  writeText(empty,
            "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
            "2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n");
  writeText(notPdf, "Smith\r\n");
  EXPECT_EQ(tilePdf(empty, pdf, kLetter).error, "the PDF has no pages");
  EXPECT_EQ(tilePdf(notPdf, pdf, kLetter).error.rfind("cannot read the PDF", 0), 0u);
  EXPECT_EQ(readText(pdf), "an older PDF");
  EXPECT_EQ(files(), (std::set<fs::path>{pdf, empty, notPdf}));
}

TEST(TileOptions, CommandLines) {
  auto parsed = parseGrvpdfOptions({"--tile", "A4", "poster.prn"});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->tileSheets->name, kA4.name);
  EXPECT_TRUE(parsed.options->fitPages);  // tiles are cut from the pages at their own size
  parsed = parseGrvpdfOptions({"--paper", "a4", "--tile", "letter", "poster.prn"});
  ASSERT_TRUE(parsed.options);
  EXPECT_FALSE(parsed.options->fitPages);
  EXPECT_EQ(parsed.options->paper.name, kA4.name);
  parsed = parseGrvpdfOptions({"--paper", "Fit", "poster.prn"});
  ASSERT_TRUE(parsed.options);
  EXPECT_TRUE(parsed.options->fitPages);
  EXPECT_FALSE(parsed.options->tileSheets);
  for (auto bad : std::vector<std::vector<std::string>>{{"--tile", "legal", "a.prn"},
                                                        {"--tile", "fit", "a.prn"},
                                                        {"a.prn", "--tile"},
                                                        {"--paper", "poster", "a.prn"}})
    EXPECT_FALSE(parseGrvpdfOptions(bad).options) << bad[1];
}

// The raw bytes of the PDF: ghostscript writes its page objects plainly.
std::string pdfBytes(const fs::path& pdf) { return readText(pdf); }

TEST(PaperFit, PostScriptPagesAsLargeAsTheJobSetsThem) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path stream = dir.path() / "poster.prn", pdf = dir.path() / "poster.pdf";
  // A letter page (no size set) and a poster page; then one wider than a PDF
  // page may be, which comes in units of 3 points.
  writeText(
      stream,
      "/DOSfont findfont\r\n 12  scalefont setfont\r\n18  762  moveto\r\n(Letter) show\r\nshowpage\r\n" +
          postScriptPoster(1800, 1300, nameAt(18, 1270, "Poster Smith")) +
          postScriptPoster(30000, 2000, nameAt(29000, 30, "Far Jones")));
  GrvpdfOptions options = optionsFor(stream, pdf);
  options.fitPages = true;
  ASSERT_EQ(grvpdf(options).status, 0);
  std::string info = commandOutput("pdfinfo -f 1 -l 3 " + quoted(pdf));
  EXPECT_NE(info.find("Page    1 size:  612 x 792 pts (letter)"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    2 size:  1800 x 1300 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    3 size:  10000 x 666.67 pts"), std::string::npos) << info;
  std::string bytes = pdfBytes(pdf);
  auto third = bytes.find("/MediaBox [0 0 10000 666.67]");
  ASSERT_NE(third, std::string::npos);
  EXPECT_EQ(bytes.find("/UserUnit"), bytes.find("/UserUnit 3", third));  // on that page alone
  EXPECT_NE(pdfText(pdf, 3).find("Far Jones"), std::string::npos);

  // On paper the poster pages are scaled down to it.
  for (const Paper& paper : {kLetter, kA4}) {
    ASSERT_EQ(grvpdf(optionsFor(stream, pdf, paper)).status, 0);
    info = commandOutput("pdfinfo -f 1 -l 3 " + quoted(pdf));
    std::string size = paper.name == kLetter.name ? "612 x 792 pts (letter)" : "595 x 842 pts (A4)";
    for (const char* page : {"Page    1 size:  ", "Page    2 size:  ", "Page    3 size:  "})
      EXPECT_NE(info.find(page + size), std::string::npos) << info;
    EXPECT_NE(pdfText(pdf, 3).find("Far Jones"), std::string::npos);
    EXPECT_EQ(pdfBytes(pdf).find("/UserUnit"), std::string::npos);
  }
}

// A file of a text print, a poster print wider than a PDF page may be and a
// text print: the prints are made into PDFs each by its kind and joined, and
// the joined PDF keeps the poster's size and units; tiles are cut from it.
TEST(PaperFit, APosterBetweenTextPrintsKeepsItsSizeWhenTheyAreJoined) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path stream = dir.path() / "mixed.prn", pdf = dir.path() / "mixed.pdf";
  const std::string text = "Smith text\r\n\f";
  writeText(stream, text + postScriptPoster(30000, 2000, nameAt(29000, 30, "Far Jones")) + text);
  GrvpdfOptions options = optionsFor(stream, pdf);
  options.fitPages = true;
  ASSERT_EQ(grvpdf(options).status, 0);
  std::string info = commandOutput("pdfinfo -f 1 -l 3 " + quoted(pdf));
  // The text pages as large as their line, "Smith text": 10 characters and
  // the margins.
  for (const char* size : {"Page    1 size:  108 x 12 pts", "Page    2 size:  10000 x 666.67 pts",
                           "Page    3 size:  108 x 12 pts"})
    EXPECT_NE(info.find(size), std::string::npos) << size << "\n" << info;
  std::string bytes = pdfBytes(pdf);
  auto poster = bytes.find("/MediaBox [0 0 10000 666.67]");
  ASSERT_NE(poster, std::string::npos);
  EXPECT_NE(bytes.find("/UserUnit 3"), std::string::npos);
  EXPECT_EQ(bytes.find("/UserUnit"), bytes.rfind("/UserUnit"));  // on that page alone
  EXPECT_NE(pdfText(pdf, 2).find("Far Jones"), std::string::npos);
  EXPECT_NE(pdfText(pdf, 3).find("Smith text"), std::string::npos);

  options.tileSheets = kLetter;
  GrvpdfRun tiled = grvpdf(options);
  ASSERT_EQ(tiled.status, 0) << tiled.err;
  EXPECT_NE(tiled.out.find(": 3 pages on "), std::string::npos) << tiled.out;
  EXPECT_NE(pdfText(pdf, 3).find("Far Jones"), std::string::npos);  // a sheet of the poster's end
}

}  // namespace
}  // namespace grv::test
