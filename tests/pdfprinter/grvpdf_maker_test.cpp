// The PDF printer's PDFs made by the real grvpdf, run as a program.
#include "pdfprinter/grvpdf_maker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "harness/scratch_dir.h"
#include "harness/session_fixture.h"

namespace grv::test {
namespace {

namespace fs = std::filesystem;

// One print file is rewritten for each case, and the four calls cover the three outcomes in turn:
// written, nothingPrinted, then failed for two different reasons.
TEST(GrvpdfMaker, APdfNothingOrWhyNot) {
  ScratchDir dir;
  const PdfMaker make = grvpdfMaker(GRVPDF_PROGRAM, "a4");
  const fs::path print = dir / "run-1.prn";

  writeText(print, "Smith\r\n\fJones\r\n\f");
  PdfMade made = make(print, dir / "charts.pdf", false);
  EXPECT_EQ(made.outcome, PdfMade::Outcome::written) << made.problem;
  // A lower bound only: file_size throws if the PDF is absent, and the exact size is left open.
  EXPECT_GT(fs::file_size(dir / "charts.pdf"), 500u);

  // Code 18 and Initialize leave no mark on paper, so there is no page to convert and no PDF may
  // appear.
  writeText(print, "\x12\x1b@");
  made = make(print, dir / "nothing.pdf", false);
  EXPECT_EQ(made.outcome, PdfMade::Outcome::nothingPrinted) << made.problem;
  EXPECT_FALSE(fs::exists(dir / "nothing.pdf"));

  // The print holds a real page again, so the failure can come only from the missing folder.
  writeText(print, "Smith\r\n\f");
  made = make(print, dir / "missing" / "charts.pdf", true);
  EXPECT_EQ(made.outcome, PdfMade::Outcome::failed);
  EXPECT_EQ(made.problem, "the folder of " + (dir / "missing" / "charts.pdf").string() + " does not exist");

  made = grvpdfMaker((dir / "no-such-program").string(), "letter")(print, dir / "x.pdf", false);
  EXPECT_EQ(made.outcome, PdfMade::Outcome::failed);
  EXPECT_NE(made.problem.find("could not be started"), std::string::npos) << made.problem;
}

// Esc in a run to a PDF printer: the PDF of what was printed before it.
TEST(GrvpdfMaker, EscGivesThePdfOfWhatWasPrinted) {
  SessionFixture f;
  FakeClock clock;
  PdfPrinterPort port((f.dir / "prints/").string(), clock, grvpdfMaker(GRVPDF_PROGRAM, "letter"));
  // The port was built before this folder existed; the trailing slash alone marks the destination
  // as a folder.
  fs::create_directory(f.dir / "prints");
  GrvSession session(f.h.screen, f.h.clock, f.h.files, port);
  couples(40).write(f.dir.path());
  f.h.keys.press({" ", "P", "T", "C"});
  f.h.keys.pressDuringPolls(400, keys::kEsc);
  // The script runs out of keys while the notice waits for one, so the exception leaves the notice
  // on the screen for the check at the end.
  EXPECT_THROW(session.run("", true), KeysExhausted);
  std::vector<fs::path> pdfs;
  for (const auto& entry : fs::directory_iterator(f.dir / "prints")) pdfs.push_back(entry.path());
  ASSERT_EQ(pdfs.size(), 1u);
  // The port has its own clock, never set here, so the name carries the FakeClock's starting time;
  // rfind with position 0 tests the beginning only.
  EXPECT_EQ(pdfs[0].filename().string().rfind("charts-1991-03-15-1000", 0), 0u) << pdfs[0];
  // The title page and some chart pages, not all 40.
  std::string info;
  // Without pdfinfo the shell's complaint is discarded, info stays empty and the page count is
  // skipped.
  if (std::FILE* pipe = ::popen(("pdfinfo " + pdfs[0].string() + " 2>/dev/null").c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) info.append(buffer, n);
    ::pclose(pipe);
  }
  if (!info.empty()) {
    const std::size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    const int pages = std::stoi(info.substr(at + 6));
    EXPECT_GT(pages, 1);
    // A complete run would give 41 pages, the title and 40 charts, so 41 means Esc stopped
    // nothing.
    EXPECT_LT(pages, 41);
  }
  const std::string shown = [&] {
    std::string all;
    for (const std::string& row : f.h.snapshot()) all += toUtf8(row);
    return all;
  }();
  EXPECT_NE(shown.find("The PDF is written:"), std::string::npos) << shown;
}

TEST(GrvpdfMaker, TheProgramAndThePaper) {
  ScratchDir dir;
  ::unsetenv("GRV_GRVPDF");
  EXPECT_EQ(grvpdfProgram(dir.path()), "grvpdf");  // looked up on PATH
  fs::create_directories(dir / "src/grvpdf");
  fs::create_directories(dir / "src/mainscreen");
  writeText(dir / "src/grvpdf/grvpdf", "#!/bin/sh\n");
  fs::permissions(dir / "src/grvpdf/grvpdf", fs::perms::owner_all);
  EXPECT_EQ(grvpdfProgram(dir / "src/mainscreen"), (dir / "src/grvpdf/grvpdf").string());  // a build tree
  writeText(dir / "src/mainscreen/grvpdf", "#!/bin/sh\n");
  fs::permissions(dir / "src/mainscreen/grvpdf", fs::perms::owner_all);
  // The build tree's program still exists, so this also shows that one in the folder itself comes
  // first.
  EXPECT_EQ(grvpdfProgram(dir / "src/mainscreen"), (dir / "src/mainscreen/grvpdf").string());  // installed
  ::setenv("GRV_GRVPDF", "/opt/grv/grvpdf", 1);
  // The variable wins over both programs found on disk.
  EXPECT_EQ(grvpdfProgram(dir / "src/mainscreen"), "/opt/grv/grvpdf");
  ::unsetenv("GRV_GRVPDF");

  for (const auto& [set, paper] : {std::pair{"a4", "a4"}, {"A4", "a4"}, {"Letter", "letter"}}) {
    ::setenv("GRV_PAPER", set, 1);
    EXPECT_EQ(pdfPaper(), paper) << set;
  }
  ::unsetenv("GRV_PAPER");
  // No locale set, or the C locale: grvpdf's own letter.
  for (const char* locale : {"C", "POSIX", "C.UTF-8"}) {
    ::setenv("LC_ALL", locale, 1);
    // LC_ALL overrides the other locale variables, so the machine's own LANG cannot change the
    // result.
    EXPECT_EQ(pdfPaper(), "letter") << locale;
  }
  ::unsetenv("LC_ALL");
}

}  // namespace
}  // namespace grv::test
