// The text printer's stream laid out as a line printer puts it on paper, and
// the PostScript job around it.
#include <gtest/gtest.h>

#include "formats/printer_settings.h"
#include "grvpdf/base/paper.h"
#include "grvpdf/grvpdf_options.h"
#include "grvpdf/postscript/pdf_job.h"
#include "grvpdf/text/text_stream.h"

namespace grv {
namespace {

const PrinterCommands kDefaults = printerCommandsOf(PrinterSettings{});

std::string lines(int n, const std::string& text = "x") {
  std::string s;
  for (int i = 0; i < n; ++i) s += text + "\r\n";
  return s;
}

TEST(TextStreamPages, PagesEndAtFormFeedsAndAtTheFormsLastLine) {
  // The 66th line feed ends the form by itself, so 66 lines and a form feed give a full page and a
  // blank one, while 67 lines leave one line for page two. A form feed makes a page even with
  // nothing marked; blanks, line ends and commands after the last page do not.
  struct Case {
    const char* what;
    std::string stream;
    std::size_t pages;
  } cases[] = {
      {"one page ended by its form feed", lines(60) + "\f", 1},
      {"a blank page ended by a form feed is a page", "\f\f", 2},
      {"a mark after the last form feed is a page", lines(3) + "\fTail", 2},
      {"the Initialize command after the last page is not", lines(3) + "\f\x1b@", 1},
      {"blank lines after the last page are not", lines(3) + "\f\r\n  \r\n", 1},
      {"66 lines fill a form without a form feed", lines(66) + lines(66), 2},
      {"line 67 starts the next form", lines(67), 2},
      {"a form feed after a full form ejects a blank page", lines(66) + "\f", 2},
      {"nothing to print", "\x12\x1b@\r\n", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(layoutTextStream(c.stream, kDefaults).size(), c.pages) << c.what;
}

TEST(TextStreamPages, FormLengthCanBeChanged) {
  // The 70th line feed falls on the end of a 70-line form, so no empty second page may follow; at
  // 35 lines the same text ends exactly with page two.
  EXPECT_EQ(layoutTextStream(lines(70), kDefaults, 70).size(), 1u);
  EXPECT_EQ(layoutTextStream(lines(70), kDefaults, 35).size(), 2u);
}

// Escapes stand in literals of their own where a hex digit follows, because a hexadecimal escape
// takes in every hex digit after it: \x1bE in one piece would be read as the number 1BE.
TEST(TextStreamRuns, LinesColumnsPitchAndBold) {
  // Condensed from code 15 until code 18; bold between Begin Bold and End
  // Bold; Initialize returns to 10 characters per inch and plain text.
  // clang-format off
  std::string stream = std::string("\x0f") + "ab\r\n" + "\x12" + "  cd" + "\x1b" "E" + "ef" + "\x1b" "F" + "g\r\n" +
                       "\x0f\x1b" "E" "h" "\x1b@" "i\f";
  // clang-format on
  auto pages = layoutTextStream(stream, kDefaults);
  ASSERT_EQ(pages.size(), 1u);
  const auto& runs = pages[0].runs;
  ASSERT_EQ(runs.size(), 6u);
  // A run's x is the sum of the characters before it on the line, each at its own pitch. The two
  // leading blanks belong to the run "  cd", so "ef" starts at column 4 and "g" at 6; the
  // condensed "h" moves "i" by one condensed pitch only.
  struct Want {
    int line;
    double x, pitch;
    bool bold;
    const char* text;
  } want[] = {{0, 0, kCondensedPitch, false, "ab"},
              {1, 0, kNormalPitch, false, "  cd"},
              {1, 4 * kNormalPitch, kNormalPitch, true, "ef"},
              {1, 6 * kNormalPitch, kNormalPitch, false, "g"},
              {2, 0, kCondensedPitch, true, "h"},
              {2, kCondensedPitch, kNormalPitch, false, "i"}};
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].line, want[i].line) << i;
    EXPECT_DOUBLE_EQ(runs[i].x, want[i].x) << i;
    EXPECT_DOUBLE_EQ(runs[i].pitch, want[i].pitch) << i;
    EXPECT_EQ(runs[i].bold, want[i].bold) << i;
    EXPECT_EQ(runs[i].text, want[i].text) << i;
  }
}

TEST(TextStreamRuns, OtherCommandsArePassedOver) {
  // ESC and the byte after it, other control codes; a carriage return alone
  // prints over the line; the tab goes to the next eighth column.
  std::string stream = std::string("\x1bM") + "A\x07\x0e" + "B\rC\tD\r\n\f";
  // The bell and shift-out codes between A and B take no column and do not split the run, so "AB"
  // comes back as one. C then stands in column 0, and the tab goes from column 1 to column 8.
  auto pages = layoutTextStream(stream, kDefaults);
  ASSERT_EQ(pages.size(), 1u);
  const auto& runs = pages[0].runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "AB");
  EXPECT_EQ(runs[1].text, "C");
  EXPECT_DOUBLE_EQ(runs[1].x, 0);
  EXPECT_EQ(runs[2].text, "D");
  EXPECT_DOUBLE_EQ(runs[2].x, 8 * kNormalPitch);
}

TEST(TextStreamRuns, AFormFeedReturnsToTheLeftMargin) {
  // A line feed keeps the column, as on a printer; a form feed does not.
  auto pages = layoutTextStream("ABC\fXYZ\nUV\f", kDefaults);
  ASSERT_EQ(pages.size(), 2u);
  const auto& runs = pages[1].runs;
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "XYZ");
  EXPECT_DOUBLE_EQ(runs[0].x, 0);
  EXPECT_EQ(runs[1].text, "UV");
  EXPECT_DOUBLE_EQ(runs[1].x, 3 * kNormalPitch);
}

TEST(TextStreamRuns, CommandsComeFromTheSettings) {
  PrinterSettings settings;
  settings.boldOnCommand = commandOf({27, 71});  // ESC G, double strike
  settings.boldOffCommand = commandOf({27, 72});
  // clang-format off
  settings.wallModeCommand = commandOf({27, 15});  // condensed by way of ESC SI
  auto pages = layoutTextStream("\x1b\x0f" "a\x1bGb\x1bHc\f", printerCommandsOf(settings));
  // clang-format on
  ASSERT_EQ(pages.size(), 1u);
  const auto& runs = pages[0].runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_DOUBLE_EQ(runs[0].pitch, kCondensedPitch);
  EXPECT_FALSE(runs[0].bold);
  EXPECT_TRUE(runs[1].bold);
  EXPECT_FALSE(runs[2].bold);
}

// Fed in pieces of any size, commands cut in two included, the stream gives
// the pages it gives whole.
TEST(TextStreamPages, FedPieceByPiece) {
  PrinterSettings settings;
  settings.boldOnCommand = commandOf({27, 71, 1});
  settings.boldOffCommand = commandOf({27, 72, 1});
  // clang-format off
  std::string stream = "\x0f" "ab\x1bG\x01" "cd\x1bH\x01" "ef\r\n\x12" + lines(70, "gh\x1bGij") + "\fk\x1b";
  // clang-format on
  auto whole = layoutTextStream(stream, printerCommandsOf(settings));
  for (std::size_t piece : {1, 2, 3, 5, 64}) {
    std::vector<TextPage> pages;
    TextStreamLayout layout(printerCommandsOf(settings), kDefaultFormLines,
                            [&](TextPage&& page) { pages.push_back(std::move(page)); });
    for (std::size_t at = 0; at < stream.size(); at += piece)
      layout.feed(std::string_view(stream).substr(at, piece));
    layout.finish();
    ASSERT_EQ(pages.size(), whole.size()) << piece;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      ASSERT_EQ(pages[p].runs.size(), whole[p].runs.size()) << piece << " page " << p;
      for (std::size_t r = 0; r < pages[p].runs.size(); ++r) {
        EXPECT_EQ(pages[p].runs[r].text, whole[p].runs[r].text) << piece;
        EXPECT_EQ(pages[p].runs[r].bold, whole[p].runs[r].bold) << piece;
        EXPECT_DOUBLE_EQ(pages[p].runs[r].pitch, whole[p].runs[r].pitch) << piece;
      }
    }
  }
}

TEST(TextStreamPages, ExtentOfThePrinting) {
  // The two leading blanks count towards the width and the three trailing ones do not, which gives
  // 2 + 80 = 82 columns; the form feed adds no line to the three used.
  auto pages = layoutTextStream(lines(2) + "  " + std::string(80, '-') + "   \r\n\f", kDefaults);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].linesUsed(), 3);
  EXPECT_DOUBLE_EQ(pages[0].width(), 82 * kNormalPitch);
}

TEST(PdfJob, PaperFitting) {
  // 80 columns at 10 characters per inch fill a letter page between its
  // quarter-inch edges; on A4 they are narrowed a little; 136 condensed
  // columns and 70 lines are scaled to fit.
  EXPECT_DOUBLE_EQ(fitScale(80 * kNormalPitch, 66 * kLinePitch, kLetter), 1);
  // Eighty columns take 576 points, the letter width of 612 less 18 at either side. A4 leaves 595
  // - 36 = 559, so the scale is 559/576, about 0.97.
  EXPECT_NEAR(fitScale(80 * kNormalPitch, 66 * kLinePitch, kA4), (595.0 - 36) / 576, 1e-9);
  EXPECT_NEAR(fitScale(160 * kCondensedPitch, 10 * kLinePitch, kLetter), 576 / (160 * kCondensedPitch), 1e-9);
  // The height is measured against the whole sheet, without a margin: 70 lines of 12 points are
  // 840 against 792. The narrow width would allow more, but the tighter direction decides.
  EXPECT_NEAR(fitScale(10, 70 * kLinePitch, kLetter), 792.0 / 840, 1e-9);
}

TEST(PdfJob, PostScriptStreams) {
  EXPECT_TRUE(looksLikePostScript("/DOSfont findfont\r\n 12  scalefont setfont\r\n"));
  EXPECT_TRUE(looksLikePostScript("\r\n%!PS\n"));
  EXPECT_FALSE(looksLikePostScript("\x12  \r\n"));
  EXPECT_FALSE(looksLikePostScript("Smith"));

  std::string stream =
      "/DOSfont findfont\r\n(a) show\r\nshowpage\r\n(b) show\r\nshowpage\r\n(\x1b@) show\r\n";
  ShownPages shown = shownPages(stream);
  EXPECT_EQ(shown.pages, 2);
  EXPECT_EQ(shown.stream, stream.substr(0, stream.find("(\x1b@)")));
  EXPECT_EQ(shownPages("(showpage) show\r\n").pages, 0);
}

TEST(PdfJob, StringsAreEscaped) {
  // Parentheses and the backslash get a backslash before them; codes outside printable ASCII
  // become three octal digits, so 12 is \014 and 0xC4 is \304.
  EXPECT_EQ(postScriptString("A(B)\\ \x0c\xc4"), "(A\\(B\\)\\\\ \\014\\304)");
}

TEST(GrvpdfOptions, CommandLines) {
  auto parsed = parseGrvpdfOptions({"lpt1.prn"});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->pdfFile, "lpt1.pdf");
  EXPECT_EQ(parsed.options->paper.name, kLetter.name);
  EXPECT_EQ(parsed.options->formLines, 66);

  parsed = parseGrvpdfOptions(
      {"--paper", "A4", "--settings", "other/prtopt.grv", "--lines", "70", "out/charts", "charts.pdf"});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->paper.name, kA4.name);
  EXPECT_EQ(*parsed.options->settingsFile, "other/prtopt.grv");
  EXPECT_EQ(parsed.options->formLines, 70);
  EXPECT_EQ(parsed.options->printerFile, "out/charts");
  EXPECT_EQ(parsed.options->pdfFile, "charts.pdf");

  // No printer file: the one grv prints to, unless that is a PDF printer.
  parsed = parseGrvpdfOptions({});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->printerFile, "lpt1.prn");
  EXPECT_EQ(parsed.options->pdfFile, "lpt1.pdf");
  EXPECT_TRUE(parsed.options->printerFileDefaulted);
  parsed = parseGrvpdfOptions({"--blank-ok"}, "prints/family.prn");
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->printerFile, "prints/family.prn");
  EXPECT_EQ(parsed.options->pdfFile, "prints/family.pdf");
  EXPECT_TRUE(parsed.options->blankOk);
  EXPECT_FALSE(parseGrvpdfOptions({"a.prn"}).options->printerFileDefaulted);
  for (const char* pdfPrinter : {"family.pdf", "prints/", "/tmp"}) {
    parsed = parseGrvpdfOptions({}, pdfPrinter);
    EXPECT_FALSE(parsed.options) << pdfPrinter;
    EXPECT_NE(parsed.error.find("name the printer file to convert"), std::string::npos) << parsed.error;
  }

  // A number out of range is refused with the range it has to be in.
  EXPECT_EQ(parseGrvpdfOptions({"--memory", "2000000", "a.prn"}).error,
            "--memory takes a number of megabytes from 64 to 1048576 (a terabyte), not 2000000");
  EXPECT_EQ(parseGrvpdfOptions({"--time-limit", "0", "a.prn"}).error,
            "--time-limit takes a number of seconds from 1 to 31622400 (a year), not 0");

  for (auto bad : std::vector<std::vector<std::string>>{{"--paper", "legal", "a.prn"},
                                                        {"--lines", "0", "a.prn"},
                                                        {"--lines", "x", "a.prn"},
                                                        {"a.prn", "b.pdf", "c"},
                                                        {"--frobnicate", "a.prn"},
                                                        {"a.prn", "--paper"}})
    EXPECT_FALSE(parseGrvpdfOptions(bad).options) << (bad.empty() ? "" : bad[0]);
}

}  // namespace
}  // namespace grv
