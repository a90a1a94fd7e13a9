// Keys, the error beep and the field editors.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "screen/number_text.h"
#include "screen/screen.h"

namespace grv {
namespace {

bool isDigitKey(const std::string& k) { return k.size() == 1 && k[0] >= '0' && k[0] <= '9'; }

bool isPrintableKey(const std::string& k) { return k.size() == 1 && k[0] >= ' ' && k[0] <= '~'; }

// The usual text-to-number reading of a piece of a code list: leading blanks
// skipped, the longest numeric prefix read (no digits gives 0), rounded to the
// nearest whole number with halves going to the even neighbour.
double pieceValue(std::string_view piece) {
  std::size_t i = 0;
  while (i < piece.size() && piece[i] == ' ') ++i;
  return std::nearbyint(leadingNumber(piece.substr(i)));
}

// Passes the value of each comma-separated piece to the callback in order. An empty piece before a
// comma counts as 0, but a comma at the end adds nothing: "27,,64," gives 27, 0, 64, and an empty
// list gives no call.
template <typename Each>
void forEachPiece(std::string_view list, Each each) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == ',') {
      each(pieceValue(list.substr(start, i - start)));
      start = i + 1;
    }
  }
  if (!list.empty() && list.back() != ',') each(pieceValue(list.substr(start)));
}

}  // namespace

std::string Screen::waitKey() {
  // The test is needed because calling an empty std::function throws.
  if (beforeKeyWait) beforeKeyWait();
  return keyboard_.waitKey();
}

std::optional<std::string> Screen::pollKey() { return keyboard_.pollKey(); }

void Screen::errorBeep() {
  constexpr double kTick = 1.0 / 18.2;
  for (int hz : {1800, 1500, 1200, 1000, 1500}) speaker_.tone(hz, 0.2 * kTick);
}

// Blanks the character before the cursor. print moves the cursor on again, hence the second step
// back. The character must stand in the cursor's own row.
void Screen::eraseLeft() {
  locate(video_.cursorRow(), video_.cursorCol() - 1);
  print(" ");
  locate(video_.cursorRow(), video_.cursorCol() - 1);
}

// 40 gives 3 digits, 12000 gives 5.
int numberFieldDigits(int highest) { return std::max(3, static_cast<int>(std::to_string(highest).size())); }

// The caller places the cursor and sets the colour first; the old value is not drawn here, only
// returned on Esc. Enter without digits returns 0, not the old value.
int Screen::readNumber(int oldValue, int maxDigits) {
  showCursor(true);
  std::string buffer;
  std::string key;
  for (;;) {
    key = waitKey();
    if (isDigitKey(key)) {
      print(key);
      buffer += key;
      // The digit is already printed and stored, so both are taken back: with maxDigits 3, typing
      // 1234 leaves 123.
      if (static_cast<int>(buffer.size()) > maxDigits) {
        eraseLeft();
        buffer.pop_back();
      }
    } else if (key == keys::kBackspace) {
      if (!buffer.empty()) {
        buffer.pop_back();
        eraseLeft();
      }
    } else if (key == keys::kEnter || key == keys::kEsc) {
      break;
    } else {
      errorBeep();
    }
  }
  showCursor(false);
  if (key == keys::kEsc) return oldValue;
  // std::stoi throws when the number does not fit an int, so a caller raising maxDigits must stay
  // within that range.
  return buffer.empty() ? 0 : std::stoi(buffer);
}

// Edits only at the end of the line. The text must already be on the screen with the cursor just
// behind it, as nothing is drawn at the start. keepOnEsc is separate from text because editCommand
// reopens the field on refused input, while Esc must still give the original.
Screen::Edited Screen::editText(std::string_view text, std::string_view keepOnEsc, int maxLength) {
  showCursor(true);
  std::string edited(text);
  std::string key;
  for (;;) {
    key = waitKey();
    if (key == keys::kEnter || key == keys::kEsc) break;
    if (isPrintableKey(key)) {
      if (static_cast<int>(edited.size()) < maxLength) {
        edited += key;
        print(key);
      } else {
        errorBeep();
      }
    } else if (key == keys::kBackspace && !edited.empty()) {
      edited.pop_back();
      eraseLeft();
    } else {
      // Backspace on an empty line also ends here and beeps, where readNumber ignores it.
      errorBeep();
    }
  }
  showCursor(false);
  if (key == keys::kEsc) return {std::string(keepOnEsc), true};
  return {edited, false};
}

std::string Screen::editLine(std::string_view text, int maxLength) {
  return editText(text, text, maxLength).text;
}

void Screen::showCommand(int row, int column, int foreground, int background, int width,
                         std::string_view command) {
  locate(row, column);
  color(foreground, background);
  print(std::string(width > 0 ? width : 0, ' '));
  locate(row, column);
  print(codesToText(command));
}

void Screen::editCommand(int row, int column, int foreground, int background, int width,
                         std::string& command) {
  showCommand(row, column, foreground, background, width, command);
  const std::string original = codesToText(command);
  std::string typed = original;
  for (;;) {
    Edited e = editText(typed, original, width);
    // Esc skips the check: the original list came from the command's own bytes, so it converts
    // back to them even when one is a code the check refuses.
    if (e.escaped || codeListStorable(e.text)) {
      command = textToCodes(e.text);
      break;
    }
    // A code that is no byte, or one prtopt.grv cannot hold: the editor
    // stays open on what was typed.
    errorBeep();
    // The refused text is still on the screen with the cursor behind it, so the next round needs
    // no redraw.
    typed = e.text;
  }
  // Redrawn from the stored bytes, so a typed "027, 64" ends up shown as "27,64".
  showCommand(row, column, foreground, background, width, command);
}

std::string codesToText(std::string_view command) {
  std::string out;
  for (std::size_t i = 0; i < command.size(); ++i) {
    if (i > 0) out += ',';
    // Without the unsigned cast a byte such as 200 could come out as -56.
    out += std::to_string(static_cast<unsigned char>(command[i]));
  }
  return out;
}

std::string textToCodes(std::string_view codeList) {
  std::string out;
  forEachPiece(codeList, [&](double v) {
    // Only storable lists reach here from the editor; a stray value still
    // becomes some byte rather than undefined behaviour.
    out += static_cast<char>(static_cast<long long>(std::clamp(v, -1e15, 1e15)) & 0xFF);
  });
  return out;
}

bool codeListStorable(std::string_view codeList) {
  bool ok = true;
  // The test sees rounded values: 255.4 passes as 255, while 255.5 becomes 256 and is refused. An
  // empty list passes and stands for an empty command.
  forEachPiece(codeList, [&](double v) {
    if (v < 0 || v > 255 || v == '"' || v == '\r' || v == '\n') ok = false;
  });
  return ok;
}

}  // namespace grv
