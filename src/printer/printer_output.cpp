#include "printer/printer_output.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "host/cp437.h"
#include "host/cp437_letters.h"
#include "host/keyboard.h"
#include "screen/message_window.h"
#include "screen/paper_turn_window.h"

namespace grv {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kLeftEdge = "18 ";
constexpr std::string_view kLandscapeSetup = "-90.0 rotate -792 0 translate";
constexpr int kLowestBaseline = 18;

bool isHigh(char c) { return static_cast<unsigned char>(c) > 127; }
bool isControl(char c) { return static_cast<unsigned char>(c) < 32 || c == 127; }

}  // namespace

std::string postScriptNumber(int value) {
  std::string digits = std::to_string(std::abs(value));
  return (value < 0 ? "-" : " ") + digits + " ";
}

PrinterOutput::PrinterOutput(PrinterPort& port, Screen& screen, const PrinterSettings& settings,
                             const ColorSettings& colors)
    : port_(port), screen_(screen), settings_(settings), colors_(colors) {
  port_.waitWhileInUse([this](bool ended) { return waitForThePrinter(ended); });
}

PrinterOutput::~PrinterOutput() { port_.waitWhileInUse(nullptr); }

// Another program prints to the same destination: a window says so while
// this print waits for it; Esc stops this print instead.
bool PrinterOutput::waitForThePrinter(bool ended) {
  if (ended) {
    if (inUseShown_) screen_.closeWindow();
    inUseShown_ = false;
    return false;
  }
  if (!inUseShown_) {
    // The destination's name may be long: the lines are broken as a message's.
    const std::vector<std::string> lines =
        messageLines(cp437("The printer output " + port_.destination() + " is in use by another print."));
    const std::string waiting = "Waiting for it ...   ";
    int textWidth = static_cast<int>(waiting.size()) + 21;
    for (const std::string& line : lines) textWidth = std::max(textWidth, static_cast<int>(line.size()));
    const int left = (kScreenCols - (textWidth + 4)) / 2 + 1;
    const int top = 10, bottom = top + static_cast<int>(lines.size()) + 3;
    screen_.openWindow(top, left, bottom, left + textWidth + 3, 1, colors_.bar(), 0);
    for (std::size_t i = 0; i < lines.size(); ++i)
      screen_.writeDirect(lines[i], top + 1 + static_cast<int>(i), left + 2, attribute(colors_.bar()));
    screen_.writeDirect(waiting, bottom - 1, left + 2, attribute(colors_.bar()));
    const int keyColumn = left + 2 + static_cast<int>(waiting.size());
    screen_.writeDirect("[ESC]", bottom - 1, keyColumn, attribute(colors_.key()));
    screen_.writeDirect(" Stop this print", bottom - 1, keyColumn + 5, attribute(colors_.bar()));
    if (screen_.showNow) screen_.showNow();
    inUseShown_ = true;
  }
  if (auto key = screen_.pollKey(); key && *key == keys::kEsc) {
    inUseGivenUp_ = true;
    return false;
  }
  return true;
}

// The position of each code among the box characters, -1 for the others.
constexpr std::array<int, 256> kBoxCharPosition = [] {
  std::array<int, 256> position{};
  position.fill(-1);
  for (std::size_t i = 0; i < boxChars.size(); ++i)
    position[static_cast<unsigned char>(boxChars[i])] = static_cast<int>(i);
  return position;
}();

void PrinterOutput::translateInto(std::string_view text, std::string& out, TextKind kind) const {
  out.assign(text);
  const bool personText = kind == TextKind::personText;
  const bool letters = personText && familyLetters;
  const bool plain = plainLetters && !postScriptMode();
  for (char& c : out) {
    if (personText && isControl(c)) {
      c = ' ';
    } else if (letters && isCp437Letter(static_cast<unsigned char>(c))) {
      if (plain) c = plainLetter(static_cast<unsigned char>(c));
    } else if (isHigh(c)) {
      // On paper a character above 127 is a translated box character or a blank.
      const int pos = kBoxCharPosition[static_cast<unsigned char>(c)];
      c = pos >= 0 && static_cast<std::size_t>(pos) < settings_.translation.size()
              ? settings_.translation[static_cast<std::size_t>(pos)]
              : ' ';
    }
  }
  // A plain scan rather than find_first_of: a poster's line is the whole
  // chart wide.
  if (!postScriptMode() ||
      std::none_of(out.begin(), out.end(), [](char c) { return c == '(' || c == ')' || c == '\\'; }))
    return;
  std::string escaped;
  for (char c : out) {
    if (c == '(' || c == ')' || c == '\\') escaped += '\\';
    escaped += c;
  }
  out = std::move(escaped);
}

void PrinterOutput::printText(std::string_view text, int lineEnd) {
  print(text, lineEnd, TextKind::commandsAndText);
}

void PrinterOutput::printPersonText(std::string_view text, int lineEnd) {
  print(text, lineEnd, TextKind::personText);
}

void PrinterOutput::print(std::string_view text, int lineEnd, TextKind kind) {
  if (printCancelled == -1) return;
  // One buffer for every line: a wall chart of a large family is millions.
  std::string& output = translatedText_;
  translateInto(text, output, kind);
  if (!postScriptMode() && lineEnd != 0) {
    // A line and its end in one write: a wall chart is millions of lines.
    send(output.append(kLineEnd));
  } else {
    if (!output.empty()) {
      if (postScriptMode()) sendPostScriptText(text, output, kind);
      else send(output);
    }
    if (lineEnd != 0) sendLineEnd();
  }
  pollForEsc();
}

// The page end and the bold commands are recognised by the text passed in,
// before translation; everything else, and all person text, is shown as text.
void PrinterOutput::sendPostScriptText(std::string_view text, const std::string& output, TextKind kind) {
  const bool command = kind == TextKind::commandsAndText;
  if (command && text == formFeed) {
    send("showpage");
    send(kLineEnd);
    pageSetup();
  } else if (command && text == settings_.boldOnCommand) {
    sendFontStatement("/Courier-Bold");
  } else if (command && text == settings_.boldOffCommand) {
    sendFontStatement("/DOSfont");
  } else {
    send("(" + output + ") show");
    send(kLineEnd);
  }
}

void PrinterOutput::sendLineEnd() {
  if (!postScriptMode()) {
    send(kLineEnd);
    return;
  }
  lineY -= fontSize;
  if (lineY < kLowestBaseline) {
    // A page break made by the line count. showpage resets the coordinate
    // system, so a landscape page is turned again before it goes on, and the
    // new page starts at the top like the first.
    send("showpage");
    send(kLineEnd);
    sendLandscapeSetupIfNeeded();
    lineY = pageTop - fontSize;
  }
  sendMoveTo();
}

void PrinterOutput::pageSetup() {
  if (!postScriptMode()) return;
  sendFontStatement("/DOSfont");
  if (ownPage_) sendPageSize(pageWidth_, pageHeight_);
  lineY = pageTop - fontSize;
  sendLandscapeSetupIfNeeded();
  sendMoveTo();
}

void PrinterOutput::sendFontStatement(std::string_view fontName) {
  send(std::string(fontName) + " findfont");
  send(kLineEnd);
  send(postScriptNumber(fontSize) + " scalefont setfont");
  send(kLineEnd);
}

void PrinterOutput::sendMoveTo() {
  send(std::string(kLeftEdge) + postScriptNumber(lineY) + " moveto");
  send(kLineEnd);
}

void PrinterOutput::sendLandscapeSetupIfNeeded() {
  if (ownPage_) {
    if (turnedWidth_ == 0) return;
    send("-90.0 rotate -" + std::to_string(turnedWidth_) + " 0 translate");
  } else {
    if (pageTop != kLandscapePageTop) return;
    send(kLandscapeSetup);
  }
  send(kLineEnd);
}

void PrinterOutput::ownPageSize(int width, int height, int turnedWidth) {
  ownPage_ = true;
  pageWidth_ = width;
  pageHeight_ = height;
  turnedWidth_ = turnedWidth;
}

// After the font, so the stream still begins as every page does; the
// device keeps the font, and the turn and the first line follow.
void PrinterOutput::sendPageSize(int width, int height) {
  send("<< /PageSize [" + std::to_string(width) + " " + std::to_string(height) + "] >> setpagedevice");
  send(kLineEnd);
}

void PrinterOutput::letterPageSize() {
  const bool wasOwn = ownPage_;
  ownPage_ = false;
  turnedWidth_ = 0;
  // A printer that could not be written is not tried again.
  if (!postScriptMode() || !wasOwn || writeFailed_) return;
  sendPageSize(612, 792);
}

void PrinterOutput::promptNextSheet() {
  if (settings_.singleSheet == 0) return;
  int keyAttr = attribute(colors_.key());
  screen_.openWindow(9, 19, 15, 62, 1, colors_.bar(), 0);
  screen_.writeDirect("Position the paper for the next page ...", 11, 21, keyAttr);
  screen_.writeDirect(" ... and then press any key to continue", 13, 21, keyAttr);
  screen_.errorBeep();
  waitWithinRun([this] {
    screen_.waitKey();
    return true;
  });
  screen_.closeWindow();
}

bool PrinterOutput::paperTurnedOver() {
  openPaperTurnWindow(screen_, colors_);
  const bool turned = waitWithinRun([this] { return screen_.waitKey() != keys::kEsc; });
  screen_.closeWindow();
  return turned;
}

bool PrinterOutput::waitWithinRun(const std::function<bool()>& wait) {
  const bool outer = waitingWithinRun_;
  waitingWithinRun_ = true;
  const bool answer = wait();
  waitingWithinRun_ = outer;
  return answer;
}

// The first write that fails ends the run: the products stop at their next
// test of printCancelled, and the user is told where the bytes should have
// gone rather than shown a print that never happened.
void PrinterOutput::send(std::string_view bytes) {
  if (writeFailed_ && printCancelled == -1) return;
  writeFailed_ = false;
  if (port_.write(bytes)) return;
  if (std::exchange(inUseGivenUp_, false)) {
    // Stopped by the user while another print held the printer: nothing to
    // report, and nothing more is tried in this run.
    writeFailed_ = true;
    printCancelled = -1;
    return;
  }
  reportFailedWrite();
}

void PrinterOutput::flush() {
  // Once a failure has been reported the run is over; the message's own wait
  // for a key must not try the printer again.
  if (writeFailed_ && printCancelled == -1) return;
  if (waitingWithinRun_) {
    if (!port_.flush()) reportFailedWrite();
    return;
  }
  if (!closePort()) {
    reportFailedWrite();
    return;
  }
  // A PDF printer tells where the run's PDF went, or why there is none.
  if (const std::string notice = port_.takeNotice(); !notice.empty())
    showMessageWindow(screen_, colors_, cp437(notice));
}

// While a port finishes a run (a PDF being made), a window says so.
bool PrinterOutput::closePort() {
  const std::string busy = port_.finishingNotice();
  if (busy.empty()) return port_.close();
  const int width = static_cast<int>(busy.size()) + 6;
  const int left = (kScreenCols - width) / 2 + 1;
  screen_.openWindow(11, left, 13, left + width - 1, 1, colors_.bar(), 0);
  screen_.writeDirect(cp437(busy), 12, left + 3, attribute(colors_.bar()));
  if (screen_.showNow) screen_.showNow();
  const bool closed = port_.close();
  screen_.closeWindow();
  return closed;
}

void PrinterOutput::reportFailedWrite() {
  writeFailed_ = true;
  printCancelled = -1;
  showMessageWindow(screen_, colors_,
                    "The printer output " + cp437(port_.destination()) + " cannot be written.");
}

void PrinterOutput::pollForEsc() {
  auto key = screen_.pollKey();
  if (key && *key == keys::kEsc) printCancelled = -1;
}

}  // namespace grv
