// The print menu on row 25, from the main screen's "P".
#include "mainscreen/print_menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "harness/scratch_dir.h"
#include "harness/session_fixture.h"

namespace grv::test {
namespace {

const std::string kEsc = keys::kEsc;

TEST(PrintMenu, TheMenuLineReplacesTheCommandLine) {
  SessionFixture f;
  f.startWith(smithFamily(), {"p"});
  EXPECT_EQ(f.h.row(25), " Three generation charts   Wall chart   Config   [ESC] Cancel                   ");
  const int key = attribute(11, 7), bar = attribute(1, 7);
  // Columns count from 1: the T of Three is at 2, the W of Wall at 28 and the C of Config at 41.
  // The key colour starts at the bracket of [ESC] at 50 and still holds on the blank at 55, so
  // Cancel at 56 is back in the bar's colour.
  for (int c : {2, 28, 41, 50, 51, 55}) EXPECT_EQ(f.h.attr(25, c), key) << c;
  for (int c : {1, 3, 29, 42, 56, 80}) EXPECT_EQ(f.h.attr(25, c), bar) << c;
}

TEST(PrintMenu, EscAtOnceLeavesTheChartPageAsItWas) {
  SessionFixture f;
  std::vector<std::string> before;
  f.h.keys.beforeEachKey = [&](std::size_t taken) {
    // startWith sends the title screen's key ahead of the listed ones, so two keys taken are that
    // key and N: the chart page just before P opens the menu.
    if (taken == 2) before = f.h.snapshot();
  };
  f.startWith(smithFamily(), {"N", "P", kEsc});
  std::vector<std::string> after = f.h.snapshot();
  for (int r = 0; r < 24; ++r) EXPECT_EQ(after[r], before[r]) << "row " << r + 1;
  EXPECT_EQ(f.h.text(25, 1, 17), " Details   Jump  ");
  EXPECT_EQ(f.h.speaker.beeps(), 0u);
}

TEST(PrintMenu, APrintIsAllInThePrinterFileWhenTheProgramWaitsAgain) {
  // The same keys are run twice, first into the fixture's printer, which keeps the bytes in
  // memory, then into a real file. The first run supplies the bytes the second must match.
  SessionFixture captured;
  captured.startWith(smithFamily(), {"P", "T", "C"});

  ScratchDir dir;
  Harness h(dir.path());
  FilePrinterPort file((dir.path() / "lpt1.prn").string());
  GrvSession session(h.screen, h.clock, h.files, file);
  smithFamily().write(dir.path());
  std::string onDiskAtNextKey;
  h.keys.beforeEachKey = [&](std::size_t taken) {
    // Four keys taken are the title key, P, T and C, so this is the first wait after the print.
    // The hook is called even when no key is left, so a fifth need not be queued.
    if (taken != 4) return;
    onDiskAtNextKey = readText(dir.path() / "lpt1.prn");
  };
  h.keys.press({" ", "P", "T", "C"});
  EXPECT_THROW(session.run("", true), KeysExhausted);
  // Without this bound, two prints that both came out empty would compare equal.
  EXPECT_GT(captured.h.printer.bytes.size(), 1000u);
  EXPECT_EQ(onDiskAtNextKey, captured.h.printer.bytes);
}

// The printer file is removed between two prints of the page on the
// screen: the second print makes it again and is all in it.
TEST(PrintMenu, APrintAfterThePrinterFileWasRemovedLandsInANewFile) {
  SessionFixture captured;
  captured.startWith(smithFamily(), {"P", "T", "T"});
  ASSERT_GT(captured.h.printer.bytes.size(), 1000u);

  ScratchDir dir;
  Harness h(dir.path());
  const auto printerFile = dir.path() / "lpt1.prn";
  FilePrinterPort file(printerFile.string());
  GrvSession session(h.screen, h.clock, h.files, file);
  smithFamily().write(dir.path());
  auto onDisk = [&] { return readText(printerFile); };
  std::string afterFirst, afterSecond;
  h.keys.beforeEachKey = [&](std::size_t taken) {
    // The title key, P, T and the second T are taken, so the first print is done. The file has to
    // be read before it is removed.
    if (taken == 4) {
      afterFirst = onDisk();
      std::filesystem::remove(printerFile);
    }
    if (taken == 5) afterSecond = onDisk();
  };
  h.keys.press({" ", "P", "T", "T", "T"});
  EXPECT_THROW(session.run("", true), KeysExhausted);
  EXPECT_EQ(afterFirst, captured.h.printer.bytes);
  // captured holds a single print, so equality also shows that the new file has the second print
  // alone, from its first byte.
  EXPECT_EQ(afterSecond, captured.h.printer.bytes);
  EXPECT_EQ(h.speaker.beeps(), 0u);
}

// The paper is turned over between the two passes of a double-sided print:
// pass 2 belongs to the same run and goes on into the same open file, so a
// reader of the printer (a FIFO, a spooler) gets the run whole.
TEST(PrintMenu, BothPassesOfADoubleSidedPrintGoIntoOneOpening) {
  SessionFixture captured;
  captured.startWith(smithFamily(), {"P", "T", "D", "C", " "});
  ASSERT_GT(captured.h.printer.bytes.size(), 1000u);

  ScratchDir dir;
  Harness h(dir.path());
  const auto printerFile = dir.path() / "lpt1.prn";
  const auto movedAway = dir.path() / "moved.prn";
  FilePrinterPort file(printerFile.string());
  GrvSession session(h.screen, h.clock, h.files, file);
  smithFamily().write(dir.path());
  bool prompted = false;
  h.keys.beforeEachKey = [&](std::size_t taken) {
    if (taken != 5) return;  // the turn-over prompt
    // Noting the prompt proves that this fifth wait falls between the passes; a rename at another
    // wait would say nothing about pass 2.
    prompted = h.text(10, 27, 25) == "Right hand pages complete";
    // A file that is open stays open under its new name, so pass 2 reaches moved.prn only through
    // the opening that pass 1 used. A second opening would make lpt1.prn anew.
    std::filesystem::rename(printerFile, movedAway);
  };
  h.keys.press({" ", "P", "T", "D", "C", " ", kEsc});
  EXPECT_THROW(session.run("", true), KeysExhausted);
  EXPECT_TRUE(prompted);
  EXPECT_EQ(readText(movedAway), captured.h.printer.bytes);
  EXPECT_FALSE(std::filesystem::exists(printerFile));
}

TEST(PrintMenu, OtherKeysBeepAndTheMenuStays) {
  SessionFixture f;
  f.startWith(smithFamily(), {"P", "x", "1", keys::extended(72)});
  EXPECT_EQ(f.h.speaker.beeps(), 3u);
  EXPECT_EQ(f.h.text(25, 1, 20), " Three generation ch");
}

TEST(PrintMenu, TheWallChartIsRefusedWithoutTheDialogue) {
  SessionFixture f;
  f.session.printMenu.wallChart = nullptr;
  f.startWith(smithFamily(), {"P", "w"});
  EXPECT_EQ(f.h.speaker.beeps(), 1u);
  EXPECT_EQ(f.h.text(25, 1, 20), " Three generation ch");
}

TEST(PrintMenu, WOpensTheWallChartLayoutOptionsAndEscComesBack) {
  SessionFixture f;
  std::string layoutTitle;
  f.h.keys.beforeEachKey = [&](std::size_t n) {
    if (n == 3) layoutTitle = f.h.text(11, 28, 25);
  };
  f.startWith(smithFamily(), {"P", "w", kEsc});
  EXPECT_EQ(layoutTitle, "Wall Chart Layout Options");
  EXPECT_EQ(f.h.speaker.beeps(), 0u);
  EXPECT_EQ(f.h.text(23, 36, 8), "Page   1");
  EXPECT_EQ(f.h.text(25, 1, 20), " Three generation ch");
}

TEST(PrintMenu, AfterTheWallChartThePageIsDrawnAgainAndTheMenuStays) {
  SessionFixture f;
  int calls = 0;
  // Takes the place of the dialogue and counts its calls. It overwrites row 23 because the page
  // number stands there, so the check for page 2 passes only if the page is drawn again.
  f.session.printMenu.wallChart = [&] {
    ++calls;
    f.h.screen.writeDirect(std::string(80, '#'), 23, 1, 7);  // the wall chart takes the whole screen
    return 0;
  };
  f.startWith(smithFamily(), {"N", "P", "W"});
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(f.h.text(23, 36, 8), "Page   2");
  EXPECT_EQ(f.h.text(9, 14, 15), "    William    ");
  EXPECT_EQ(f.session.mainScreen.shownPage, 2);
  EXPECT_EQ(f.h.text(25, 1, 20), " Three generation ch");
}

TEST(PrintMenu, ACancelledPrintClosesTheMenu) {
  SessionFixture f;
  f.session.printMenu.wallChart = [&] {
    // The callable returns 0 just as in the test above, where the menu stays, so it is this flag
    // and not the return value that closes the menu.
    f.session.output.printCancelled = -1;
    return 0;
  };
  f.startWith(smithFamily(), {"P", "W"});
  EXPECT_EQ(f.h.text(25, 1, 17), " Details   Jump  ");
}

TEST(PrintMenu, ConfigOpensThePrinterConfigurationAndComesBack) {
  SessionFixture f;
  bool configShown = false;
  f.h.keys.beforeEachKey = [&](std::size_t taken) {
    if (taken == 3) configShown = f.h.text(17, 2, 23) == "┤Printer Configuration├";
  };
  f.startWith(smithFamily(), {"P", "c", kEsc});
  EXPECT_TRUE(configShown);
  EXPECT_EQ(f.h.text(25, 1, 20), " Three generation ch");
  EXPECT_EQ(f.h.text(17, 11, 20), "│  1 Thomas SMITH   ");  // the children box is back
}

// Options changed on the chart and index screens by keys reach prtopt.grv
// only through the configuration's Save, all seven lines of it.
TEST(PrintMenu, SaveWritesTheOptionsChangedOnTheChartAndIndexScreens) {
  SessionFixture f;
  const std::string kEnter = keys::kEnter;
  f.startWith(smithFamily(),
              {"P", "T",    "L", "3", kEnter, "B",    "1", "0",  kEnter, "D", "P", "\b", "\b", "2",
               "7", kEnter, "I", "T", "8",    kEnter, "D", kEsc, kEsc,   "C", "O", "S",  kEsc});
  const std::string box = cp437("┌┐┘└─│┴┬├┤┼╞╡╔╗╝╚═║╧╤╟╢╠╣·");
  // The literals are split after \x1b because E and F are hex digits and would be read as part of
  // the escape; @ is not one and can follow directly.
  const std::string lines[] = {
      "\"\x1b@\",\"\x1b"
      "E\",\"\x1b"
      "F\",0,\"" +
          box + "\"",
      "\"\x1b\",3,10,-1",
      "1,4",
      "\"\x12\",66,66,11,80,8",
      "-1,-1,-1,-1",
      "\"\x0f\",10,6,60,8,54,-1",
      "1,12,12,12,0"};
  std::string expected;
  for (const std::string& line : lines) expected += line + "\r\n";
  EXPECT_EQ(readText(f.dir.path() / "prtopt.grv"), expected);
  EXPECT_EQ(f.h.speaker.beeps(), 0u);
  EXPECT_EQ(f.h.text(25, 1, 20), " Three generation ch");
}

}  // namespace
}  // namespace grv::test
