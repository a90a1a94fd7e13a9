// The PDF printer: where each run's PDF goes and what it is called, the run's
// bytes kept apart and handed to the PDF maker whole, and what the user is
// told; then the same through grv's own print runs on the headless machine.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "harness/scratch_dir.h"
#include "harness/session_fixture.h"
#include "pdfprinter/pdf_destination.h"
#include "pdfprinter/pdf_printer_port.h"
#include "support/full_disk.h"

namespace grv::test {
namespace {

namespace fs = std::filesystem;

TEST(PdfDestination, AFolderOrBesideTheNamedFile) {
  ScratchDir dir;
  fs::create_directory(dir / "prints");
  struct Case {
    std::string destination;
    fs::path folder;
    std::string prefix;
  };
  const Case cases[] = {
      {"family.pdf", ".", "family-"},
      {"out/Family.PDF", "out", "Family-"},
      {"later/", "later/", ""},
      {(dir / "prints").string(), dir / "prints", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination);
    EXPECT_TRUE(printsToPdf(c.destination));
    const PdfDestination where = pdfDestinationOf(c.destination);
    EXPECT_EQ(where.folder, c.folder);
    EXPECT_EQ(where.prefix, c.prefix);
  }
  for (const char* plain : {"lpt1.prn", "/dev/lp0", "family.pdf.prn", ".pdf", ""})
    EXPECT_FALSE(printsToPdf(plain)) << plain;
}

TEST(PdfDestination, NamedAfterWhatWasPrintedAndWhenNeverOverAnother) {
  ScratchDir dir;
  const PdfDestination where{dir.path(), "family-"};
  const DateTime when{2027, 1, 3, 14, 2, 59};
  EXPECT_EQ(pdfNameFor(where, {"charts"}, when), dir / "family-charts-2027-01-03-1402.pdf");
  writeText(dir / "family-charts-2027-01-03-1402.pdf", "an earlier one");
  EXPECT_EQ(pdfNameFor(where, {"charts"}, when), dir / "family-charts-2027-01-03-1402-2.pdf");
  writeText(dir / "family-charts-2027-01-03-1402-2.pdf", "and another");
  EXPECT_EQ(pdfNameFor(where, {"charts"}, when), dir / "family-charts-2027-01-03-1402-3.pdf");
  EXPECT_EQ(pdfNameFor({dir.path(), ""}, {"poster", true}, when), dir / "poster-2027-01-03-1402.pdf");
}

// A PDF maker that keeps what it was given and answers as told.
struct MakerCalls {
  struct Call {
    std::string bytes;
    fs::path pdf;
    bool onePage;
    bool printerFileThere;
  };
  std::vector<Call> calls;
  PdfMade answer{PdfMade::Outcome::written, {}};
  PdfMaker maker() {
    return [this](const fs::path& printerFile, const fs::path& pdf, bool onePage) {
      calls.push_back({readText(printerFile), pdf, onePage, fs::exists(printerFile)});
      struct stat info {};
      ::stat(printerFile.parent_path().c_str(), &info);
      folderMode = info.st_mode & 0777;
      return answer;
    };
  }
  unsigned folderMode = 0;
};

struct PdfPrinterPortTest : ::testing::Test {
  ScratchDir dir;
  FakeClock clock;
  MakerCalls maker;
  PdfPrinterPort port{(dir / "prints/").string(), clock, maker.maker()};
  void SetUp() override {
    fs::create_directory(dir / "prints");
    clock.time = {2027, 1, 3, 14, 12, 0};
  }
};

TEST_F(PdfPrinterPortTest, EachRunBecomesAPdfOfItsOwnWhenItEnds) {
  EXPECT_TRUE(port.close());  // nothing printed yet: nothing made
  EXPECT_TRUE(maker.calls.empty());
  EXPECT_EQ(port.takeNotice(), "");
  EXPECT_EQ(port.finishingNotice(), "");

  port.beginRun({"charts"});
  ASSERT_TRUE(port.write("Smith\r\n"));
  EXPECT_EQ(port.finishingNotice(), "Making the PDF ...");
  ASSERT_TRUE(port.flush());
  clock.time.minute = 13;  // the PDF is named after the run's start
  ASSERT_TRUE(port.write(std::string(100000, 'x') + "\f"));
  ASSERT_TRUE(port.close());
  ASSERT_EQ(maker.calls.size(), 1u);
  EXPECT_EQ(maker.calls[0].bytes, "Smith\r\n" + std::string(100000, 'x') + "\f");
  EXPECT_EQ(maker.calls[0].pdf, dir / "prints/charts-2027-01-03-1412.pdf");
  EXPECT_FALSE(maker.calls[0].onePage);
  EXPECT_EQ(maker.folderMode, 0700u);
  EXPECT_EQ(port.takeNotice(), "The PDF is written: " + (dir / "prints/charts-2027-01-03-1412.pdf").string());
  EXPECT_EQ(port.takeNotice(), "");

  // The next run starts afresh: its own bytes, its own name.
  port.beginRun({"poster", true});
  ASSERT_TRUE(port.write("poster\f"));
  ASSERT_TRUE(port.close());
  ASSERT_EQ(maker.calls.size(), 2u);
  EXPECT_EQ(maker.calls[1].bytes, "poster\f");
  EXPECT_EQ(maker.calls[1].pdf.filename(), "poster-2027-01-03-1413.pdf");
  EXPECT_TRUE(maker.calls[1].onePage);
  port.write("x");
  port.close();
  EXPECT_EQ(maker.calls[2].pdf.filename(), "print-2027-01-03-1413.pdf");  // a run nobody named
}

TEST_F(PdfPrinterPortTest, NothingPrintedOrAFailureIsTold) {
  maker.answer = {PdfMade::Outcome::nothingPrinted, {}};
  port.write("\x1b@");
  ASSERT_TRUE(port.close());
  EXPECT_EQ(port.takeNotice(), "Nothing was printed, so no PDF was made.");
  maker.answer = {PdfMade::Outcome::failed, "the folder of x.pdf does not exist"};
  port.write("Smith\f");
  ASSERT_TRUE(port.close());
  EXPECT_EQ(port.takeNotice(), "The PDF could not be made: the folder of x.pdf does not exist");
}

// A run whose bytes could not be kept (the temporary folder full) makes no
// PDF, and the next run starts afresh.
TEST(PdfPrinterRuns, ARunThatCouldNotBeKeptMakesNoPdf) {
  ScratchDir dir;
  FakeClock clock;
  MakerCalls maker;
  PdfPrinterPort port((dir / "prints/").string(), clock, maker.maker());
  ASSERT_TRUE(port.write("Smith\f"));
  {
    fixtures::FullDisk full;  // writes fail as on a full disk
    EXPECT_FALSE(port.write(std::string(100000, 'x')));
  }
  EXPECT_TRUE(port.close());
  EXPECT_TRUE(maker.calls.empty());
  ASSERT_TRUE(port.write("Jones\f"));
  ASSERT_TRUE(port.close());
  ASSERT_EQ(maker.calls.size(), 1u);
  EXPECT_EQ(maker.calls[0].bytes, "Jones\f");
}

TEST_F(PdfPrinterPortTest, TheRunsBytesAreGoneOnceItsPdfIsMade) {
  port.write("Smith\f");
  port.close();
  ASSERT_EQ(maker.calls.size(), 1u);
  EXPECT_TRUE(maker.calls[0].printerFileThere);
  // The private folder holds nothing between runs.
  const fs::path folder = [&] {
    for (const auto& entry : fs::directory_iterator(fs::temp_directory_path()))
      if (entry.path().filename().string().rfind("grv-print-" + std::to_string(::getpid()) + "-", 0) == 0)
        return entry.path();
    return fs::path();
  }();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(fs::is_empty(folder));
}

// Every print run of grv names itself, so that its PDF is called after it.
TEST(PdfPrinterRuns, EachProductNamesItsRun) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    std::vector<std::string> runs;
  };
  const Case cases[] = {
      {"this chart", {"P", "T", "T"}, {"chart-1"}},
      {"all charts", {"P", "T", "C"}, {"charts"}},
      {"a range", {"P", "T", "R", "1", "\r", "2", "\r", "Y"}, {"charts-1-2"}},
      {"the alignment line", {"P", "T", "A"}, {"alignment"}},
      {"the chart index", {"P", "T", "I", "I"}, {"index"}},
      {"the wall chart", {"P", "W", "G", "W"}, {"wall-chart"}},
      {"the poster", {"P", "W", "G", "S"}, {"poster"}},
      {"the wall chart index", {"P", "W", "G", "I", "I"}, {"wall-chart-index"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SessionFixture f;
    smithFamily().write(f.dir.path());
    f.h.keys.press(" ");
    for (const std::string& key : c.keys) f.h.keys.press(key);
    EXPECT_FALSE(f.run());
    std::vector<std::string> names;
    for (const PrintRun& run : f.h.printer.runs) names.push_back(run.name);
    EXPECT_EQ(names, c.runs);
    for (const PrintRun& run : f.h.printer.runs) EXPECT_EQ(run.onePage, run.name == "poster") << run.name;
  }
}

// The port tells where the PDF went once the run is over and grv waits for
// a key: a window over the screen, closed by any key.
TEST(PdfPrinterRuns, TheUserIsToldWhereThePdfIs) {
  ScratchDir dir;
  Harness h(dir.path());
  MakerCalls maker;
  PdfPrinterPort port((dir / "family.pdf").string(), h.clock, maker.maker());
  GrvSession session(h.screen, h.clock, h.files, port);
  smithFamily().write(dir.path());
  std::vector<std::string> shown;
  h.keys.beforeEachKey = [&](std::size_t taken) {
    if (taken == 4) shown = h.snapshot();
  };
  h.keys.press({" ", "P", "T", "C"});
  EXPECT_THROW(session.run("", true), KeysExhausted);
  ASSERT_EQ(maker.calls.size(), 1u);
  EXPECT_NE(maker.calls[0].bytes.find("SMITH"), std::string::npos);
  const std::string pdf = (dir / "family-charts-1991-03-15-1000.pdf").string();
  EXPECT_EQ(maker.calls[0].pdf, pdf);
  std::string screen;
  for (const std::string& row : h.snapshot()) screen += toUtf8(row) + "\n";
  EXPECT_NE(screen.find("The PDF is written:"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Press any key"), std::string::npos) << screen;
}

}  // namespace
}  // namespace grv::test
