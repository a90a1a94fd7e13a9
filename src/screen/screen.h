// The text-screen toolkit: direct video writes, screen rectangles, framed
// windows with saved backgrounds, and the key and field operations every
// screen of grv reads the keyboard through.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/keyboard.h"
#include "host/speaker.h"
#include "host/video_memory.h"
#include "screen/colors.h"

namespace grv {

struct WindowRecord {
  int top = 0, left = 0, bottom = 0, right = 0;
  int style = 0, foreground = 0, background = 0, shadow = 0;
  int poolStart = 0, poolSize = 0;
  int saveTop = 0, saveLeft = 0, saveBottom = 0, saveRight = 0;
  int cursorRow = 1, cursorColumn = 1;
};

// A caller opened a tenth window or gave a window of negative size: a
// programming error, reported before anything is written.
struct WindowLimitExceeded : std::logic_error {
  using std::logic_error::logic_error;
};

inline constexpr int kMaxWindows = 9;
// The cell pool starts with room for this many saved cells and grows with
// the windows that are open, so no stack of windows the menus build runs
// out of room (the wall chart index's sheet prompt stands on more than 5000).
inline constexpr int kPoolCells = 5000;

class Screen {
 public:
  Screen(VideoMemory& video, Keyboard& keyboard, Speaker& speaker);

  // 1: video memory is touched at once; 0: every access waits for a
  // horizontal retrace. On a terminal both give the same picture.
  int noSnow = 1;

  // --- Direct video access and windows ---
  void writeDirect(std::string_view text, int row, int column, int attr);
  void saveScreenRect(int top, int left, int bottom, int right, Cell* buffer) const;
  void restoreScreenRect(int top, int left, int bottom, int right, const Cell* buffer);
  void drawBox(int top, int left, int bottom, int right, int style, int foreground, int background);
  void drawBox(int top, int left, int bottom, int right, int style, ColorPair colors) {
    drawBox(top, left, bottom, right, style, colors.foreground, colors.background);
  }
  void openWindow(int top, int left, int bottom, int right, int style, int foreground, int background,
                  int shadow);
  void openWindow(int top, int left, int bottom, int right, int style, ColorPair colors, int shadow) {
    openWindow(top, left, bottom, right, style, colors.foreground, colors.background, shadow);
  }
  void closeWindow();
  void moveWindow(int direction, int amount);
  void scrollRect(int top, int left, int bottom, int right, int lines, int direction);

  int depth() const { return depth_; }
  const WindowRecord& window(int level) const { return stack_.at(level); }

  // --- Ordinary positioned, coloured text output at the cursor ---
  void locate(int row, int column);
  void color(int foreground, int background);
  void color(ColorPair colors) { color(colors.foreground, colors.background); }
  int currentAttribute() const { return attr_; }
  // Writes at the cursor in the current colour; the cursor moves on.
  void print(std::string_view text);
  void printAt(int row, int column, std::string_view text) {
    locate(row, column);
    print(text);
  }
  // Blanks the whole screen in the current colour; cursor to the top left.
  void cls();
  void showCursor(bool visible);

  // --- Keys, beeps and fields ---
  // Every wait for a key goes through waitKey; the program hangs on it what
  // must be done before it may wait (the printer's held bytes delivered).
  std::function<void()> beforeKeyWait;
  // Shows the screen now, not at the next wait for a key: for a window that
  // stands while the program works without reading keys. Set by the program
  // that paints; nothing headless.
  std::function<void()> showNow;
  std::string waitKey();
  std::optional<std::string> pollKey();
  void errorBeep();
  // Takes up to maxDigits digits; a further digit is shown and erased at once.
  int readNumber(int oldValue, int maxDigits = 3);
  std::string editLine(std::string_view text, int maxLength);
  void showCommand(int row, int column, int foreground, int background, int width, std::string_view command);
  void showCommand(int row, int column, ColorPair colors, int width, std::string_view command) {
    showCommand(row, column, colors.foreground, colors.background, width, command);
  }
  void editCommand(int row, int column, int foreground, int background, int width, std::string& command);
  void editCommand(int row, int column, ColorPair colors, int width, std::string& command) {
    editCommand(row, column, colors.foreground, colors.background, width, command);
  }

  VideoMemory& video() { return video_; }
  const VideoMemory& video() const { return video_; }

 private:
  struct Edited {
    std::string text;
    bool escaped;
  };
  Edited editText(std::string_view text, std::string_view keepOnEsc, int maxLength);
  void eraseLeft();

  VideoMemory& video_;
  Keyboard& keyboard_;
  Speaker& speaker_;
  int attr_ = 7;
  std::array<WindowRecord, kMaxWindows + 1> stack_{};
  int depth_ = 0;
  std::vector<Cell> pool_ = std::vector<Cell>(kPoolCells);
  std::array<Cell, 2002> moveScratch_{};
};

// The digits a number field for 1..highest takes: as many as highest has,
// and never fewer than the usual three.
int numberFieldDigits(int highest);

// A printer command as its code list ("27,64") and back.
std::string codesToText(std::string_view command);
std::string textToCodes(std::string_view codeList);
// True when every code of the list is a byte that prtopt.grv can hold.
bool codeListStorable(std::string_view codeList);

}  // namespace grv
