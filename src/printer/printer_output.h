// The one path by which every printed product reaches the printer: the text
// printer's byte stream of commands and characters, or a small PostScript
// program of show and moveto statements.
#pragma once

#include <functional>

#include <string>
#include <string_view>

#include "formats/printer_settings.h"
#include "host/printer_port.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

inline constexpr int kPortraitPageTop = 774;
inline constexpr int kLandscapePageTop = 594;

class PrinterOutput {
 public:
  PrinterOutput(PrinterPort& port, Screen& screen, const PrinterSettings& settings,
                const ColorSettings& colors);
  ~PrinterOutput();
  PrinterOutput(const PrinterOutput&) = delete;
  PrinterOutput& operator=(const PrinterOutput&) = delete;

  // -1 once Esc was seen (or the printer could not be written) during a
  // run; while it is -1 printText sends nothing. The products clear it
  // before a run and test it to stop early.
  int printCancelled = 0;
  // PostScript font size in points, also the line spacing.
  int fontSize = 12;
  // Top of the PostScript page: 774 portrait, 594 landscape.
  int pageTop = kPortraitPageTop;
  // PostScript baseline of the current line, valid from the first pageSetup.
  int lineY = kPortraitPageTop - 12;

  // What the products send to end a page.
  static constexpr std::string_view formFeed = "\f";

  // A marked family's accented letters (host/cp437_letters.h) in person
  // text reach the paper as themselves; otherwise, as in every PAF family,
  // a code above 127 that is no box character is a blank. Set when the
  // family is loaded.
  bool familyLetters = false;
  // A text printer without those letters gets the plain letter instead (é
  // as e); a PostScript printer always gets the letters, which DOSfont has.
  // Chosen by the user through the environment (GRV_PLAIN_LETTERS).
  bool plainLetters = false;

  // Sends one piece of text, translated for the printer; a non-zero lineEnd
  // ends the line. Polls the keyboard once, so Esc cancels the run.
  void printText(std::string_view text, int lineEnd);
  // The same for text that comes from the person data (names and places,
  // and the screen rows that show them): codes 0 to 31 and 127 reach the
  // printer as blanks, and the text is never taken for a printer command.
  // A name byte that PAF's files carry above 127 loses its top bit and
  // would otherwise reach the paper as a line feed, a tab or a bell.
  void printPersonText(std::string_view text, int lineEnd);
  // Starts a PostScript page; a text printer gets nothing.
  void pageSetup();
  // PostScript: the pages set up from here on are of their own size (the
  // wall chart poster), in points, each page saying so after its font; a
  // turnedWidth other than 0 turns them for landscape, the lines running
  // along that width. letterPageSize goes back to the letter page (and
  // says so after such pages) and its landscape rule. A text printer gets
  // nothing.
  void ownPageSize(int width, int height, int turnedWidth);
  void letterPageSize();
  // A print run starts: what it prints, for a printer that makes each run a
  // document of its own (a PDF printer names the PDF after it). onePage: the
  // run prints one page as large as what it holds (the poster).
  void beginRun(std::string_view name, bool onePage = false) { port_.beginRun({std::string(name), onePage}); }
  // With single sheets, asks for the next sheet and waits for a key.
  void promptNextSheet();
  // Between the two passes of a double-sided print: the window that asks
  // for the paper to be turned over; false on Esc, which ends the run after
  // the right-hand pages. The printer file stays open meanwhile: pass 2
  // belongs to the same run.
  bool paperTurnedOver();
  // A wait inside a print run (the next sheet, the paper turned over
  // between two passes): what is held back is delivered, but the printer
  // file stays open, as the same run goes on writing it. The wait's answer.
  bool waitWithinRun(const std::function<bool()>& wait);
  // Delivers what the printer port holds back and lets the printer file go,
  // so the next print run opens it afresh; a failure is reported as a
  // failed write. The program calls it before every wait for a key: a run
  // has ended by then. Only the waits within a run keep the file.
  void flush();
  // True after a write failed, until the next write is tried: a product
  // then leaves the printer alone rather than fail again.
  bool writeFailed() const { return writeFailed_; }

 private:
  bool postScriptMode() const { return settings_.postScript == 1; }
  enum class TextKind { commandsAndText, personText };
  void print(std::string_view text, int lineEnd, TextKind kind);
  void translateInto(std::string_view text, std::string& out, TextKind kind) const;
  void sendPostScriptText(std::string_view text, const std::string& output, TextKind kind);
  void sendLineEnd();
  void sendFontStatement(std::string_view fontName);
  void sendMoveTo();
  void sendLandscapeSetupIfNeeded();
  void sendPageSize(int width, int height);
  void send(std::string_view bytes);
  bool closePort();
  bool waitForThePrinter(bool ended);
  void reportFailedWrite();
  void pollForEsc();

  PrinterPort& port_;
  Screen& screen_;
  const PrinterSettings& settings_;
  const ColorSettings& colors_;
  // Set by a failed write: the rest of the run sends nothing, and the user
  // hears about it once.
  bool writeFailed_ = false;
  bool waitingWithinRun_ = false;
  bool inUseShown_ = false;
  bool inUseGivenUp_ = false;
  std::string translatedText_;
  // Set by ownPageSize: the pages have their own size and turn.
  bool ownPage_ = false;
  int pageWidth_ = 0, pageHeight_ = 0;
  int turnedWidth_ = 0;
};

// A number as the PostScript statements carry it: a blank (or the minus
// sign) before the digits and a blank after them.
std::string postScriptNumber(int value);

}  // namespace grv
