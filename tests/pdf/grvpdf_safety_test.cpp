// grvpdf on printer files of several prints, and against what a shared
// folder can hold: links planted at the new PDF's name and what runs that
// were killed left behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

#include "host/whole_file.h"
#include "pdf_tools.h"

namespace grv::test {
namespace {

namespace fs = std::filesystem;

const std::string kOnePostScriptPage =
    "/DOSfont findfont\r\n 12  scalefont setfont\r\n18  762  moveto\r\n(Hello) show\r\nshowpage\r\n";

// Each page's picture at a low resolution. (Its text is not compared: the
// joining keeps the letters' text but not always the box characters'.)
std::vector<GrayPage> pagePictures(const fs::path& pdf) {
  std::vector<GrayPage> pages;
  for (int page = 1; page <= pdfPages(pdf); ++page) pages.push_back(renderPage(pdf, page, 30));
  return pages;
}

// The mean difference of two pictures, 0 to 255; 255 when their sizes differ.
double difference(const GrayPage& a, const GrayPage& b) {
  if (a.width != b.width || a.height != b.height || a.pixels.empty()) return 255;
  double sum = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(a.pixels[i] - b.pixels[i]);
  return sum / static_cast<double>(a.pixels.size());
}

// A printer file that grv appended several prints to gives the pages of
// every print, each as its own file alone gives them, in the file's order;
// the count reported is that of the PDF.
TEST(GrvpdfSeveralPrints, EveryPrintByItsKindInOrder) {
  GRV_NEED_PDF_TOOLS();
  struct Case {
    const char* what;
    std::vector<const char*> prints;
  } cases[] = {
      {"PostScript, then text", {"family_index_ps.prn", "family_wall_index.prn"}},
      {"text, then PostScript", {"family_wall.prn", "family_wall_landscape.prn"}},
      {"text, PostScript, text", {"family_index.prn", "family_wall_index_ps.prn", "family_wall_index.prn"}},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    std::vector<GrayPage> expected;
    std::string file;
    for (const char* print : c.prints) {
      fs::path alone = dir.path() / (std::string(print) + ".pdf");
      ASSERT_EQ(grvpdf(optionsFor(kStreams / print, alone)).status, 0) << print;
      auto pages = pagePictures(alone);
      expected.insert(expected.end(), pages.begin(), pages.end());
      file += readText(kStreams / print);
    }
    fs::path stream = dir.path() / "lpt1.prn", pdf = dir.path() / "all.pdf";
    writeText(stream, file);
    GrvpdfRun run = grvpdf(optionsFor(stream, pdf));
    ASSERT_EQ(run.status, 0) << c.what << ": " << run.err;
    EXPECT_EQ(run.out, "grvpdf: " + pdf.string() + ": " + std::to_string(expected.size()) + " pages\n")
        << c.what;
    EXPECT_EQ(pdfPages(pdf), static_cast<int>(expected.size())) << c.what;
    auto joined = pagePictures(pdf);
    ASSERT_EQ(joined.size(), expected.size()) << c.what;
    // Each page looks like its own page alone (a turned page is not drawn
    // pixel for pixel alike), and like no other more.
    for (std::size_t i = 0; i < joined.size(); ++i) {
      double own = difference(joined[i], expected[i]);
      EXPECT_LT(own, 5.0) << c.what << ", page " << i + 1;
      for (std::size_t j = 0; j < expected.size(); ++j)
        EXPECT_LE(own, difference(joined[i], expected[j]))
            << c.what << ", page " << i + 1 << " is like " << j + 1;
    }
    EXPECT_NE(pdfInfo(pdf).find("Title:           all\n"), std::string::npos) << pdfInfo(pdf);
  }
}

// A print that cannot be made into a PDF is named; no PDF is written.
TEST(GrvpdfSeveralPrints, AFailingPrintIsNamed) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  const std::string text = "Smith\r\n\f",
                    postScript = "/DOSfont findfont\r\n 12  scalefont setfont\r\nnonsense\r\nshowpage\r\n";
  fs::path stream = dir.path() / "lpt1.prn", pdf = dir.path() / "out.pdf";
  writeText(stream, text + postScript);
  GrvpdfRun run = grvpdf(optionsFor(stream, pdf));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(
      run.err.find("print 2 of 2 (PostScript, bytes 9 to " + std::to_string(text.size() + postScript.size()) +
                   "): Ghostscript could not make a PDF"),
      std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(pdf));
}

// On a terminal the pages are counted on stderr as Ghostscript finishes
// them, and the line is cleared at the end; elsewhere nothing is shown.
TEST(GrvpdfProgress, PagesCountedOnATerminalOnly) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path stream = dir.path() / "lpt1.prn", pdf = dir.path() / "out.pdf";
  writeText(stream, "Smith\r\n\fJones\r\n\f");
  GrvpdfOptions options = optionsFor(stream, pdf);
  EXPECT_EQ(grvpdf(options).err, "");
  options.showProgress = true;
  options.progressDelay = std::chrono::milliseconds(0);
  GrvpdfRun run = grvpdf(options);
  ASSERT_EQ(run.status, 0);
  const std::string line = "grvpdf: page 2 of 2";
  EXPECT_NE(run.err.find("\rgrvpdf: page 1 of 2"), std::string::npos) << run.err;
  EXPECT_TRUE(run.err.ends_with("\r" + line + "\r" + std::string(line.size(), ' ') + "\r")) << run.err;

  // A text print and grv's own PostScript are written in one go; with
  // Ghostscript making the PostScript, the PDFs are joined after.
  writeText(stream, "Smith\r\n\f" + kOnePostScriptPage);
  run = grvpdf(options);
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* shown : {"grvpdf: print 1 of 2: page 1 of 1", "grvpdf: print 2 of 2: page 1 of 1"})
    EXPECT_NE(run.err.find(shown), std::string::npos) << shown << " in " << run.err;
  EXPECT_EQ(run.err.find("joining"), std::string::npos) << run.err;
  options.ghostscriptOnly = true;
  run = grvpdf(options);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("grvpdf: joining the prints: page 2 of 2"), std::string::npos) << run.err;
  options.ghostscriptOnly = false;

  // Cut into sheets: a page that fits is one sheet; one of 60 lines of 200
  // characters (1,440 by 720 points) an overview and its pieces.
  std::string large;
  for (int line = 0; line < 60; ++line) large += std::string(200, 'x') + "\r\n";
  writeText(stream, "Smith\r\n\f" + large + "\f");
  options.tileSheets = kLetter;
  options.fitPages = true;  // as --tile alone has it
  run = grvpdf(options);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("\rgrvpdf: page 1 of 2: sheet 1 of 1"), std::string::npos) << run.err;
  // Shown at most five times a second, the last count always.
  const std::string second = "\rgrvpdf: page 2 of 2: sheet ";
  std::size_t at = run.err.rfind(second);
  ASSERT_NE(at, std::string::npos) << run.err;
  const int sheets = std::atoi(run.err.c_str() + run.err.find(" of ", at + second.size()) + 4);
  EXPECT_GT(sheets, 2);
  const std::string last =
      "grvpdf: page 2 of 2: sheet " + std::to_string(sheets) + " of " + std::to_string(sheets);
  EXPECT_TRUE(run.err.ends_with("\r" + last + "\r" + std::string(last.size(), ' ') + "\r")) << run.err;
}

// The DOSfont file is needed for the PostScript Ghostscript makes alone: a
// file of text prints and grv's own PostScript becomes a PDF without it, one
// with PostScript for Ghostscript says so.
TEST(GrvpdfDosFont, NeededForPostScriptOnly) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path stream = dir.path() / "lpt1.prn", pdf = dir.path() / "out.pdf";
  std::ostringstream out, err;
  writeText(stream, "Smith\r\n\f" + kOnePostScriptPage);
  EXPECT_EQ(runGrvpdf(optionsFor(stream, pdf), std::nullopt, out, err), 0) << err.str();
  EXPECT_EQ(out.str(), "grvpdf: " + pdf.string() + ": 2 pages\n");
  EXPECT_EQ(pdfPages(pdf), 2);
  const std::string foreign = "%!PS\r\n" + kOnePostScriptPage;
  for (const std::string& file : {foreign, "Smith\r\n\f" + foreign}) {
    writeText(stream, file);
    err.str("");
    EXPECT_EQ(runGrvpdf(optionsFor(stream, pdf), std::nullopt, out, err), 1);
    EXPECT_NE(err.str().find("the DOSfont file dosfont.ps is not beside the program"), std::string::npos)
        << err.str();
    EXPECT_EQ(pdfPages(pdf), 2);  // the older PDF stays as it was
  }
}

std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// Someone who can write in the folder puts a link where the new PDF was
// once written (its name held nothing but the process number): the new
// PDF is made under a name no one can tell beforehand, never through a link.
TEST(GrvpdfHiddenPdf, APlantedLinkIsNotWrittenThrough) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path victim = dir.path() / "victim.txt", stream = dir.path() / "lpt1.prn", pdf = dir.path() / "out.pdf";
  writeText(victim, "kept");
  writeText(stream, "Smith\r\n\f");
  fs::path planted = dir.path() / (".out.pdf.grvpdf-" + std::to_string(::getpid()));
  fs::create_symlink(victim, planted);
  ASSERT_EQ(grvpdf(optionsFor(stream, pdf)).status, 0);
  EXPECT_EQ(readText(victim), "kept");
  EXPECT_EQ(pdfPages(pdf), 1);
  EXPECT_TRUE(fs::is_symlink(planted));
  EXPECT_EQ(namesIn(dir.path()),
            (std::set<std::string>{"victim.txt", "lpt1.prn", "out.pdf", planted.filename()}));
}

TEST(GrvpdfHiddenPdf, UniqueNamesMadeAfresh) {
  ScratchDir dir;
  StagedFile a(dir.path() / "out.pdf"), b(dir.path() / "out.pdf");
  ASSERT_TRUE(a.ok()) << a.error();
  ASSERT_TRUE(b.ok()) << b.error();
  ASSERT_GE(a.fd(), 0);
  ASSERT_GE(b.fd(), 0);
  fs::path first = a.path(), second = b.path();
  EXPECT_NE(first, second);
  const std::string start = ".out.pdf.new-" + std::to_string(::getpid()) + "-";
  for (const auto& made : {first, second}) {
    EXPECT_TRUE(made.filename().string().starts_with(start)) << made;
    EXPECT_EQ(made.filename().string().size(), start.size() + 16) << made;
  }
}

// A process number that no process has (its process ended).
pid_t endedProcess() {
  pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// The system's temporary folder (TMPDIR) set for one test.
struct TempDirSet {
  std::string old;
  bool had = false;
  explicit TempDirSet(const fs::path& dir) {
    if (const char* value = std::getenv("TMPDIR")) old = value, had = true;
    ::setenv("TMPDIR", dir.c_str(), 1);
  }
  ~TempDirSet() { had ? ::setenv("TMPDIR", old.c_str(), 1) : ::unsetenv("TMPDIR"); }
};

// A run killed outright leaves its hidden PDF and its temporary folder; the
// next run removes them, and only them: not those of runs still running,
// not those of other PDFs, not links.
TEST(GrvpdfLeftovers, ThoseOfEndedRunsAreRemoved) {
  GRV_NEED_PDF_TOOLS();
  ScratchDir dir;
  fs::path out = dir.path() / "out", temp = dir.path() / "tmp", victims = dir.path() / "victims";
  for (const auto& folder : {out, temp, victims, victims / "folder"}) fs::create_directory(folder);
  writeText(victims / "file.txt", "kept");
  writeText(victims / "folder" / "inside.txt", "kept");
  TempDirSet tempDir(temp);
  const std::string ended = std::to_string(endedProcess()), running = "1";

  for (const std::string& name : {".out.pdf.grvpdf-" + ended, ".out.pdf.grvpdf-" + ended + "-a1B2c3"})
    writeText(out / name, "partial");
  const std::set<std::string> staying = {".out.pdf.grvpdf-" + running + "-a1B2c3",
                                         ".other.pdf.grvpdf-" + ended, ".out.pdf.grvpdf-" + ended + "-link00",
                                         "lpt1.prn", "out.pdf"};
  writeText(out / (".out.pdf.grvpdf-" + running + "-a1B2c3"), "partial");
  writeText(out / (".other.pdf.grvpdf-" + ended), "partial");
  fs::create_symlink(victims / "file.txt", out / (".out.pdf.grvpdf-" + ended + "-link00"));
  fs::create_directory(temp / ("grvpdf-" + ended + "-a1B2c3"));
  writeText(temp / ("grvpdf-" + ended + "-a1B2c3") / "piece.pdf", "partial");
  fs::create_directory(temp / ("grvpdf-" + running + "-a1B2c3"));
  fs::create_directory_symlink(victims / "folder", temp / ("grvpdf-" + ended + "-link00"));

  writeText(out / "lpt1.prn", "Smith\r\n\f");
  ASSERT_EQ(grvpdf(optionsFor(out / "lpt1.prn", out / "out.pdf")).status, 0);
  EXPECT_EQ(namesIn(out), staying);
  EXPECT_EQ(namesIn(temp),
            (std::set<std::string>{"grvpdf-" + running + "-a1B2c3", "grvpdf-" + ended + "-link00"}));
  EXPECT_EQ(readText(victims / "file.txt"), "kept");
  EXPECT_EQ(readText(victims / "folder" / "inside.txt"), "kept");
}

}  // namespace
}  // namespace grv::test
