#include "host/terminal.h"

#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <string_view>

#include <curses.h>

#include "host/terminal_bell.h"
#include "host/terminal_colors.h"
#include "host/terminal_glyphs.h"
#include "host/terminal_keys.h"
#include "host/terminal_signals.h"

namespace grv {

Terminal::~Terminal() = default;

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr auto kInputLookInterval = std::chrono::milliseconds(1);

// Cells are two bytes without padding: compared as bytes, an unchanged
// screen is found at once.
static_assert(sizeof(Cell) == 2);
template <typename Cells>
bool sameCells(const Cells& a, const Cells& b) {
  return std::memcmp(a.data(), b.data(), sizeof(a)) == 0;
}

constexpr std::string_view kTooSmall = "grv needs a terminal of at least 80 x 25";
constexpr std::string_view kHowToLeave = "Enlarge the window, or press Ctrl-C to leave.";
// The terminal did not grow when asked: how else to make room.
constexpr std::string_view kHowToMakeRoom[] = {
    "",
    "The window can be made larger with the mouse or the terminal's own menu;",
    "or leave and make it 80 x 25 before grv starts:",
    "  resize -s 25 80                    (xterm and others; from the xterm package)",
    "  tmux resize-window -x 80 -y 25     (inside tmux)",
    "grv goes on as soon as the window is large enough.",
};
// Esc leaves every screen and cancels a print, so it must not wait long for
// the rest of an escape sequence that is not coming.
constexpr int kEscDelayMs = 25;
// How long a terminal gets to answer the request to grow.
constexpr auto kGrowAnswer = std::chrono::milliseconds(300);
// Keys typed during a wait are kept for later, as the PC's keyboard buffer
// keeps them, up to its size.
constexpr std::size_t kTypeAhead = 15;
// Longer waits are cut to this many seconds (about eleven days).
constexpr double kLongestWait = 1e6;

bool utf8Locale() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::string_view(codeset) == "UTF-8";
}

bool hasCapability(const char* name) {
  const char* s = tigetstr(name);
  return s != nullptr && s != reinterpret_cast<const char*>(-1) && *s != '\0';
}

std::string capability(const char* name) { return hasCapability(name) ? tigetstr(name) : ""; }

// Empties a string capability in place, so the library sends nothing for it.
void blankCapability(const char* name) {
  if (hasCapability(name)) tigetstr(name)[0] = '\0';
}

void writeOut(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

struct CursorState {
  int row = 0, col = 0;
  bool visible = false;
  friend bool operator==(const CursorState&, const CursorState&) = default;
};

struct TermSize {
  int rows = 0, cols = 0;
  friend bool operator==(const TermSize&, const TermSize&) = default;
};

class CursesTerminal final : public Terminal, private term::Restorer {
 public:
  CursesTerminal(VideoMemory& video, SCREEN* screen, std::unique_ptr<term::SignalGuard> guard,
                 std::optional<termios> original)
      : video_(video), screen_(screen), guard_(std::move(guard)), original_(original) {
    prepareRestore();
    stayOnOrdinaryScreen();
    setUpInput();
    setUpColours();
    const bool unicode = utf8Locale();
    for (int b = 0; b < 256; ++b) glyphs_[b] = term::glyphOf(static_cast<std::uint8_t>(b), unicode);
    guard_->arm(*this);
    if (!fits()) askToGrow();
    draw();
  }

  ~CursesTerminal() override { close(); }

  std::string waitKey() override {
    requireOpen();
    for (;;) {
      draw();
      if (fits() && !typedAhead_.empty()) return takeTypedAhead();
      std::string key;
      // While the terminal is too small nobody sees what a key would do.
      if (readInput(-1, key) == Input::Key && fits()) return key;
    }
  }

  std::optional<std::string> pollKey() override {
    requireOpen();
    draw();
    if (fits() && !typedAhead_.empty()) return takeTypedAhead();
    // The terminal holds keys until they are read, so looking for one at
    // most once a millisecond loses none and keeps a poll after every
    // record or printed piece cheap.
    const auto now = SteadyClock::now();
    if (now - lastInputLook_ < kInputLookInterval) return std::nullopt;
    lastInputLook_ = now;
    std::string key;
    switch (readInput(0, key)) {
      case Input::Key:
        if (fits()) return key;
        break;
      case Input::Resize: draw(); break;
      case Input::Nothing: break;
    }
    return std::nullopt;
  }

  void tone(int /*frequencyHz*/, double seconds) override {
    if (closed_) return;
    if (bell_.ring(SteadyClock::now(), seconds)) beep();
  }

  DateTime now() override { return SystemClock{}.now(); }

  void wait(double seconds) override {
    requireOpen();
    draw();
    if (!(seconds > 0)) return;
    const auto deadline =
        SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                 std::chrono::duration<double>(std::min(seconds, kLongestWait)));
    for (auto now = SteadyClock::now(); now < deadline; now = SteadyClock::now()) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
      keepInput(static_cast<int>(std::min<long long>(left, 1000)));
    }
  }

  bool hasColors() const override { return colours_ >= 8; }

  void paint() override {
    if (!closed_) draw();
  }

  void close() override {
    if (closed_) return;
    closed_ = true;
    guard_->disarm();
    // The prompt that follows the program goes below the picture: on the row
    // under it where the terminal has one, else on a new line the terminal
    // scrolls in under the command line. The picture stays.
    const bool roomBelow = LINES > kScreenRows;
    wmove(stdscr, std::min(kScreenRows, LINES - 1), 0);
    wrefresh(stdscr);
    // Keys typed while the program was ending are not the shell's: dropped
    // whole, so that no half of a key's sequence reaches the prompt.
    ::tcflush(STDIN_FILENO, TCIFLUSH);
    endwin();
    if (!roomBelow) writeOut("\r\n");
    guard_.reset();
    delscreen(screen_);
    screen_ = nullptr;
  }

 private:
  enum class Input { Nothing, Key, Resize };

  // Called from a signal handler (or at exit): no more than write() and
  // tcsetattr(), which a handler may call, with bytes made at start-up.
  void restoreNow() noexcept override {
    for (std::size_t done = 0; done < restoreBytes_.size();) {
      const ssize_t n = ::write(STDOUT_FILENO, restoreBytes_.data() + done, restoreBytes_.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    if (original_) ::tcsetattr(STDIN_FILENO, TCSANOW, &*original_);
  }

  // What puts the terminal back without the library: plain attributes, the
  // keypad in its ordinary mode, the cursor shown, and a new line for the
  // shell's prompt.
  void prepareRestore() {
    restoreBytes_ = capability("sgr0") + capability("rmkx") + capability("cnorm") + "\r\n";
  }

  void requireOpen() const {
    if (closed_) throw std::logic_error("the terminal was used after it was closed");
  }

  // Terminals keep a second, alternate screen for full-screen programs and
  // switch back to the ordinary one when they end, which would take the
  // last screen away. The library has already asked for the alternate
  // screen while starting: switching back at once, and never asking again,
  // keeps the picture on the ordinary screen, where it stays after the end.
  void stayOnOrdinaryScreen() {
    const std::string back = capability("rmcup");
    blankCapability("smcup");
    blankCapability("rmcup");
    wrefresh(stdscr);  // sends what the library had queued, the switch included
    writeOut(back);
    clearok(curscr, TRUE);
  }

  void setUpInput() {
    cbreak();  // Ctrl-C still stops the program, through SIGINT
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    set_escdelay(kEscDelayMs);
    // Painting must never stop half-way because a key is waiting: a paint
    // found unchanged is skipped, so it would not be finished later.
    typeahead(-1);
    curs_set(0);
  }

  void setUpColours() {
    if (has_colors() && start_color() == OK && COLORS >= 8) {
      colours_ = COLORS;
      // Every cell is painted with a pair of its own, so pair 0 may keep the
      // terminal's own colours; the library then also leaves the bottom line
      // alone when it ends, instead of blanking it in those colours.
      use_default_colors();
    }
  }

  bool fits() const { return LINES >= kScreenRows && COLS >= kScreenCols; }

  // Most terminal emulators honour the xterm request to resize the window.
  // Never shrink a dimension that is already large enough.
  void askToGrow() {
    char request[40];
    std::snprintf(request, sizeof request, "\x1b[8;%d;%dt", std::max(LINES, kScreenRows),
                  std::max(COLS, kScreenCols));
    writeOut(request);
    const auto deadline = SteadyClock::now() + kGrowAnswer;
    while (!fits() && SteadyClock::now() < deadline) {
      std::string dropped;
      readInput(50, dropped);
    }
  }

  void showTooSmall() {
    const TermSize size{LINES, COLS};
    if (tooSmallShown_ == size) return;
    tooSmallShown_ = size;
    std::string line(kTooSmall);
    line += " (now " + std::to_string(COLS) + " x " + std::to_string(LINES) + ")";
    werase(stdscr);
    mvwaddnstr(stdscr, 0, 0, line.c_str(), std::max(COLS, 1));
    if (LINES > 1) mvwaddnstr(stdscr, 1, 0, std::string(kHowToLeave).c_str(), std::max(COLS, 1));
    int y = 2;
    for (std::string_view hint : kHowToMakeRoom) {
      if (y >= LINES) break;
      mvwaddnstr(stdscr, y++, 0, std::string(hint).c_str(), std::max(COLS, 1));
    }
    curs_set(0);
    cursorShown_.reset();
    wrefresh(stdscr);
    repaintAll_ = true;
  }

  // Paints what changed since the last paint; everything after a resize.
  void draw() {
    if (!fits()) {
      showTooSmall();
      return;
    }
    tooSmallShown_.reset();
    const CursorState cursor{video_.cursorRow(), video_.cursorCol(), video_.cursorVisible()};
    if (!repaintAll_ && sameCells(video_.cells(), shown_) && cursorShown_ == cursor) return;
    if (repaintAll_) {
      werase(stdscr);
      clearok(curscr, TRUE);
    }
    const auto& cells = video_.cells();
    for (int i = 0; i < kScreenRows * kScreenCols; ++i) {
      if (repaintAll_ || cells[i] != shown_[i]) drawCell(i / kScreenCols, i % kScreenCols, cells[i]);
    }
    shown_ = cells;
    repaintAll_ = false;
    placeCursor(cursor);
    wrefresh(stdscr);
  }

  void drawCell(int y, int x, const Cell& cell) {
    const term::Look look = term::lookOf(cell.attr, colours_);
    attr_t attrs = A_NORMAL;
    if (look.bold) attrs |= A_BOLD;
    if (look.reverse) attrs |= A_REVERSE;
    const short pair = look.coloured ? pairOf(look.foreground, look.background) : 0;
    const wchar_t text[2] = {glyphs_[cell.ch], L'\0'};
    cchar_t cc{};
    setcchar(&cc, text, attrs, pair, nullptr);
    // The bottom right cell of a terminal of exactly 80 x 25 reports an
    // error (the cursor cannot move on) but is painted all the same.
    mvwadd_wch(stdscr, y, x, &cc);
  }

  // Colour pairs are made as the screen first needs them.
  short pairOf(short foreground, short background) {
    short& pair = pairs_[foreground * 8 + background];
    if (pair == 0 && nextPair_ < COLOR_PAIRS && init_pair(nextPair_, foreground, background) == OK) {
      pair = nextPair_++;
    }
    return pair;
  }

  void placeCursor(const CursorState& cursor) {
    if (!cursorShown_ || cursorShown_->visible != cursor.visible) curs_set(cursor.visible ? 1 : 0);
    wmove(stdscr, cursor.row - 1, cursor.col - 1);
    cursorShown_ = cursor;
  }

  Input readInput(int timeoutMs, std::string& key) {
    wtimeout(stdscr, timeoutMs);
    wint_t ch = 0;
    const int got = wget_wch(stdscr, &ch);
    if (got == ERR) return Input::Nothing;
    const bool functionKey = got == KEY_CODE_YES;
    if (functionKey && ch == KEY_RESIZE) {
      repaintAll_ = true;
      tooSmallShown_.reset();
      return Input::Resize;
    }
    auto k = term::keyOf(static_cast<int>(ch), functionKey);
    if (!k) return Input::Nothing;
    key = *k;
    return Input::Key;
  }

  // Takes what arrives within the time: keys are kept for later, a resize
  // repaints at once.
  void keepInput(int timeoutMs) {
    std::string key;
    switch (readInput(timeoutMs, key)) {
      case Input::Key:
        if (fits() && typedAhead_.size() < kTypeAhead) typedAhead_.push_back(key);
        break;
      case Input::Resize: draw(); break;
      case Input::Nothing: break;
    }
  }

  std::string takeTypedAhead() {
    std::string key = typedAhead_.front();
    typedAhead_.pop_front();
    return key;
  }

  VideoMemory& video_;
  SCREEN* screen_;
  std::unique_ptr<term::SignalGuard> guard_;
  bool closed_ = false;

  std::array<wchar_t, 256> glyphs_{};
  int colours_ = 0;
  std::array<short, 16 * 8> pairs_{};
  short nextPair_ = 1;

  std::array<Cell, kScreenRows * kScreenCols> shown_{};
  std::optional<CursorState> cursorShown_;
  bool repaintAll_ = true;
  SteadyClock::time_point lastInputLook_{};
  std::optional<TermSize> tooSmallShown_;

  std::deque<std::string> typedAhead_;
  term::BellGate bell_;
  std::optional<termios> original_;  // the terminal's modes before the program took it
  std::string restoreBytes_;
};

}  // namespace

std::unique_ptr<Terminal> Terminal::open(VideoMemory& video, std::string& whyNot) {
  if (!isatty(STDIN_FILENO)) {
    whyNot = "standard input is not a terminal";
    return nullptr;
  }
  if (!isatty(STDOUT_FILENO)) {
    whyNot = "standard output is not a terminal";
    return nullptr;
  }
  std::setlocale(LC_ALL, "");
  auto guard = term::SignalGuard::install();
  if (!guard) {
    whyNot = "the terminal is already open";
    return nullptr;
  }
  const char* type = std::getenv("TERM");
  // The modes the terminal had, for putting it back from a signal handler.
  std::optional<termios> original;
  if (termios modes{}; ::tcgetattr(STDIN_FILENO, &modes) == 0) original = modes;
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    whyNot = type == nullptr || *type == '\0' ? std::string("the terminal type is not set (TERM)")
                                              : "unknown terminal type \"" + std::string(type) + "\" (TERM)";
    return nullptr;
  }
  if (!hasCapability("cup")) {
    endwin();
    delscreen(screen);
    whyNot = "the terminal \"" + std::string(type ? type : "") + "\" cannot place its cursor";
    return nullptr;
  }
  return std::make_unique<CursesTerminal>(video, screen, std::move(guard), original);
}

}  // namespace grv
