// grvpdf --paper fit for a text printer's prints: each page as large as what
// it holds (pdfinfo's page sizes), a page past the largest a PDF page may be
// scaled down alike, and the sample family's poster print as one page whose
// every word pdftotext finds, also on the sheets of --tile.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "grvpdf/grvpdf_options.h"
#include "grvpdf/text/text_pdf_writer.h"
#include "host/cp437.h"
#include "pdf_tools.h"

namespace grv::test {
namespace {

namespace fs = std::filesystem;

const PrinterCommands kDefaults = printerCommandsOf(PrinterSettings{});

TextPage onlyPage(const std::string& stream) {
  std::vector<TextPage> pages = layoutTextStream(stream, kDefaults);
  return pages.empty() ? TextPage{} : pages.front();
}

TEST(FittedTextPage, TheLongestLineWithItsMarginsAndTheLines) {
  struct Case {
    const char* what;
    std::string stream;
    double width, height, scale;
  };
  const std::string wide(3000, 'W');  // 21,600 points at 10 to the inch
  const std::string tall = repeated("x\r\n", 1500);  // 18,000 points
  for (const Case& c : {
           Case{"one line", "Smith\r\n", 72, 12, 1},
           Case{"the longest of three", "Jo\r\nAbernethy\r\n\r\nAl\r\n", 36 + 9 * 7.2, 48, 1},
           Case{"condensed", "\x0f" + std::string(17, 'c') + "\x12\r\n", 108, 12, 1},
           Case{"blank: letter", "\r\n\r\n", 612, 792, 1},
           Case{"wider than 200 inches", wide + "\r\n", 14400, 12 * (14400 - 36) / 21600.0,
                (14400 - 36) / 21600.0},
           Case{"taller than 200 inches", tall, 36 + 7.2 * 0.8, 14400, 0.8},
       }) {
    // A long page is no form: the form as long as the page.
    std::vector<TextPage> pages = layoutTextStream(c.stream, kDefaults, 2000);
    TextPage page = pages.empty() ? TextPage{} : pages.front();
    FittedTextPage fitted = fittedTextPage(page, 14400);
    EXPECT_NEAR(fitted.width, c.width, 1e-6) << c.what;
    EXPECT_NEAR(fitted.height, c.height, 1e-6) << c.what;
    EXPECT_NEAR(fitted.scale, c.scale, 1e-9) << c.what;
  }
  // Without the limit (the PDF the tiles are cut from) nothing is scaled.
  FittedTextPage unlimited = fittedTextPage(onlyPage(wide + "\r\n"), 1e9);
  EXPECT_DOUBLE_EQ(unlimited.width, 21636);
  EXPECT_DOUBLE_EQ(unlimited.scale, 1);
}

// With fit a text page ends at a form feed (or after 200 inches), unless
// the form's lines are given.
TEST(PaperFit, TheFormOfAFittedTextPage) {
  struct Case {
    std::vector<std::string> args;
    int lines;
  };
  for (const Case& c :
       {Case{{"a.prn"}, 66}, Case{{"--paper", "fit", "a.prn"}, 1200}, Case{{"--tile", "a4", "a.prn"}, 1200},
        Case{{"--paper", "fit", "--lines", "70", "a.prn"}, 70}, Case{{"--lines", "70", "a.prn"}, 70},
        Case{{"--tile", "a4", "--paper", "letter", "a.prn"}, 66}}) {
    auto parsed = parseGrvpdfOptions(c.args);
    ASSERT_TRUE(parsed.options) << c.args[0];
    EXPECT_EQ(parsed.options->textFormLines(), c.lines) << c.args[0] << " " << c.args[1];
  }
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
  for (const char* size : {"Page    1 size:  72 x 12 pts", "Page    2 size:  100.8 x 48 pts",
                           "Page    3 size:  14400 x 15.96 pts"})
    EXPECT_NE(info.find(size), std::string::npos) << size << "\n" << info;
  EXPECT_NE(pdfText(pdf, 1).find("Smith"), std::string::npos);
  EXPECT_NE(pdfText(pdf, 3).find("Far Jones"), std::string::npos);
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
  std::vector<TextPage> pages =
      layoutTextStream(readText(stream), kDefaults, GrvpdfOptions::kFittedFormLines);
  ASSERT_EQ(pages.size(), 1u);
  std::set<std::string> words = printedWords(pages[0]);
  ASSERT_GT(words.size(), 20u);
  GrvpdfOptions options = optionsFor(stream, pdf);
  options.fitPages = true;
  GrvpdfRun run = grvpdf(options);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "grvpdf: " + pdf.string() + ": 1 page\n");
  FittedTextPage fitted = fittedTextPage(pages[0], 14400);
  ASSERT_EQ(fitted.scale, 1);
  char size[64];
  std::snprintf(size, sizeof size, "Page    1 size:  %g x %g pts", fitted.width, fitted.height);
  std::string info = commandOutput("pdfinfo -f 1 -l 1 " + quoted(pdf));
  EXPECT_NE(info.find(size), std::string::npos) << size << "\n" << info;
  EXPECT_GT(fitted.width, 612);  // wider than a strip on letter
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

}  // namespace
}  // namespace grv::test
