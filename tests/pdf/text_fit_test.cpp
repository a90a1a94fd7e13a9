// grvpdf --paper fit for a text printer's prints: each page as large as what
// it holds (pdfinfo's page sizes), a page past the largest a PDF page may be
// in points written in larger units, a strip wall chart keeping its printer
// pages while a poster print stays one page, and the sample family's poster
// print as one page whose every word pdftotext finds, also on the sheets of
// --tile.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>

#include "grvpdf/grvpdf_options.h"
#include "grvpdf/text/page_pdf_writer.h"
#include "grvpdf/text/text_stream.h"
#include "host/cp437.h"
#include "pdf_tools.h"

namespace grv::test {
namespace {

namespace fs = std::filesystem;

const PrinterCommands kDefaults = printerCommandsOf(PrinterSettings{});

struct FittedPage {
  double width = 0, height = 0;
};

// The pages of a stream as --paper fit makes them.
std::vector<FittedPage> fittedPages(const std::string& stream,
                                    const TextForm& form = {0, kDefaultFormLines}) {
  std::vector<FittedPage> pages;
  TextContentLayout layout(kDefaults, form, {kLetter, 1, true}, [&](PageContent& page) {
    pages.push_back({page.width, page.height});
  });
  layout.feed(stream);
  layout.finish();
  return pages;
}

TEST(FittedTextPage, TheLongestLineWithItsMarginsAndTheLines) {
  struct Case {
    const char* what;
    std::string stream;
    double width, height;
  };
  for (const Case& c : {
           Case{"one line", "Smith\r\n", 72, 12},
           Case{"the longest of three", "Jo\r\nAbernethy\r\n\r\nAl\r\n", 36 + 9 * 7.2, 48},
           Case{"condensed", "\x0f" + std::string(17, 'c') + "\x12\r\n", 108, 12},
           Case{"blank: letter", "\r\n\r\n\f", 612, 792},
           Case{"wider than 200 inches, as it is", std::string(3000, 'W') + "\r\n", 21636, 12},
       }) {
    std::vector<FittedPage> pages = fittedPages(c.stream);
    ASSERT_EQ(pages.size(), 1u) << c.what;
    EXPECT_NEAR(pages[0].width, c.width, 1e-6) << c.what;
    EXPECT_NEAR(pages[0].height, c.height, 1e-6) << c.what;
  }
  // A page of 1,500 lines is one page when it is wider than a letter page's
  // printing (a poster print), and pages of 66 lines when it is not (a wall
  // chart's strip, as the printer cut it).
  std::string tall = repeated("x\r\n", 1500), tallAndWide = std::string(100, 'x') + "\r\n" + tall;
  EXPECT_EQ(fittedPages(tall).size(), 23u);
  std::vector<FittedPage> poster = fittedPages(tallAndWide);
  ASSERT_EQ(poster.size(), 1u);
  EXPECT_DOUBLE_EQ(poster[0].height, 1501 * 12);
  // With the form's lines given, every page ends at them.
  EXPECT_EQ(fittedPages(tallAndWide, {70, 0}).size(), 22u);
}

// A page in the PDF's units: points up to 200 inches a side, beyond that
// the fewest whole points a unit that bring it within 200 units, and no
// side less than 3 units.
TEST(FittedTextPage, LargerPagesInLargerUnits) {
  struct Case {
    double width, height;
    double unitsWide, unitsHigh;
    int unit;
  };
  for (const Case& c : {Case{612, 792, 612, 792, 1}, Case{14400, 12, 14400, 12, 1},
                        Case{21636, 12, 10818, 6, 2}, Case{720036, 12, 720036 / 51.0, 3, 51},
                        Case{1015545.6, 54720, 1015545.6 / 71, 54720 / 71.0, 71}, Case{72, 1, 72, 3, 1}}) {
    PdfPageSize size = pdfPageSize(c.width, c.height);
    EXPECT_EQ(size.unit, c.unit) << c.width << " x " << c.height;
    EXPECT_NEAR(size.width, c.unitsWide, 1e-6) << c.width << " x " << c.height;
    EXPECT_NEAR(size.height, c.unitsHigh, 1e-6) << c.width << " x " << c.height;
    EXPECT_NEAR(size.scale, 1.0 / c.unit, 1e-12);
  }
  // Where units cannot be written, a larger page is scaled down instead.
  PdfPageSize scaled = pdfPageSize(28800, 12, kLargestPdfSide, false);
  EXPECT_EQ(scaled.unit, 1);
  EXPECT_DOUBLE_EQ(scaled.width, 14400);
  EXPECT_DOUBLE_EQ(scaled.scale, 0.5);
}

// With fit a text page ends at a form feed (a narrow one also at the
// form's lines), unless the form's lines are given.
TEST(PaperFit, TheFormOfAFittedTextPage) {
  struct Case {
    std::vector<std::string> args;
    int lines, narrowPageLines;
  };
  for (const Case& c :
       {Case{{"a.prn"}, 66, 0}, Case{{"--paper", "fit", "a.prn"}, 0, 66},
        Case{{"--tile", "a4", "a.prn"}, 0, 66}, Case{{"--paper", "fit", "--lines", "70", "a.prn"}, 70, 0},
        Case{{"--lines", "70", "a.prn"}, 70, 0},
        Case{{"--tile", "a4", "--paper", "letter", "a.prn"}, 66, 0}}) {
    auto parsed = parseGrvpdfOptions(c.args);
    ASSERT_TRUE(parsed.options) << c.args[0];
    EXPECT_EQ(parsed.options->textForm().lines, c.lines) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(parsed.options->textForm().narrowPageLines, c.narrowPageLines) << c.args[0] << " " << c.args[1];
  }
}

// The number after the key in the PDF's objects, each time it stands there.
std::vector<std::string> valuesOf(const std::string& objects, const std::string& key) {
  std::vector<std::string> values;
  for (std::size_t at = 0; (at = objects.find(key + " ", at)) != std::string::npos; at += key.size()) {
    std::size_t from = at + key.size() + 1, end = objects.find_first_not_of("0123456789.", from);
    values.push_back(objects.substr(from, end - from));
  }
  return values;
}

TEST(PaperFit, TextPagesAsLargeAsWhatTheyHold) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path stream = dir.path() / "lpt1.prn", pdf = dir.path() / "lpt1.pdf";
  writeText(stream,
            "Smith\r\n\fJo\r\nAbernethy\r\n\r\nAl\r\n\f" + std::string(3000, 'W') + "\r\nFar Jones\r\n\f");
  GrvpdfOptions options = optionsFor(stream, pdf);
  options.fitPages = true;
  GrvpdfRun run = grvpdf(options, "grv-no-such-ghostscript");
  ASSERT_EQ(run.status, 0) << run.err;
  std::string info = commandOutput("pdfinfo -f 1 -l 3 " + quoted(pdf));
  // The third page, 21,636 by 24 points, in units of 2 points.
  for (const char* size :
       {"Page    1 size:  72 x 12 pts", "Page    2 size:  100.8 x 48 pts", "Page    3 size:  10818 x 12 pts"})
    EXPECT_NE(info.find(size), std::string::npos) << size << "\n" << info;
  EXPECT_EQ(valuesOf(pdfObjects(pdf), "/UserUnit"), std::vector<std::string>{"2"});
  EXPECT_NE(pdfText(pdf, 1).find("Smith"), std::string::npos);
  EXPECT_NE(pdfText(pdf, 3).find("Far Jones"), std::string::npos);
}

// A line of 100,000 characters and a page as large as the poster of a
// family of 30,000 (4,560 lines, the widest 141,043 characters) are one page
// each, in the units that bring them within 200 units, no side below 3.
TEST(PaperFit, AnyPosterIsOnePage) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  struct Case {
    const char* what;
    std::string stream;
    std::string size, unit;
  } cases[] = {
      {"a line of 100,000 characters", std::string(99990, '\xC4') + " Far Jones\r\n\f", "14118.4 x 3 pts",
       "51"},
      {"a page as large as the 30,000 people's poster",
       "Near Smith\r\n" + repeated("\xB3\r\n", 4558) + std::string(141033, '\xC4') + " Far Jones\r\n\f",
       "14303.5 x 770.704 pts", "71"},
  };
  for (const Case& c : cases) {
    fs::path stream = dir.path() / "poster.prn", pdf = dir.path() / "poster.pdf";
    writeText(stream, c.stream);
    GrvpdfOptions options = optionsFor(stream, pdf);
    options.fitPages = true;
    GrvpdfRun run = grvpdf(options);
    ASSERT_EQ(run.status, 0) << c.what << ": " << run.err;
    EXPECT_EQ(run.out, "grvpdf: " + pdf.string() + ": 1 page\n") << c.what;
    std::string info = commandOutput("pdfinfo " + quoted(pdf));
    EXPECT_NE(info.find("Page size:       " + c.size), std::string::npos) << c.what << "\n" << info;
    EXPECT_EQ(valuesOf(pdfObjects(pdf), "/UserUnit"), std::vector<std::string>{c.unit}) << c.what;
    std::string text = pdfText(pdf);
    EXPECT_NE(text.find("Far Jones"), std::string::npos) << c.what;
  }
}

// The words of a text printer's stream (runs of ASCII letters), as they
// would be found in the PDF's text.
std::set<std::string> wordsOf(const std::string& text) {
  std::set<std::string> words;
  std::string word;
  for (char c : text + " ") {
    if (std::isalpha(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 128) {
      word += c;
    } else {
      if (word.size() > 1) words.insert(word);
      word.clear();
    }
  }
  return words;
}

std::set<std::string> printedWords(const TextPage& page) {
  std::string text;
  for (const TextRun& run : page.runs) text += run.text + " ";
  return wordsOf(text);
}

std::string missing(const std::set<std::string>& wanted, const std::set<std::string>& found) {
  std::string out;
  for (const std::string& word : wanted)
    if (found.count(word) == 0) out += word + " ";
  return out;
}

// The sample family's poster print ("S" on the wall chart printing options,
// through grv's own print menu) is one text page as wide as the chart.
TEST(PaperFit, TheSampleFamilysPosterIsOnePageWithEveryName) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path stream = kStreams / "family_poster.prn", pdf = dir.path() / "poster.pdf";
  std::vector<TextPage> pages = layoutTextStream(readText(stream), kDefaults, TextForm{0, 0});
  ASSERT_EQ(pages.size(), 1u);
  std::set<std::string> words = printedWords(pages[0]);
  ASSERT_GT(words.size(), 20u);
  GrvpdfOptions options = optionsFor(stream, pdf);
  options.fitPages = true;
  GrvpdfRun run = grvpdf(options);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "grvpdf: " + pdf.string() + ": 1 page\n");
  char size[64];
  std::snprintf(size, sizeof size, "Page    1 size:  %g x %g pts", 36 + pages[0].width(),
                pages[0].linesUsed() * kLinePitch);
  std::string info = commandOutput("pdfinfo -f 1 -l 1 " + quoted(pdf));
  EXPECT_NE(info.find(size), std::string::npos) << size << "\n" << info;
  EXPECT_GT(36 + pages[0].width(), 612);  // wider than a strip on letter
  EXPECT_EQ(missing(words, wordsOf(pdfText(pdf))), "");

  // Tiled: the names are text on the sheets too, each whole on one of them
  // (the overlap holds a name cut where two sheets meet).
  options.tileSheets = kLetter;
  run = grvpdf(options);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find(": 1 page on "), std::string::npos) << run.out;
  EXPECT_GT(pdfPages(pdf), 2);
  std::string sheets = commandOutput("pdftotext -f 2 " + quoted(pdf) + " -");  // the overview left out
  EXPECT_EQ(missing(words, wordsOf(sheets)), "");
}

// The sample family's wall chart in strips keeps the pages the printer
// gave it (66 lines each, the strips' ends at form feeds), fitted and
// tiled alike: each is one sheet of letter as it is.
TEST(PaperFit, AStripWallChartKeepsItsPrinterPages) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path stream = kStreams / "family_wall.prn", pdf = dir.path() / "wall.pdf";
  std::size_t printerPages = layoutTextStream(readText(stream), kDefaults).size();
  ASSERT_EQ(printerPages, 6u);  // 3 strips of 113 lines: 66 and 47 each
  GrvpdfOptions options = optionsFor(stream, pdf);
  options.fitPages = true;
  GrvpdfRun run = grvpdf(options);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "grvpdf: " + pdf.string() + ": 6 pages\n");
  options.tileSheets = kLetter;
  run = grvpdf(options);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "grvpdf: " + pdf.string() + ": 6 pages on 6 sheets of letter\n");
  for (int page = 1; page <= 6; ++page)
    EXPECT_EQ(pdfText(pdf, page).find("sheets, rows"), std::string::npos) << "no overview: page " << page;
}

}  // namespace
}  // namespace grv::test
