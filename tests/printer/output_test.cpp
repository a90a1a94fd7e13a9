/*
 * Drives PrinterOutput call by call and compares the bytes that reach a capturing port with the
 * text or PostScript expected for them. PrinterRig ties the output to a scripted keyboard, a video
 * memory, a speaker and settings, so one test can follow a print, its key polls and the windows it
 * opens. Settings and page fields must be in place before pageSetup() or the first print call that
 * depends on them. The flag printCancelled links the calls of a run: once Esc or a failed write
 * sets it, later calls send nothing until the caller clears it. Small ports defined between the
 * tests stand for printers that fail late, count closes or are held by another print.
 */
#include <gtest/gtest.h>

#include "mainscreen/startup.h"
#include "printer_rig.h"
#include "screen/message_window.h"

namespace grv::test {
namespace {

namespace fs = std::filesystem;

// Equals fontStatement("/DOSfont", 12) followed by moveTo(762), spelled out so that the page start
// is also checked against fixed bytes and not only against the helpers below.
const std::string kPageStart = "/DOSfont findfont\r\n 12  scalefont setfont\r\n18  762  moveto\r\n";

// The number brings its own blanks, hence the doubled ones: 762 gives "18  762  moveto". The left
// edge is 18 in every expected line.
std::string moveTo(int y) { return "18 " + postScriptNumber(y) + " moveto" + kCrLf; }

std::string fontStatement(const std::string& font, int size) {
  return font + " findfont" + kCrLf + postScriptNumber(size) + " scalefont setfont" + kCrLf;
}

// The minus sign takes the place of the leading blank, so 762 becomes " 762 " but -90 becomes "-90
// ". The PostScript expectations in this file depend on this spacing.
TEST(PostScriptNumber, HasABlankOrMinusBeforeAndABlankAfterTheDigits) {
  EXPECT_EQ(postScriptNumber(762), " 762 ");
  EXPECT_EQ(postScriptNumber(0), " 0 ");
  EXPECT_EQ(postScriptNumber(-90), "-90 ");
  EXPECT_EQ(moveTo(762), "18  762  moveto\r\n");
}

// A second argument of 0 leaves the line open and -1 ends it with CR LF. An empty text therefore
// sends a bare line end with -1 and nothing with 0, yet still polls the keyboard. pageSetup()
// sends nothing and does not poll on a text printer, which leaves seven polls for the seven
// printText() calls.
TEST(TextPrinter, SendsTextAndLineEndsAsTheyStand) {
  PrinterRig rig;
  rig.output.pageSetup();
  rig.output.printText(rig.settings.chartModeCommand, 0);
  rig.output.printText("Smith, John", 0);
  rig.output.printText(" (1900)", -1);
  rig.output.printText("", -1);
  rig.output.printText("", 0);
  rig.output.printText(PrinterOutput::formFeed, 0);
  rig.output.printText(rig.settings.initCommand, 0);
  EXPECT_EQ(rig.printer.bytes, commandOf({18}) + "Smith, John (1900)\r\n\r\n\f" + commandOf({27, 64}));
  EXPECT_EQ(rig.keys.script.polls(), 7);  // one poll for every call
}

// The field printed holds the translated text alone; the test that uses the case adds the
// PostScript wrapping itself.
struct TranslationCase {
  const char* what;
  std::string text;
  std::string printed;
};

// Every character above 127 reaches the paper as a translated box character
// or a blank, in both printer modes; with the top left corner set to "+".
std::vector<TranslationCase> translationCases() {
  return {
      {"box corner translated to a plus sign", cp437("┌──┐"), "+" + cp437("──┐")},
      {"box characters left at their default", cp437("║ ╚═╝ ·"), cp437("║ ╚═╝ ·")},
      {"a letter above 127 is no box character", cp437("Müller"), "M ller"},
      {"shade and block characters are no box characters", cp437("░█"), "  "},
      {"a command byte above 127", commandOf({27, 218, 130, 200}), commandOf({27, '+', ' ', 200})},
  };
}

// Translation comes before the wrapping, so both modes share one expected text: "Müller" arrives
// as "M ller" or as "(M ller) show".
TEST(Translation, AppliesOnBothPrinterKinds) {
  for (int postScript : {0, 1}) {
    for (const auto& c : translationCases()) {
      SCOPED_TRACE(std::string(c.what) + (postScript ? " (PostScript)" : " (text printer)"));
      PrinterRig rig;
      rig.settings.postScript = postScript;
      // The table is indexed by box character, not by character code: slot 0 belongs to the top
      // left corner, code 218. The other slots keep their defaults, which is why 200 passes
      // unchanged.
      rig.settings.translation[0] = '+';
      rig.output.printText(c.text, 0);
      EXPECT_EQ(rig.printer.bytes, postScript ? "(" + c.printed + ") show\r\n" : c.printed);
    }
  }
}

// Names and places: the codes 0 to 31 and 127 are blanks on paper, the
// others as any text; a printer command sent as such keeps its bytes.
TEST(PersonText, ControlCodesPrintAsBlanksOnBothPrinterKinds) {
  std::string controls;
  // Appending char by char keeps code 0 in the string, where a C literal would end at it. Codes 0
  // to 31 and 127 make 33 characters, hence the 33 blanks expected.
  for (int c = 0; c < 32; ++c) controls += static_cast<char>(c);
  controls += '\x7f';
  const std::string text = "Jo" + controls + "hn" + cp437("┌ü");
  const std::string printed = "Jo" + std::string(33, ' ') + "hn+ ";
  for (int postScript : {0, 1}) {
    SCOPED_TRACE(postScript ? "PostScript" : "text printer");
    PrinterRig rig;
    rig.settings.postScript = postScript;
    rig.settings.translation[0] = '+';
    rig.output.printPersonText(text, 0);
    EXPECT_EQ(rig.printer.bytes, postScript ? "(" + printed + ") show\r\n" : printed);
    EXPECT_EQ(rig.keys.script.polls(), 1);
  }
  // The counterpart: the same codes through printText() reach a text printer untouched, since
  // there they may be part of a command.
  PrinterRig rig;
  rig.output.printText(controls, -1);
  EXPECT_EQ(rig.printer.bytes, controls + kCrLf);
}

// A name whose text is a form feed or a bold command is still a name.
TEST(PersonText, IsNeverTakenForAPrinterCommand) {
  PrinterRig rig;
  rig.settings.postScript = 1;
  // Printable commands make the clash possible: the name "B" now has exactly the text of the bold
  // command.
  rig.settings.boldOnCommand = "B";
  rig.settings.boldOffCommand = "b";
  // A form feed given as a name is a control code and becomes one blank, "( ) show", instead of
  // ending the page. The empty name further down sends nothing.
  rig.output.printPersonText(PrinterOutput::formFeed, 0);
  rig.output.printPersonText("B", 0);
  rig.output.printPersonText("b", 0);
  rig.output.printPersonText("", 0);
  EXPECT_EQ(rig.printer.bytes, "( ) show\r\n(B) show\r\n(b) show\r\n");
  rig.printer.bytes.clear();
  // The same "B" through printText() is recognised and switches the font, so the difference lies
  // in the method called and not in the text.
  rig.output.printText("B", 0);
  EXPECT_EQ(rig.printer.bytes, fontStatement("/Courier-Bold", 12));
}

// The first baseline moves with the font size: 762 for size 12 and 764 for size 10, a sum of 774
// in both cases. A smaller font starts higher on the page.
TEST(PostScript, PageStartsWithTheFontAndTheFirstBaseline) {
  PrinterRig rig;
  rig.settings.postScript = 1;
  rig.output.pageSetup();
  EXPECT_EQ(rig.printer.bytes, kPageStart);
  EXPECT_EQ(rig.output.lineY, 762);

  PrinterRig small;
  small.settings.postScript = 1;
  small.output.fontSize = 10;
  small.output.pageSetup();
  EXPECT_EQ(small.printer.bytes, fontStatement("/DOSfont", 10) + moveTo(764));
}

// No pageSetup() is called, so the first line end already counts down from the initial baseline:
// 762 - 12 = 750. Calls with 0 send no moveto, and the next text goes on where the last show
// ended.
TEST(PostScript, TextIsShownWithParenthesesAndBackslashesEscaped) {
  PrinterRig rig;
  rig.settings.postScript = 1;
  rig.output.printText("A(B)", -1);
  rig.output.printText("C:\\GRV", 0);
  rig.output.printText(")(", 0);
  EXPECT_EQ(rig.printer.bytes,
            "(A\\(B\\)) show\r\n" + moveTo(750) + "(C:\\\\GRV) show\r\n" + "(\\)\\() show\r\n");
}

// (762 - 18) / 12 + 1 = 63 lines fit on a page. A break by line count sends showpage and a moveto
// but no font statement, because showpage leaves the current font in place.
TEST(PostScript, BaselinesRunDownTo18AndTheNextLineStartsANewPage) {
  PrinterRig rig;
  rig.settings.postScript = 1;
  rig.output.pageSetup();
  std::string expected = kPageStart;
  // 63 lines from 762 down to 18; the line end after the last starts a new page.
  for (int line = 1; line <= 63; ++line) {
    rig.output.printText("x", -1);
    expected += "(x) show\r\n" + (line < 63 ? moveTo(762 - 12 * line) : "showpage\r\n" + moveTo(762));
  }
  rig.output.printText("x", -1);
  expected += "(x) show\r\n" + moveTo(750);
  EXPECT_EQ(rig.printer.bytes, expected);
  EXPECT_NE(rig.printer.bytes.find("(x) show\r\n" + moveTo(18) + "(x) show\r\nshowpage\r\n" + moveTo(762)),
            std::string::npos);
  EXPECT_EQ(rig.output.lineY, 750);
}

// Unlike a break by line count, a form feed repeats the whole page start with its font statement.
// The moveto to 750 before showpage comes from the line end of "one".
TEST(PostScript, FormFeedEndsThePageAndStartsTheNext) {
  PrinterRig rig;
  rig.settings.postScript = 1;
  rig.output.pageSetup();
  rig.output.printText("one", -1);
  rig.output.printText(PrinterOutput::formFeed, 0);
  EXPECT_EQ(rig.printer.bytes, kPageStart + "(one) show\r\n" + moveTo(750) + "showpage\r\n" + kPageStart);
}

// Only the two bold commands have a meaning in PostScript mode here; the index mode command is
// shown like text. The font size set beforehand goes into both font statements.
TEST(PostScript, BoldCommandsSwitchFontsAndOtherCommandsAreShown) {
  PrinterRig rig;
  rig.settings.postScript = 1;
  rig.output.fontSize = 11;
  rig.output.printText(rig.settings.boldOnCommand, 0);
  rig.output.printText("Title", 0);
  rig.output.printText(rig.settings.boldOffCommand, 0);
  rig.output.printText(rig.settings.indexModeCommand, 0);
  rig.output.printText("", 0);
  EXPECT_EQ(rig.printer.bytes, fontStatement("/Courier-Bold", 11) + "(Title) show\r\n" +
                                   fontStatement("/DOSfont", 11) + "(" + commandOf({15}) + ") show\r\n");
}

// An empty text equals an empty bold command, so a plain comparison would switch the font at every
// empty call. Only the x may appear.
TEST(PostScript, AnEmptyBoldCommandIsNeverRecognised) {
  PrinterRig rig;
  rig.settings.postScript = 1;
  rig.settings.boldOnCommand = "";
  rig.output.printText("", 0);
  rig.output.printText("x", 0);
  EXPECT_EQ(rig.printer.bytes, "(x) show\r\n");
}

// (582 - 18) / 12 + 1 = 48 lines fit on a turned page. The showpage operator resets the coordinate
// system, so the rotation has to be sent again after each one, while the font lasts until a form
// feed sends it anew.
TEST(PostScript, LandscapePagesAreTurnedAgainAfterEveryPageBreak) {
  PrinterRig rig;
  rig.settings.postScript = 1;
  // pageTop alone selects landscape and must be set before pageSetup(). Rotate and translate
  // together map a point (x, y) to (y, 792 - x), so the first line's start (18, 582) lies at (582,
  // 774) on the upright sheet.
  rig.output.pageTop = kLandscapePageTop;
  const std::string landscapeStart =
      fontStatement("/DOSfont", 12) + "-90.0 rotate -792 0 translate\r\n" + moveTo(582);
  rig.output.pageSetup();
  std::string expected = landscapeStart;
  // 48 lines from 582 down to 18; the break turns the new page as well.
  for (int line = 1; line <= 48; ++line) {
    rig.output.printText("x", -1);
    expected += "(x) show\r\n" + (line < 48 ? moveTo(582 - 12 * line)
                                            : "showpage\r\n-90.0 rotate -792 0 translate\r\n" + moveTo(582));
  }
  rig.output.printText("x", -1);
  expected += "(x) show\r\n" + moveTo(570);
  rig.output.printText(PrinterOutput::formFeed, 0);
  expected += "showpage\r\n" + landscapeStart;
  EXPECT_EQ(rig.printer.bytes, expected);
}

TEST(Cancel, EscDuringPrintingSilencesTheRestOfTheRun) {
  PrinterRig rig;
  // Two polls find no key and the third finds Esc. As each call polls once, that is the call
  // printing "three".
  rig.keys.script.pressDuringPolls(2, keys::kEsc);
  for (const char* line : {"one", "two", "three", "four", "five"}) rig.output.printText(line, -1);
  rig.output.printText(PrinterOutput::formFeed, 0);
  rig.output.promptNextSheet();
  // The call that saw Esc completes; nothing follows, not even a poll.
  EXPECT_EQ(rig.printer.bytes, "one\r\ntwo\r\nthree\r\n");
  EXPECT_EQ(rig.output.printCancelled, -1);
  EXPECT_EQ(rig.keys.script.polls(), 3);

  // The next run starts afresh once the product clears the flag.
  rig.output.printCancelled = 0;
  rig.output.printText("again", -1);
  EXPECT_EQ(rig.printer.bytes, "one\r\ntwo\r\nthree\r\nagain\r\n");
}

// The key is consumed by the first poll and dropped, so it neither stops the run nor waits for a
// later key prompt.
TEST(Cancel, AnyOtherKeyIsTakenAndPrintingGoesOn) {
  PrinterRig rig;
  rig.keys.script.pressDuringPolls(0, "x");
  rig.output.printText("one", -1);
  rig.output.printText("two", -1);
  EXPECT_EQ(rig.output.printCancelled, 0);
  EXPECT_EQ(rig.printer.bytes, "one\r\ntwo\r\n");
}

TEST(PrinterFailure, TheFirstFailingWriteCancelsTheRunAndSaysWhere) {
  PrinterRig rig;
  // A patterned screen makes any cell the message window fails to restore show up in the
  // comparison at the end.
  fillPattern(rig.video);
  auto before = rig.video.cells();
  rig.printer.failing = true;
  rig.keys.script.press("x");

  rig.output.printText("one", -1);
  rig.output.printText("two", -1);
  rig.output.pageSetup();

  EXPECT_EQ(rig.output.printCancelled, -1);
  ASSERT_EQ(rig.keys.shots.size(), 1u);  // told once, not at every write
  const std::string message = "The printer output captured cannot be written.";
  const int bar = attribute(rig.colors.barColor, rig.colors.barBack);
  const ScreenShot& shot = rig.keys.shots[0];
  // The box is four columns wider than the message and centred on 80: 46 + 4 = 50, (80 - 50) / 2 +
  // 1 = 16. The text therefore starts in column 18.
  int left = (80 - (static_cast<int>(message.size()) + 4)) / 2 + 1;
  EXPECT_EQ(shotText(shot, 10, left, 1), "┌");
  EXPECT_EQ(shotText(shot, 12, left + 2, static_cast<int>(message.size())), message);
  EXPECT_EQ(shotText(shot, 14, 34, 13), "Press any key");
  EXPECT_EQ(shotAttr(shot, 12, left + 2), bar);
  EXPECT_EQ(rig.video.cells(), before);

  // Nothing of the run went anywhere, even once the printer is back.
  rig.printer.failing = false;
  rig.output.printText("three", -1);
  EXPECT_EQ(rig.printer.bytes, "");
}

TEST(PrinterFailure, ADestinationThatIsADirectoryIsNamedInTheMessage) {
  ScratchDir dir;
  PrinterRig rig;
  FilePrinterPort port(dir.path().string());
  // A second output on the rig's screen, so its message window is captured in rig.keys.shots like
  // those of rig.output.
  PrinterOutput output(port, rig.screen, rig.settings, rig.colors);
  rig.keys.script.press("x");
  output.printText("one", -1);
  EXPECT_EQ(output.printCancelled, -1);
  ASSERT_EQ(rig.keys.shots.size(), 1u);
  std::string shown;
  for (int r = 1; r <= 25; ++r) shown += shotText(rig.keys.shots[0], r, 1, 80);
  EXPECT_NE(shown.find("The printer output " + dir.path().string()), std::string::npos);
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

// A port that takes bytes but cannot deliver them when asked to.
struct UndeliverablePort : PrinterPort {
  // Accepting every write delays the failure until flush(), so printText() alone cannot notice it.
  bool write(std::string_view bytes) override {
    held.append(bytes);
    return true;
  }
  bool flush() override { return false; }
  std::string destination() const override { return "/full/disk"; }
  std::string held;
};

TEST(PrinterFailure, BytesThatCannotBeDeliveredBeforeAWaitAreReported) {
  PrinterRig rig;
  UndeliverablePort port;
  PrinterOutput output(port, rig.screen, rig.settings, rig.colors);
  // waitKey() runs this hook first. The flush fails there and opens the message, which takes "x";
  // the caller's own wait then gets "y". That makes two screen shots from one waitKey() call.
  rig.screen.beforeKeyWait = [&] { output.flush(); };
  rig.keys.script.press({"x", "y"});
  output.printText("one", -1);
  EXPECT_EQ(output.printCancelled, 0);
  rig.screen.waitKey();  // the message, then the key the caller asked for
  EXPECT_EQ(output.printCancelled, -1);
  ASSERT_EQ(rig.keys.shots.size(), 2u);
  std::string shown;
  for (int r = 1; r <= 25; ++r) shown += shotText(rig.keys.shots[0], r, 1, 80);
  EXPECT_NE(shown.find("The printer output /full/disk"), std::string::npos);
}

// The path has 100 characters and no blank, so it cannot follow the first words on their line. It
// starts a new line, is cut at kMessageWidth, and its rest shares the last line with the words
// after it.
TEST(PrinterFailure, ALongDestinationIsBrokenIntoLinesThatFitTheScreen) {
  const std::string path = "/" + std::string(90, 'p') + "/lpt1.prn";
  auto lines = messageLines("The printer output " + path + " cannot be written.");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "The printer output");
  EXPECT_EQ(lines[1], path.substr(0, kMessageWidth));
  EXPECT_EQ(lines[2], path.substr(kMessageWidth) + " cannot be written.");
  EXPECT_EQ(messageLines(kUnreadableSettingsMessage),
            std::vector<std::string>{std::string(kUnreadableSettingsMessage)});
}

TEST(NextSheet, SingleSheetsAskForTheNextSheetAndRestoreTheScreen) {
  PrinterRig rig;
  rig.settings.singleSheet = 1;
  fillPattern(rig.video);
  rig.video.setCursor(20, 5);
  auto before = rig.video.cells();
  rig.keys.script.press(keys::kEsc);  // not examined: Esc does not cancel here

  rig.output.promptNextSheet();

  ASSERT_EQ(rig.keys.shots.size(), 1u);
  const ScreenShot& shot = rig.keys.shots[0];
  const int bar = attribute(rig.colors.barColor, rig.colors.barBack);
  const int key = attribute(rig.colors.keyColor, rig.colors.barBack);
  std::string rule;
  // The frame covers columns 19 to 62: 42 rule characters and two corners. The first message has
  // 40 characters and one blank on each side; the second has 39 and so gets two blanks after it.
  for (int i = 0; i < 42; ++i) rule += "─";
  EXPECT_EQ(shotText(shot, 9, 19, 44), "┌" + rule + "┐");
  EXPECT_EQ(shotText(shot, 10, 19, 44), "│" + std::string(42, ' ') + "│");
  const std::string first = "Position the paper for the next page ...";
  const std::string second = " ... and then press any key to continue";
  EXPECT_EQ(shotText(shot, 11, 19, 44), "│ " + first + " │");
  EXPECT_EQ(shotText(shot, 12, 19, 44), "│" + std::string(42, ' ') + "│");
  EXPECT_EQ(shotText(shot, 13, 19, 44), "│ " + second + "  │");
  EXPECT_EQ(shotText(shot, 15, 19, 44), "└" + rule + "┘");
  // Cells are stored row by row from 0, so 15 * 80 is the start of screen row 16, just below the
  // frame.
  for (int c = 1; c <= 80; ++c) EXPECT_EQ(shot[15 * 80 + c - 1], before[15 * 80 + c - 1]) << c;  // no shadow
  for (int c = 19; c <= 62; ++c) {
    bool message = c >= 21 && c < 21 + static_cast<int>(first.size());
    EXPECT_EQ(shotAttr(shot, 11, c), message ? key : bar) << c;
    EXPECT_EQ(shotAttr(shot, 9, c), bar) << c;
  }

  ASSERT_EQ(rig.speaker.tones.size(), 5u);
  EXPECT_EQ(rig.speaker.tones[0].frequencyHz, 1800);
  EXPECT_EQ(rig.speaker.tones[4].frequencyHz, 1500);
  EXPECT_EQ(rig.keys.script.remaining(), 0u);
  EXPECT_EQ(rig.video.cells(), before);
  EXPECT_EQ(rig.video.cursorRow(), 20);
  EXPECT_EQ(rig.video.cursorCol(), 5);
  EXPECT_EQ(rig.output.printCancelled, 0);
  EXPECT_EQ(rig.printer.bytes, "");
}

// A port that counts how often the printer file is let go.
struct ClosingPort : PrinterPort {
  bool write(std::string_view bytes) override {
    held.append(bytes);
    return true;
  }
  // Neither test code nor hook calls this directly: output.flush() ends here, which lets the count
  // tell when the file was let go.
  bool close() override {
    ++closes;
    return true;
  }
  std::string destination() const override { return "lpt1.prn"; }
  std::string held;
  int closes = 0;
};

// The file is let go whenever the program waits for a key, except while it
// asks for the next sheet of the same run.
TEST(NextSheet, TheRunKeepsThePrinterFileWhileTheNextSheetIsPutIn) {
  PrinterRig rig;
  ClosingPort port;
  PrinterOutput output(port, rig.screen, rig.settings, rig.colors);
  rig.screen.beforeKeyWait = [&] { output.flush(); };
  rig.settings.singleSheet = -1;
  // "x" answers the next sheet prompt and "y" the wait after the run. Both are key waits, but only
  // the second may close the port.
  rig.keys.script.press({"x", "y"});
  output.printText("page 1", -1);
  output.promptNextSheet();
  EXPECT_EQ(port.closes, 0);
  output.printText("page 2", -1);
  rig.screen.waitKey();  // the run has ended
  EXPECT_EQ(port.closes, 1);
  EXPECT_EQ(port.held, "page 1\r\npage 2\r\n");
}

TEST(NextSheet, ContinuousPaperShowsNothingAndWaitsForNothing) {
  PrinterRig rig;
  fillPattern(rig.video);
  auto before = rig.video.cells();
  rig.keys.script.press("x");
  rig.output.promptNextSheet();
  EXPECT_TRUE(rig.keys.shots.empty());
  EXPECT_EQ(rig.keys.script.remaining(), 1u);
  EXPECT_TRUE(rig.speaker.tones.empty());
  EXPECT_EQ(rig.video.cells(), before);
}

}  // namespace
}  // namespace grv::test

namespace grv::test {
namespace {

// A printer that another program's print holds for a few tries.
struct HeldPrinter : CapturedPrinter {
  // Counts down the busy tries. 0 means the printer is free but the wait has not been told yet,
  // and -1 that it has, so wait(true) is not repeated at later writes.
  int triesHeld = 3;
  InUseWait wait;
  std::vector<std::vector<std::string>> screens;  // the screen at each try
  VideoMemory* video = nullptr;
  void waitWhileInUse(InUseWait w) override { wait = std::move(w); }
  bool write(std::string_view b) override {
    // wait(false) reports one more busy try and returns false when the user gives up; wait(true)
    // ends the waiting in either case. The loop calls wait unchecked, so the output must have
    // handed it over before the first write.
    for (; triesHeld > 0; --triesHeld) {
      std::vector<std::string> rows;
      if (!wait(false)) {
        wait(true);
        return false;
      }
      for (int r = 1; r <= kScreenRows; ++r) rows.push_back(toUtf8(video->rowText(r)));
      screens.push_back(rows);
    }
    if (wait && triesHeld == 0) {
      wait(true);
      triesHeld = -1;
    }
    return CapturedPrinter::write(b);
  }
};

// Members are built in the order declared, so output comes last, after all it refers to. The
// printer needs the video pointer before the first write because it reads the screen at each busy
// try.
struct PrinterInUse : ::testing::Test {
  Harness h;
  HeldPrinter printer;
  PrinterSettings settings;
  ColorSettings colors;
  PrinterOutput output{printer, h.screen, settings, colors};
  PrinterInUse() { printer.video = &h.video; }
};

TEST_F(PrinterInUse, APrintWaitsWithAWindowAndGoesOn) {
  fillPattern(h.video);
  const auto before = h.snapshot();
  output.printText("Smith", -1);
  ASSERT_EQ(printer.screens.size(), 3u);
  // Rows are stored from 0, so shown[10] is screen row 11.
  const auto& shown = printer.screens[0];
  EXPECT_NE(shown[10].find("The printer output captured is in use by another print."), std::string::npos)
      << shown[10];
  EXPECT_NE(shown[12].find("Waiting for it ...   [ESC] Stop this print"), std::string::npos) << shown[12];
  EXPECT_EQ(h.snapshot(), before);  // the window gone again once the print goes on
  EXPECT_EQ(printer.bytes, "Smith\r\n");
  EXPECT_EQ(output.printCancelled, 0);
}

TEST_F(PrinterInUse, EscStopsThePrintWithoutAMessage) {
  // The second poll finds Esc while the printer is still held. The write then fails, but as the
  // user's own choice, so the run is cancelled without an error message and "Jones" is not tried.
  h.keys.pressDuringPolls(1, keys::kEsc);
  output.printText("Smith", -1);
  output.printText("Jones", -1);
  EXPECT_EQ(output.printCancelled, -1);
  EXPECT_EQ(printer.bytes, "");
  EXPECT_EQ(h.keys.remaining(), 0u);
  output.flush();  // no message window waits for a key
  EXPECT_EQ(h.speaker.beeps(), 0u);
}

}  // namespace
}  // namespace grv::test
