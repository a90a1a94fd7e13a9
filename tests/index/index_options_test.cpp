/*
 * Drives the options screen of the index printer with scripted keys and checks the screen, the
 * settings and the printer bytes that result. Each run queues its keys first and then calls
 * printIndex once, which reads them until the closing Esc. The harness keeps one screen shot for
 * each key asked for, so shot k shows the screen just before key k, counted from 0, is read: with
 * F, 9, Enter and Esc queued, shot 3 holds the finished field. No run here presses "I", so
 * whatever reaches the printer comes from the alignment lines.
 */
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "host/cp437.h"
#include "index_family.h"
#include "index_fixture.h"

namespace grv::test {
namespace {

// A row of the options window: its frame, a blank, the content from
// column 3 and blanks up to the right frame.
std::string framedRow(const std::string& content) {
  // The blanks are counted in bytes, so content must have one byte per character and at most 77 of
  // them; a longer one would wrap the unsigned count. The 26 bytes of the left margin row get 51
  // blanks, which makes 2 + 26 + 51 + 1 = 80 columns.
  std::string row = "│ " + content;
  row += std::string(79 - 2 - content.size(), ' ');
  return row + "│";
}

// Text attributes with the background in the high four bits and the foreground in the low four:
// 113 for plain text on the bar, 123 for the letters that act as keys.
constexpr int kBar = 7 * 16 + 1, kKey = 7 * 16 + 11;

struct OptionsFixture : IndexFixture {
  // The pattern must be on the screen before the copy is taken, and both before printIndex runs. A
  // restored screen can then be told from one that was only cleared.
  OptionsFixture() {
    fillPattern(rig.video);
    before = rig.video.cells();
    load(indexFamily());
  }
  // A shot that was never taken makes at() throw, so a run that asked for fewer keys than expected
  // fails instead of comparing nothing.
  const ScreenShot& shot(std::size_t k) const { return rig.keys.shots.at(k); }
  std::string row(std::size_t k, int r) const { return shotText(shot(k), r, 1, 80); }
  ScreenShot before;
};

TEST(IndexOptions, ShowEveryFieldInTheBarColoursWithKeyLetters) {
  OptionsFixture f;
  f.rig.keys.script.press(keys::kEsc);
  f.index.printIndex(IndexKind::chart);
  // Screen rows 12 to 25 from the top. Row 16 is blank because the font size shows only with a
  // PostScript printer, and 42 is the column width 60 less the 18 columns an entry keeps for its
  // figures.
  const std::vector<std::string> rows = {
      "┌┤Index Printing Options├" + repeated("─", 54) + "┐",
      framedRow(""),
      framedRow("Printer Mode Command: "),
      framedRow("15" + std::string(73, ' ')),
      framedRow(""),
      framedRow("Left Margin:            10"),
      framedRow("Binding Spaces:          6"),
      framedRow("Width of Column:        60  (leaves   42  characters for names)"),
      framedRow("Usable Lines/Page:      54"),
      framedRow("Top Margin:              6"),
      framedRow("Double Sided Printing:  No"),
      framedRow(""),
      framedRow("Print Alignment line     Print Index     [ESC] Cancel"),
      "└" + repeated("─", 78) + "┘",
  };
  for (int r = 12; r <= 25; ++r) EXPECT_EQ(f.row(0, r), rows[static_cast<std::size_t>(r - 12)]) << r;
  for (auto [r, c] :
       {std::pair{14, 3}, {17, 3}, {18, 3}, {19, 3}, {20, 3}, {21, 3}, {22, 3}, {24, 9}, {24, 34}})
    EXPECT_EQ(shotAttr(f.shot(0), r, c), kKey) << r << "," << c;
  for (int c = 44; c <= 48; ++c) EXPECT_EQ(shotAttr(f.shot(0), 24, c), kKey) << c;
  // Samples of what must not be in the key colour: frame and title, the second letter of a label,
  // the values, and the words around the keys on row 24.
  for (auto [r, c] :
       {std::pair{12, 1}, {12, 2}, {14, 4}, {15, 3}, {17, 27}, {19, 41}, {22, 26}, {24, 3}, {24, 50}})
    EXPECT_EQ(shotAttr(f.shot(0), r, c), kBar) << r << "," << c;
  // Rows 1 to 11 are left as they were.
  EXPECT_EQ(shotText(f.shot(0), 11, 1, 80), shotText(f.before, 11, 1, 80));
}

TEST(IndexOptions, EscPrintsNothingRestoresTheScreenAndLeavesTheRunCancelled) {
  OptionsFixture f;
  f.rig.keys.script.press(keys::kEsc);
  f.index.printIndex(IndexKind::chart);
  EXPECT_EQ(f.rig.printer.bytes, "");
  EXPECT_EQ(f.rig.output.printCancelled, -1);
  // No window may stay on the screen stack, and every cell, colours included, must match the
  // pattern again.
  EXPECT_EQ(f.rig.screen.depth(), 0);
  EXPECT_TRUE(f.rig.video.cells() == f.before);
}

TEST(IndexOptions, FontSizeOnlyWithAPostScriptPrinter) {
  {
    // Without PostScript the row stays blank and the "f" only beeps, so the Esc after it is read
    // as a key of the options screen.
    OptionsFixture f;
    f.rig.output.fontSize = 9;
    f.rig.keys.script.press({"f", keys::kEsc});
    f.index.printIndex(IndexKind::chart);
    EXPECT_EQ(f.row(0, 16), framedRow(""));
    EXPECT_EQ(f.rig.speaker.beeps(), 1u);
    EXPECT_EQ(f.rig.output.fontSize, 12);  // set from the index's font size when shown
  }
  {
    OptionsFixture f;
    f.rig.settings.postScript = 1;
    f.rig.keys.script.press("F");
    f.rig.keys.script.type("9\r");
    f.rig.keys.script.press(keys::kEsc);
    f.index.printIndex(IndexKind::chart);
    EXPECT_EQ(f.row(0, 16), framedRow("Font Size:              12"));
    EXPECT_EQ(shotAttr(f.shot(0), 16, 3), kKey);
    // While the number is typed the field is three blanks in the key colour.
    EXPECT_EQ(shotText(f.shot(1), 16, 26, 3), "   ");
    EXPECT_EQ(shotAttr(f.shot(1), 16, 26), kKey);
    // A number stands at the left of its three columns while it is typed and moves to the right
    // once Enter accepts it, here from column 26 to column 28.
    EXPECT_EQ(shotText(f.shot(2), 16, 26, 3), "9  ");
    EXPECT_EQ(f.row(3, 16), framedRow("Font Size:               9"));
    EXPECT_EQ(shotAttr(f.shot(3), 16, 28), kBar);
    // An accepted size goes both to the stored index setting and to the running output.
    EXPECT_EQ(f.rig.settings.indexFontSize, 9);
    EXPECT_EQ(f.rig.output.fontSize, 9);
    EXPECT_EQ(f.rig.speaker.beeps(), 0u);
  }
}

// The member pointer lets one loop read and check a different setting for each key.
struct FieldCase {
  const char* key;
  int row;
  int PrinterSettings::*field;
};

TEST(IndexOptions, NumberFieldsTakeUpToThreeDigitsEscKeepsEnterOnNothingIsZero) {
  const FieldCase cases[] = {{"L", 17, &PrinterSettings::indexLeftMargin},
                             {"b", 18, &PrinterSettings::indexBindingSpaces},
                             {"W", 19, &PrinterSettings::indexColumnWidth},
                             {"u", 20, &PrinterSettings::indexUsableLines},
                             {"T", 21, &PrinterSettings::indexTopMargin}};
  for (const auto& c : cases) {
    OptionsFixture f;
    const int old = f.rig.settings.*c.field;
    f.rig.keys.script.press(c.key);
    f.rig.keys.script.type("1234\r");  // the fourth digit does not fit
    f.rig.keys.script.press(c.key);
    f.rig.keys.script.type("7");
    f.rig.keys.script.press({keys::kEsc, c.key, keys::kEnter, keys::kEsc});
    f.index.printIndex(IndexKind::chart);
    // Twelve keys are read. Shot 4 comes before the "4" and shot 5 after it, both with 123; shot 9
    // follows the Esc that drops the 7, and shot 11 follows Enter on an empty field.
    EXPECT_EQ(shotText(f.shot(4), c.row, 26, 3), "123") << c.key;
    EXPECT_EQ(shotText(f.shot(5), c.row, 26, 3), "123") << c.key;
    EXPECT_EQ(shotText(f.shot(9), c.row, 26, 3), threeColumns(123)) << c.key << " Esc keeps the value";
    EXPECT_EQ(shotText(f.shot(11), c.row, 26, 3), "  0") << c.key;
    EXPECT_EQ(f.rig.settings.*c.field, 0) << c.key;
    // The default must differ from 0, or the check for 0 above would also pass if Enter had
    // changed nothing.
    EXPECT_NE(old, 0);
    EXPECT_EQ(f.rig.printer.bytes, "");
  }
}

TEST(IndexOptions, WidthShowsWhatIsLeftForNames) {
  OptionsFixture f;
  f.rig.keys.script.press("W");
  f.rig.keys.script.type("10\r");
  f.rig.keys.script.press("W");
  f.rig.keys.script.type("999\r");
  f.rig.keys.script.press(keys::kEsc);
  f.index.printIndex(IndexKind::chart);
  // The remainder is the width less 18 and may go negative: 10 - 18 = -8 and 999 - 18 = 981.
  EXPECT_EQ(shotText(f.shot(4), 19, 26, 17), " 10  (leaves   -8");
  EXPECT_EQ(shotText(f.shot(9), 19, 26, 17), "999  (leaves  981");
}

TEST(IndexOptions, DoubleSidedFlipsBetweenYesAndNo) {
  OptionsFixture f;
  f.rig.keys.script.press({"D", "d", keys::kEsc});
  f.index.printIndex(IndexKind::chart);
  EXPECT_EQ(shotText(f.shot(1), 22, 3, 26), "Double Sided Printing: Yes");
  EXPECT_EQ(shotAttr(f.shot(1), 22, 26), kBar);
  EXPECT_EQ(shotText(f.shot(2), 22, 3, 26), "Double Sided Printing:  No");
  EXPECT_EQ(f.rig.settings.indexDoubleSided, 0);
}

TEST(IndexOptions, PrinterModeCommandIsEditedAsItsCodeList) {
  OptionsFixture f;
  // The field opens with the default "15" for editing, so two backspaces empty it before the new
  // codes are typed.
  f.rig.keys.script.press({"P", keys::kBackspace, keys::kBackspace});
  f.rig.keys.script.type("27,15\r");
  f.rig.keys.script.press(keys::kEsc);
  f.index.printIndex(IndexKind::chart);
  EXPECT_EQ(f.rig.settings.indexModeCommand, commandOf({27, 15}));
  EXPECT_EQ(f.row(9, 15), framedRow("27,15" + std::string(70, ' ')));
}

TEST(IndexOptions, OtherKeysBeepAndChangeNothing) {
  OptionsFixture f;
  f.rig.keys.script.press({"X", keys::extended(keys::kScanUp), keys::kEnter, keys::kEsc});
  f.index.printIndex(IndexKind::chart);
  EXPECT_EQ(f.rig.speaker.beeps(), 3u);
  EXPECT_EQ(f.rig.settings, PrinterSettings{});
  // Shot 3 is taken after the three refused keys and before Esc, and must equal the first screen
  // row by row.
  for (int r = 12; r <= 25; ++r) EXPECT_EQ(f.row(3, r), f.row(0, r)) << r;
}

TEST(IndexOptions, AlignmentLinesSingleAndDoubleSidedAndTheScreenStays) {
  OptionsFixture f;
  f.rig.settings.indexColumnWidth = 5;
  f.rig.keys.script.press({"A", "D", "A", keys::kEsc});
  f.index.printIndex(IndexKind::chart);
  // The first "A" prints single-sided at 10 + 6 = 16 blanks. After "D" the left hand page has the
  // margin 10 alone, while the right hand page adds the binding spaces again.
  EXPECT_EQ(f.rig.printer.bytes, sp(16) + "*****\r\n" + "Left hand page\r\n" + sp(10) + "*****\r\n" +
                                     "Right hand page\r\n" + sp(16) + "*****\r\n");
  for (int r = 12; r <= 25; ++r) EXPECT_EQ(f.row(1, r), f.row(0, r)) << r;
  EXPECT_EQ(f.rig.output.printCancelled, -1);
}

TEST(IndexOptions, AlignmentLinesPrintAgainAfterAnEscStoppedThem) {
  OptionsFixture f;
  f.rig.settings.indexColumnWidth = 5;
  f.rig.settings.indexDoubleSided = -1;
  f.rig.keys.script.press("A");
  // With 0 polls to wait, the Esc arrives at the first poll of the alignment print, so one line
  // gets out. The second "A" must start afresh and print all four lines.
  f.rig.keys.script.pressDuringPolls(0, keys::kEsc);
  f.rig.keys.script.press({"A", keys::kEsc});
  f.index.printIndex(IndexKind::chart);
  const std::string lines =
      "Left hand page\r\n" + sp(10) + "*****\r\n" + "Right hand page\r\n" + sp(16) + "*****\r\n";
  EXPECT_EQ(f.rig.printer.bytes, "Left hand page\r\n" + lines);
}

TEST(IndexOptions, AlignmentLinesOnAPostScriptPrinterStayOnThePage) {
  OptionsFixture f;
  f.rig.settings.postScript = 1;
  f.rig.settings.indexColumnWidth = 3;
  f.rig.keys.script.press({"A", keys::kEsc});
  f.index.printIndex(IndexKind::chart);
  // The text stands 16 blanks in, as on other printers, and the position then moves down from 762
  // to 750. No showpage follows, so the sheet is not put out.
  EXPECT_EQ(f.rig.printer.bytes,
            "/DOSfont findfont\r\n 12  scalefont setfont\r\n18  762  moveto\r\n"
            "(                ***) show\r\n18  750  moveto\r\n");
}

}  // namespace
}  // namespace grv::test
