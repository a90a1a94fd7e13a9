// grv's own PostScript read by grvpdf itself: the statements it knows (and
// the near ones it does not), the pages placed as Ghostscript's page device
// places them, and the sample family's PostScript prints made both ways,
// by grvpdf and by Ghostscript (--ghostscript), giving the same pages, page
// sizes, words and pictures; a print with one statement grv does not write
// goes to Ghostscript.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "grvpdf/own_postscript/grv_statements.h"
#include "grvpdf/own_postscript/own_postscript.h"
#include "host/cp437.h"
#include "pdf_tools.h"

namespace grv::test {
namespace {

namespace fs = std::filesystem;

TEST(GrvStatements, ExactlyAsGrvWritesThem) {
  struct Case {
    const char* line;
    StatementKind kind;
    int x = 0, y = 0;
    const char* text = "";
  };
  const Case cases[] = {
      {"/DOSfont findfont", StatementKind::kFont},
      {"/Courier-Bold findfont", StatementKind::kFont},
      {" 12  scalefont setfont", StatementKind::kScaleFont, 12},
      {"18  762  moveto", StatementKind::kMoveTo, 18, 762},
      {"18 -6  moveto", StatementKind::kMoveTo, 18, -6},
      {"18  1015530  moveto", StatementKind::kMoveTo, 18, 1015530},
      {"(Smith) show", StatementKind::kShow, 0, 0, "Smith"},
      {"(A\\(B\\) \\\\) show", StatementKind::kShow, 0, 0, "A(B) \\"},
      {"() show", StatementKind::kShow},
      {"showpage", StatementKind::kShowPage},
      {"-90.0 rotate -792 0 translate", StatementKind::kTurn, 792},
      {"<< /PageSize [1541 1404] >> setpagedevice", StatementKind::kPageSize, 1541, 1404},
      // Near ones: blanks, other numbers, escapes and words grv never writes.
      {"/DOSfont  findfont", StatementKind::kForeign},
      {"/Courier findfont", StatementKind::kForeign},
      {"12 scalefont setfont", StatementKind::kForeign},
      {" 012  scalefont setfont", StatementKind::kForeign},
      {"18 762 moveto", StatementKind::kForeign},
      {"20  762  moveto", StatementKind::kForeign},
      {"18  762  lineto", StatementKind::kForeign},
      {"(Smith)show", StatementKind::kForeign},
      {"(A(B)) show", StatementKind::kForeign},
      {"(A\\n) show", StatementKind::kForeign},
      {"(A\\101) show", StatementKind::kForeign},
      {"(unended show", StatementKind::kForeign},
      {" showpage", StatementKind::kForeign},
      {"showpage ", StatementKind::kForeign},
      {"90 rotate", StatementKind::kForeign},
      {"-90.0 rotate -792 10 translate", StatementKind::kForeign},
      {"<< /PageSize [612 792] /Orientation 1 >> setpagedevice", StatementKind::kForeign},
      {"%!PS-Adobe-3.0", StatementKind::kForeign},
      {"", StatementKind::kForeign},
      {"500 900 8 100 rectfill", StatementKind::kForeign},
  };
  for (const Case& c : cases) {
    Statement s = readStatement(c.line);
    EXPECT_EQ(s.kind, c.kind) << c.line;
    if (s.kind != c.kind || c.kind == StatementKind::kForeign) continue;
    if (c.kind == StatementKind::kShow) {
      EXPECT_EQ(s.text, c.text) << c.line;
    } else if (c.kind != StatementKind::kFont) {
      EXPECT_EQ(s.x, c.x) << c.line;
      EXPECT_EQ(s.y, c.y) << c.line;
    }
  }
  EXPECT_TRUE(readStatement("/Courier-Bold findfont").bold);
  EXPECT_FALSE(readStatement("/DOSfont findfont").bold);
}

struct ReadPage {
  double width, height;
  std::vector<CharacterRow> rows;
  std::vector<std::string> runs;
};

struct Read {
  std::vector<ReadPage> pages;
  std::string foreign;
};

Read readPostScript(const std::string& stream, const PostScriptPlacement& placement = {},
                    std::size_t piece = 0) {
  Read read;
  OwnPostScriptLayout layout(placement, [&](PageContent& page) {
    ReadPage out{page.width, page.height, page.rows(), {}};
    for (const CharacterRow& row : page.rows()) {
      PageContent::RunReader reader(page, row);
      for (CellRun run; reader.next(run);) out.runs.push_back(std::string(run.text));
    }
    read.pages.push_back(out);
  });
  if (piece == 0) piece = stream.size() + 1;
  for (std::size_t at = 0; at < stream.size(); at += piece)
    layout.feed(std::string_view(stream).substr(at, piece));
  layout.finish();
  read.foreign = layout.foreign();
  return read;
}

const std::string kSetup = "/DOSfont findfont\r\n 12  scalefont setfont\r\n";

// Lines where the page device puts them: from the top of the page, the
// cells 0.8 of the type size above the baseline; on A4 a letter page scaled
// to its width at the top; a landscape page upright; with fit a page of its
// own size.
TEST(OwnPostScript, PagesPlacedAsThePageDevicePlacesThem) {
  const std::string portrait = kSetup + "18  762  moveto\r\n(AB CD) show\r\n(EF) show\r\nshowpage\r\n";
  Read read = readPostScript(portrait);
  ASSERT_EQ(read.pages.size(), 1u);
  EXPECT_EQ(read.foreign, "");
  const ReadPage& page = read.pages[0];
  EXPECT_EQ(page.width, 612);
  EXPECT_EQ(page.height, 792);
  ASSERT_EQ(page.rows.size(), 1u);
  EXPECT_DOUBLE_EQ(page.rows[0].left, 18);
  EXPECT_DOUBLE_EQ(page.rows[0].baseline, 30);
  EXPECT_DOUBLE_EQ(page.rows[0].pitch, 7.2);
  EXPECT_DOUBLE_EQ(page.rows[0].size, 12);
  EXPECT_EQ(page.runs, (std::vector<std::string>{"AB", "CDEF"}));  // the second show goes on from the first

  Read a4 = readPostScript(portrait, {kA4, false});
  double scale = 595.0 / 612;
  EXPECT_EQ(a4.pages[0].width, 595);
  EXPECT_EQ(a4.pages[0].height, 842);
  EXPECT_DOUBLE_EQ(a4.pages[0].rows[0].left, 18 * scale);
  EXPECT_DOUBLE_EQ(a4.pages[0].rows[0].baseline, 30 * scale);

  const std::string landscape =
      kSetup + "-90.0 rotate -792 0 translate\r\n18  582  moveto\r\n(Wall) show\r\nshowpage\r\n";
  Read turned = readPostScript(landscape);
  EXPECT_EQ(turned.pages[0].width, 792);
  EXPECT_EQ(turned.pages[0].height, 612);
  EXPECT_DOUBLE_EQ(turned.pages[0].rows[0].baseline, 30);

  const std::string poster =
      kSetup + "<< /PageSize [1404 1541] >> setpagedevice\r\n-90.0 rotate -1541 0 translate\r\n" +
      "18  1374  moveto\r\n(Poster) show\r\nshowpage\r\n";
  Read fitted = readPostScript(poster, {kLetter, true});
  EXPECT_EQ(fitted.pages[0].width, 1541);
  EXPECT_EQ(fitted.pages[0].height, 1404);
  EXPECT_DOUBLE_EQ(fitted.pages[0].rows[0].baseline, 30);
  Read onLetter = readPostScript(poster);
  double small = std::min(612.0 / 1404, 792.0 / 1541);
  EXPECT_EQ(onLetter.pages[0].width, 792);
  EXPECT_EQ(onLetter.pages[0].height, 612);
  EXPECT_DOUBLE_EQ(onLetter.pages[0].rows[0].size, 12 * small);
  EXPECT_DOUBLE_EQ(onLetter.pages[0].rows[0].baseline, 612 - 1374 * small);
}

// Command codes take no room in DOSfont; blanks take room but are not
// kept; Courier-Bold sets letters and signs only.
TEST(OwnPostScript, WhatAStringPuts) {
  Read read = readPostScript(kSetup +
                             "18  762  moveto\r\n(\x12\x1b@A  B) show\r\n/Courier-Bold findfont\r\n"
                             " 12  scalefont setfont\r\n(CD) show\r\nshowpage\r\n");
  ASSERT_EQ(read.pages.size(), 1u);
  // ESC takes no room, the "@" of ESC @ (the Initialize command) prints.
  EXPECT_EQ(read.pages[0].runs, (std::vector<std::string>{"@A", "B", "CD"}));
  Read boxes = readPostScript(kSetup +
                              "/Courier-Bold findfont\r\n 12  scalefont setfont\r\n18  762  moveto\r\n"
                              "(\xC4) show\r\nshowpage\r\n");
  EXPECT_NE(boxes.foreign, "");
}

TEST(OwnPostScript, ForeignPrints) {
  struct Case {
    const char* what;
    std::string stream;
  } cases[] = {
      {"a header", "%!PS\r\n" + kSetup + "18  762  moveto\r\n(A) show\r\nshowpage\r\n"},
      {"a statement grv never writes", kSetup + "18  762  moveto\r\n(A) show\r\n0 0 moveto\r\nshowpage\r\n"},
      {"line ends of LF alone",
       "/DOSfont findfont\n 12  scalefont setfont\n18  762  moveto\n(A) show\nshowpage\n"},
      {"a string shown without a font", "18  762  moveto\r\n(A) show\r\nshowpage\r\n"},
      {"a string shown without a place", kSetup + "(A) show\r\nshowpage\r\n"},
      {"findfont without its size", "/DOSfont findfont\r\n18  762  moveto\r\n(A) show\r\nshowpage\r\n"},
      {"a page size set after the page was written on",
       kSetup + "18  762  moveto\r\n(A) show\r\n<< /PageSize [612 792] >> setpagedevice\r\nshowpage\r\n"},
      {"a turn about another height",
       kSetup + "-90.0 rotate -612 0 translate\r\n18  582  moveto\r\n(A) show\r\nshowpage\r\n"},
      {"a type size of 0",
       "/DOSfont findfont\r\n 0  scalefont setfont\r\n18  762  moveto\r\n(A) show\r\nshowpage\r\n"},
  };
  for (const Case& c : cases) {
    Read read = readPostScript(c.stream);
    EXPECT_NE(read.foreign, "") << c.what;
    EXPECT_TRUE(read.pages.empty()) << c.what;
  }
  // What follows the last showpage is never put out: anything may stand
  // there.
  Read tail = readPostScript(kSetup + "18  762  moveto\r\n(A) show\r\nshowpage\r\nnonsense\r\n(B) show\r\n");
  EXPECT_EQ(tail.foreign, "");
  EXPECT_EQ(tail.pages.size(), 1u);
}

TEST(OwnPostScript, FedPieceByPiece) {
  std::string stream = readText(kStreams / "family_wall_landscape.prn");
  Read whole = readPostScript(stream);
  ASSERT_GT(whole.pages.size(), 1u);
  for (std::size_t piece : {1, 7, 4096}) {
    Read pieces = readPostScript(stream, {}, piece);
    ASSERT_EQ(pieces.pages.size(), whole.pages.size()) << piece;
    for (std::size_t p = 0; p < whole.pages.size(); ++p) EXPECT_EQ(pieces.pages[p].runs, whole.pages[p].runs);
  }
}

// The size of each page as a viewer shows it (turned as the page says).
std::vector<std::pair<double, double>> shownSizes(const fs::path& pdf) {
  int pages = pdfPages(pdf);
  std::istringstream info(commandOutput("pdfinfo -f 1 -l " + std::to_string(pages) + " " + quoted(pdf)));
  std::vector<std::pair<double, double>> sizes(static_cast<std::size_t>(std::max(pages, 0)));
  std::vector<int> turns(sizes.size());
  for (std::string line; std::getline(info, line);) {
    int page = 0;
    double w = 0, h = 0;
    int rot = 0;
    if (std::sscanf(line.c_str(), "Page %d size: %lf x %lf", &page, &w, &h) == 3 && page >= 1 &&
        page <= pages)
      sizes[static_cast<std::size_t>(page - 1)] = {w, h};
    if (std::sscanf(line.c_str(), "Page %d rot: %d", &page, &rot) == 2 && page >= 1 && page <= pages)
      turns[static_cast<std::size_t>(page - 1)] = rot;
  }
  for (std::size_t i = 0; i < sizes.size(); ++i)
    if (turns[i] % 180 != 0) std::swap(sizes[i].first, sizes[i].second);
  return sizes;
}

// The words (runs of two or more letters or digits) of each page, sorted.
std::vector<std::string> pageWords(const fs::path& pdf, int page) {
  std::vector<std::string> words;
  std::string word;
  for (char c : pdfText(pdf, page) + " ") {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
      word += c;
    } else {
      if (word.size() >= 2) words.push_back(word);
      word.clear();
    }
  }
  std::sort(words.begin(), words.end());
  return words;
}

// How two pictures of a page differ beyond antialiasing: the pixels of one
// that no pixel of the other's 3 x 3 neighbourhood comes within the
// tolerance of, as a share of all pixels, and the mean difference.
struct PictureDifference {
  double beyond = 1, mean = 255;
};
PictureDifference pictureDifference(const GrayPage& a, const GrayPage& b) {
  if (a.width != b.width || a.height != b.height || a.pixels.empty()) return {};
  constexpr int kTolerance = 32;
  auto beyond = [&](const GrayPage& x, const GrayPage& y) {
    std::size_t count = 0;
    for (int row = 0; row < x.height; ++row)
      for (int col = 0; col < x.width; ++col) {
        int v = x.at(col, row), lo = 255, hi = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            if (col + dx < 0 || row + dy < 0 || col + dx >= y.width || row + dy >= y.height) continue;
            lo = std::min(lo, y.at(col + dx, row + dy));
            hi = std::max(hi, y.at(col + dx, row + dy));
          }
        if (v < lo - kTolerance || v > hi + kTolerance) ++count;
      }
    return count;
  };
  double sum = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(a.pixels[i] - b.pixels[i]);
  double pixels = static_cast<double>(a.pixels.size());
  return {static_cast<double>(std::max(beyond(a, b), beyond(b, a))) / pixels, sum / pixels};
}

struct BothWays {
  const char* file;
  bool fit;
};

class OwnPostScriptAgainstGhostscript : public ::testing::TestWithParam<BothWays> {};

TEST_P(OwnPostScriptAgainstGhostscript, SamePagesSizesWordsAndPictures) {
  GRV_NEED_PDF_TOOLS();
  const BothWays& c = GetParam();
  ScratchDir dir;
  fs::path stream = kStreams / c.file, own = dir.path() / "own.pdf", gs = dir.path() / "gs.pdf";
  GrvpdfOptions options = optionsFor(stream, own);
  options.fitPages = c.fit;
  // grvpdf's own reading needs no Ghostscript.
  GrvpdfRun run = grvpdf(options, "grv-no-such-ghostscript");
  ASSERT_EQ(run.status, 0) << run.err;
  options.pdfFile = gs.string();
  options.ghostscriptOnly = true;
  run = grvpdf(options);
  ASSERT_EQ(run.status, 0) << run.err;
  int pages = pdfPages(gs);
  ASSERT_GT(pages, 0);
  ASSERT_EQ(pdfPages(own), pages);
  auto ownSizes = shownSizes(own), gsSizes = shownSizes(gs);
  for (int p = 1; p <= pages; ++p) {
    auto [ownWidth, ownHeight] = ownSizes[static_cast<std::size_t>(p - 1)];
    auto [gsWidth, gsHeight] = gsSizes[static_cast<std::size_t>(p - 1)];
    EXPECT_NEAR(ownWidth, gsWidth, 0.01) << "page " << p;
    EXPECT_NEAR(ownHeight, gsHeight, 0.01) << "page " << p;
    EXPECT_EQ(pageWords(own, p), pageWords(gs, p)) << "page " << p;
    PictureDifference difference = pictureDifference(renderPage(own, p, 72), renderPage(gs, p, 72));
    EXPECT_LT(difference.beyond, 0.002) << "page " << p;
    EXPECT_LT(difference.mean, 4) << "page " << p;  // letters antialiased a little otherwise
  }
}

INSTANTIATE_TEST_SUITE_P(
    SampleFamily, OwnPostScriptAgainstGhostscript,
    ::testing::Values(BothWays{"charts_ps.prn", false}, BothWays{"family_index_ps.prn", false},
                      BothWays{"family_wall_ps.prn", false}, BothWays{"family_wall_landscape.prn", false},
                      BothWays{"family_wall_index_ps.prn", false}, BothWays{"family_poster_ps.prn", false},
                      BothWays{"family_poster_ps.prn", true}, BothWays{"family_poster_landscape.prn", true},
                      BothWays{"wall_ps_landscape.prn", false}),
    [](const auto& info) {
      std::string name = info.param.file;
      return name.substr(0, name.find('.')) + (info.param.fit ? "_fit" : "");
    });

// One statement grv does not write sends the print to Ghostscript (here one
// that is not installed, which says so); the same print without it, or
// with it after the last page, needs none.
TEST(OwnPostScript, OneForeignStatementGoesToGhostscript) {
  ScratchDir dir;
  std::string print = readText(kStreams / "charts_ps.prn");
  // Among the lines of page 2 (between two of its lines, a foreign line is
  // no text print of its own).
  std::size_t second = print.find(" moveto\r\n", print.find("showpage\r\n")) + 9;
  fs::path stream = dir.path() / "lpt1.prn", pdf = dir.path() / "lpt1.pdf";
  for (auto [what, bytes, ghostscript] :
       {std::tuple{"as grv wrote it", print, false},
        std::tuple{"a rectfill on page 2",
                   print.substr(0, second) + "300 300 10 10 rectfill\r\n" + print.substr(second), true},
        std::tuple{"a comment after the last page", print + "% the end\r\n", false}}) {
    writeText(stream, bytes);
    GrvpdfRun run = grvpdf(optionsFor(stream, pdf), "grv-no-such-ghostscript");
    if (ghostscript) {
      EXPECT_EQ(run.status, 1) << what;
      EXPECT_NE(run.err.find("Ghostscript (the program grv-no-such-ghostscript) is not installed"),
                std::string::npos)
          << what << ": " << run.err;
    } else {
      EXPECT_EQ(run.status, 0) << what << ": " << run.err;
    }
  }
}

}  // namespace
}  // namespace grv::test
