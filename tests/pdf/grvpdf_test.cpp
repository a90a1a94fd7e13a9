// grvpdf's run on good and bad printer files: a clear message and status 1
// for every bad one, and never a half-written PDF or a spoilt older one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <set>
#include <sstream>

#include "grvpdf/postscript/ghostscript.h"
#include "pdf_tools.h"

namespace grv::test {
namespace {

namespace fs = std::filesystem;

const std::string kPostScriptPage =
    "/DOSfont findfont\r\n 12  scalefont setfont\r\n18  762  moveto\r\n(Hello) show\r\nshowpage\r\n";

struct GrvpdfBadInputs : ::testing::Test {
  ScratchDir dir;
  fs::path pdf = dir.path() / "out.pdf";
  void SetUp() override { writeText(pdf, "an older PDF"); }
  std::set<fs::path> files() const {
    std::set<fs::path> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.insert(entry.path());
    return names;
  }
  // Status 1 with the message, the older PDF untouched and nothing left
  // beside it; the run's messages.
  GrvpdfRun expectRefused(const GrvpdfOptions& options, const std::string& message,
                          const std::string& ghostscript = "gs") {
    auto before = files();
    GrvpdfRun run = grvpdf(options, ghostscript);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(readText(pdf), "an older PDF");
    EXPECT_EQ(files(), before);
    return run;
  }
};

TEST_F(GrvpdfBadInputs, UnreadableOrEmptyPrinterFiles) {
  fs::path missing = dir.path() / "lpt1.prn";
  expectRefused(optionsFor(missing, pdf), "cannot read the printer file");
  fs::create_directory(dir.path() / "folder");
  expectRefused(optionsFor(dir.path() / "folder", pdf), "cannot read the printer file");
  fs::path empty = dir.path() / "empty.prn";
  writeText(empty, "");
  expectRefused(optionsFor(empty, pdf), "is empty: nothing was printed to it");
}

// A device or a pipe could be read without end, or never answer (a pipe
// with no writer): refused at once, as ged2paf refuses them.
TEST_F(GrvpdfBadInputs, DevicesAndPipesAreNotPrinterFiles) {
  fs::path pipe = dir.path() / "lpt1.prn";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const fs::path& input : {fs::path("/dev/zero"), fs::path("/dev/null"), pipe})
    expectRefused(optionsFor(input, pdf),
                  "the printer file " + input.string() + " is a device or a pipe, not a file");
}

TEST_F(GrvpdfBadInputs, StreamsWithoutAPage) {
  fs::path commands = dir.path() / "commands.prn";
  writeText(commands, "\x12\r\n\x1b@");
  expectRefused(optionsFor(commands, pdf), "holds nothing to print");
  fs::path unfinished = dir.path() / "unfinished.prn";
  writeText(unfinished, "/DOSfont findfont\r\n 12  scalefont setfont\r\n(Hello) show\r\n");
  expectRefused(optionsFor(unfinished, pdf), "finishes no page");
}

// With --blank-ok (as grv's PDF printer asks) a print with nothing on it
// is no failure: status 3, nothing said, no PDF, the older one untouched.
TEST_F(GrvpdfBadInputs, NothingToPrintIsNoFailureWhenAskedSo) {
  const std::pair<const char*, std::string> cases[] = {
      {"empty.prn", ""},
      {"commands.prn", "\x12\r\n\x1b@"},
      {"unfinished.prn", "/DOSfont findfont\r\n 12  scalefont setfont\r\n(Hello) show\r\n"},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    fs::path input = dir.path() / name;
    writeText(input, bytes);
    auto before = files();
    GrvpdfOptions options = optionsFor(input, pdf);
    options.blankOk = true;
    GrvpdfRun run = grvpdf(options);
    EXPECT_EQ(run.status, kNothingToPrint);
    EXPECT_EQ(run.out + run.err, "");
    EXPECT_EQ(readText(pdf), "an older PDF");
    EXPECT_EQ(files(), before);
  }
}

// Without a printer file named, the file grv prints to is read, and said.
TEST_F(GrvpdfBadInputs, TheDefaultPrinterFileIsNamed) {
  fs::path input = dir.path() / "lpt1.prn";
  writeText(input, "Smith\r\n\f");
  auto parsed = parseGrvpdfOptions({}, input.string());
  ASSERT_TRUE(parsed.options);
  GrvpdfRun run = grvpdf(*parsed.options);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "grvpdf: reading " + input.string() + ", the printer file grv prints to\n" +
                         "grvpdf: " + (dir.path() / "lpt1.pdf").string() + ": 1 page\n");
}

// The page count said is the PDF's own, whatever the PostScript's showpage
// lines tell: a quit before showpage still puts out its page.
TEST_F(GrvpdfBadInputs, ThePagesSaidAreThePdfsOwn) {
  GRV_NEED_PDF_TOOLS();
  fs::path quitting = dir.path() / "quit.ps";
  writeText(quitting,
            "%!PS\n/Courier findfont 12 scalefont setfont\n72 700 moveto (Hello) show\nquit\nshowpage\n");
  GrvpdfRun run = grvpdf(optionsFor(quitting, pdf));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "grvpdf: " + pdf.string() + ": 1 page\n");
  EXPECT_NE(commandOutput("pdfinfo " + pdf.string()).find("Pages:           1\n"), std::string::npos);
}

TEST_F(GrvpdfBadInputs, GhostscriptRefusesTheStream) {
  GRV_NEED_PDF_TOOLS();
  fs::path broken = dir.path() / "broken.prn";
  writeText(broken, "/DOSfont findfont\r\n 12  scalefont setfont\r\nnonsense\r\nshowpage\r\n");
  GrvpdfRun run = expectRefused(optionsFor(broken, pdf), "Ghostscript could not make a PDF");
  EXPECT_NE(run.err.find("undefined"), std::string::npos) << run.err;
}

TEST_F(GrvpdfBadInputs, PostScriptThatNeverEndsIsStopped) {
  GRV_NEED_PDF_TOOLS();
  Ghostscript gs;
  gs.timeLimit = std::chrono::seconds(1);
  PdfResult result = writePdf(readText(kDosFont) + "{ } loop\nshowpage\n", pdf, gs);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("had not finished after 1 s"), std::string::npos) << result.message;
  EXPECT_EQ(readText(pdf), "an older PDF");
  EXPECT_EQ(files(), std::set<fs::path>{pdf});
}

// The time limit is an option; the message says how to give another.
TEST_F(GrvpdfBadInputs, TheTimeLimitCanBeGiven) {
  GRV_NEED_PDF_TOOLS();
  fs::path stream = dir.path() / "lpt1.prn";
  writeText(stream, "/DOSfont findfont\r\n 12  scalefont setfont\r\n{ } loop\r\nshowpage\r\n");
  GrvpdfOptions options = optionsFor(stream, pdf);
  options.timeLimit = std::chrono::seconds(1);
  expectRefused(options, "had not finished after 1 s and was stopped (--time-limit sets another limit)");
}

// A job that takes memory without end stops at the bound, at once, rather
// than taking all the machine has.
TEST_F(GrvpdfBadInputs, AJobTakingMemoryWithoutEndIsStopped) {
  GRV_NEED_PDF_TOOLS();
  fs::path stream = dir.path() / "lpt1.prn";
  writeText(stream,
            "/DOSfont findfont\r\n 12  scalefont setfont\r\n"
            "/d 1000 dict def 0 { 1 add dup d exch 100000 string put } loop\r\nshowpage\r\n");
  GrvpdfOptions options = optionsFor(stream, pdf);
  options.memoryMegabytes = 256;
  options.timeLimit = std::chrono::seconds(60);
  auto start = std::chrono::steady_clock::now();
  expectRefused(options, "Ghostscript ran out of memory: it may take 256 MB (--memory sets another bound)");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

TEST(GrvpdfLimits, TheTimeLimitGrowsWithTheFile) {
  using std::chrono::seconds;
  EXPECT_EQ(timeLimitFor(0), seconds(600));
  EXPECT_EQ(timeLimitFor(1), seconds(630));
  EXPECT_EQ(timeLimitFor(1024 * 1024), seconds(630));
  EXPECT_EQ(timeLimitFor(1024 * 1024 + 1), seconds(660));
  // The 30,000-person wall chart: 268.8 MB, under ten minutes' work on an
  // idle machine, given more than two hours.
  EXPECT_EQ(timeLimitFor(268'800'000), seconds(600 + 257 * 30));
}

TEST(GrvpdfLimits, Options) {
  auto parsed = parseGrvpdfOptions({"--time-limit", "5", "--memory", "100", "lpt1.prn"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->timeLimit, std::chrono::seconds(5));
  EXPECT_EQ(parsed.options->memoryMegabytes, 100u);
  parsed = parseGrvpdfOptions({"lpt1.prn"});
  ASSERT_TRUE(parsed.options);
  EXPECT_FALSE(parsed.options->timeLimit);
  EXPECT_EQ(parsed.options->memoryMegabytes, kDefaultMemoryMegabytes);
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--time-limit", "0", "a"},
                                              {"--time-limit", "ten", "a"},
                                              {"--memory", "10", "a"},
                                              {"--memory", "-5", "a"},
                                              {"--time-limit"}})
    EXPECT_FALSE(parseGrvpdfOptions(bad).options) << bad[0] << " " << (bad.size() > 1 ? bad[1] : "");
}

// Ghostscript is needed for PostScript that grv did not write (or with
// --ghostscript); grv's own is read without it.
TEST_F(GrvpdfBadInputs, GhostscriptMissing) {
  fs::path stream = dir.path() / "lpt1.prn";
  writeText(stream, kPostScriptPage);
  GrvpdfOptions options = optionsFor(stream, pdf);
  options.ghostscriptOnly = true;
  expectRefused(options, "is not installed", "grv-no-such-ghostscript");
  writeText(stream, "%!PS\r\n" + kPostScriptPage);
  expectRefused(optionsFor(stream, pdf), "is not installed", "grv-no-such-ghostscript");
  writeText(stream, kPostScriptPage);
  GrvpdfRun run = grvpdf(optionsFor(stream, pdf), "grv-no-such-ghostscript");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "grvpdf: " + pdf.string() + ": 1 page\n");
}

TEST_F(GrvpdfBadInputs, NoPlaceForThePdf) {
  fs::path stream = dir.path() / "lpt1.prn";
  writeText(stream, kPostScriptPage);
  expectRefused(optionsFor(stream, dir.path() / "no-such-folder" / "out.pdf"), "does not exist");
  expectRefused(optionsFor(stream, stream), "would replace the printer file");
}

// Ghostscript runs with -dSAFER: PostScript in a printer file cannot write,
// delete or read files; and the file names reach it without a shell.
TEST_F(GrvpdfBadInputs, PostScriptCannotReachFiles) {
  GRV_NEED_PDF_TOOLS();
  fs::path victim = dir.path() / "keep.txt";
  writeText(victim, "kept");
  fs::path stream = dir.path() / "lpt1.prn";
  for (const std::string& reach :
       {"(" + (dir.path() / "made.txt").string() + ") (w) file closefile",
        "(" + victim.string() + ") deletefile", "(" + victim.string() + ") (r) file closefile"}) {
    writeText(stream, "/DOSfont findfont\r\n 12  scalefont setfont\r\n" + reach + "\r\nshowpage\r\n");
    GrvpdfRun run = grvpdf(optionsFor(stream, pdf));
    EXPECT_EQ(run.status, 1) << reach;
    EXPECT_NE(run.err.find("Ghostscript could not make a PDF"), std::string::npos)
        << reach << ": " << run.err;
    EXPECT_EQ(readText(pdf), "an older PDF");
  }
  EXPECT_EQ(readText(victim), "kept");
  EXPECT_EQ(files(), (std::set<fs::path>{pdf, victim, stream}));
}

TEST(Grvpdf, FileNamesReachGhostscriptAsTheyStand) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path stream = dir.path() / "lpt1.prn", pdf = dir.path() / "a;b $(touch made) `touch made2` |c.pdf";
  writeText(stream, "Smith\r\n\f");
  ASSERT_EQ(grvpdf(optionsFor(stream, pdf)).status, 0);
  EXPECT_EQ(pdfPages(pdf), 1);
  for (const char* made : {"made", "made2"}) {
    EXPECT_FALSE(fs::exists(dir.path() / made));
    EXPECT_FALSE(fs::exists(fs::current_path() / made));
  }
}

// A viewer shows the PDF's title: the name it was given, in both printer
// modes.
TEST(Grvpdf, TitledWithItsName) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path text = dir.path() / "lpt1.prn", postScript = dir.path() / "ps.prn";
  writeText(text, "Smith\r\n\f");
  writeText(postScript, kPostScriptPage);
  for (const auto& [stream, name] : {std::pair{text, "Family (1850)"}, std::pair{postScript, "charts"}}) {
    fs::path pdf = dir.path() / (std::string(name) + ".pdf");
    ASSERT_EQ(grvpdf(optionsFor(stream, pdf)).status, 0);
    EXPECT_NE(pdfInfo(pdf).find("Title:           " + std::string(name) + "\n"), std::string::npos)
        << pdfInfo(pdf);
  }
}

TEST(Grvpdf, ReplacesAnOlderPdfWhole) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path stream = dir.path() / "lpt1.prn", pdf = dir.path() / "100% sure.pdf";
  writeText(stream, "Smith\r\n\fJones\r\n\f");
  writeText(pdf, "an older PDF");
  GrvpdfRun run = grvpdf(optionsFor(stream, pdf));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "grvpdf: " + pdf.string() + ": 2 pages\n");
  EXPECT_EQ(pdfPages(pdf), 2);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 2);
}

TEST(Grvpdf, TextPrinterCommandsFromAnotherPrtoptGrv) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  // Bold by ESC G and ESC H: with these settings the bytes between them are
  // bold, and the commands print nothing.
  PrinterSettings settings;
  settings.boldOnCommand = commandOf({27, 71});
  settings.boldOffCommand = commandOf({27, 72});
  writeText(dir.path() / "mine.grv", settingsFileText(settings));
  fs::path stream = dir.path() / "lpt1.prn", pdf = dir.path() / "lpt1.pdf";
  writeText(stream, "Plain \x1bGBold\x1bH Plain\r\n\f");
  GrvpdfOptions options = optionsFor(stream, pdf);
  options.settingsFile = (dir.path() / "mine.grv").string();
  ASSERT_EQ(grvpdf(options).status, 0);
  EXPECT_NE(pdfText(pdf).find("Plain Bold Plain"), std::string::npos) << pdfText(pdf);
  // The bold letters come from the bold face.
  EXPECT_NE(commandOutput("pdffonts " + quoted(pdf)).find("DejaVuSansMono-Bold"), std::string::npos);

  options.settingsFile = (dir.path() / "missing.grv").string();
  GrvpdfRun run = grvpdf(options);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot read the printer settings"), std::string::npos) << run.err;
}

TEST(Grvpdf, A4Paper) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path pdf = dir.path() / "a4.pdf";
  for (const char* stream : {"charts.prn", "charts_ps.prn"}) {
    ASSERT_EQ(grvpdf(optionsFor(kStreams / stream, pdf, kA4)).status, 0) << stream;
    EXPECT_NE(pdfInfo(pdf).find("595 x 842 pts (A4)"), std::string::npos) << pdfInfo(pdf);
    EXPECT_NE(pdfText(pdf, 2).find("THORNBURY"), std::string::npos) << stream;
  }
}

// The heights pdftotext gives the words on each page: the font size as the
// page is scaled.
std::vector<std::set<double>> wordHeights(const fs::path& pdf) {
  std::vector<std::set<double>> pages;
  std::istringstream xml(commandOutput("pdftotext -bbox " + quoted(pdf) + " -"));
  for (std::string line; std::getline(xml, line);) {
    if (line.find("<page ") != std::string::npos) pages.emplace_back();
    auto top = line.find("yMin=\""), bottom = line.find("yMax=\"");
    if (pages.empty() || top == std::string::npos || bottom == std::string::npos) continue;
    double height = std::stod(line.substr(bottom + 6)) - std::stod(line.substr(top + 6));
    pages.back().insert(std::round(height * 100) / 100);
  }
  return pages;
}

// A text printer prints every page at its own pitch; where the printing must
// be narrowed for A4, every page of the file is narrowed alike, so that a
// wall chart's strips (the last one narrower than the others) still tape
// together and the title page matches the chart pages.
TEST(Grvpdf, A4NarrowsEveryTextPageAlike) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path pdf = dir.path() / "a4.pdf";
  for (const char* stream : {"family_wall.prn", "charts.prn"}) {
    ASSERT_EQ(grvpdf(optionsFor(kStreams / stream, pdf, kA4)).status, 0) << stream;
    std::set<double> heights;
    for (const auto& page : wordHeights(pdf)) heights.insert(page.begin(), page.end());
    EXPECT_EQ(heights.size(), 1u) << stream << ": " << ::testing::PrintToString(heights);
  }
}

}  // namespace
}  // namespace grv::test
