// Paints a known screen on the real terminal and waits for a key, so that a
// test driving a terminal (tmux) can read the screen back cell by cell.
//
//   paint_demo              waits for one key, then ends
//   paint_demo --keys FILE  writes every key string (hex codes, one line per
//                           key) to FILE until Esc; "b" sounds the error
//                           beep's five tones, "w" waits a second, "p" reads
//                           the next key by polling
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "host/cp437.h"
#include "host/keyboard.h"
#include "host/terminal.h"
#include "host/video_memory.h"

namespace {

// The CP437 code of one character written in UTF-8.
std::uint8_t code(std::string_view utf8) { return static_cast<std::uint8_t>(grv::cp437(utf8).at(0)); }

void put(grv::VideoMemory& video, int row, int col, std::string_view cp437Text, int attr) {
  for (char c : cp437Text) {
    video.at(row, col++) = grv::Cell{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(attr)};
  }
}

void fill(grv::VideoMemory& video, int top, int left, int bottom, int right, std::uint8_t ch, int attr) {
  for (int r = top; r <= bottom; ++r)
    put(video, r, left, std::string(right - left + 1, static_cast<char>(ch)), attr);
}

// A title bar, a shaded desk, a double-framed window with its shadow and a
// command line: the pieces every screen of the program is made of.
void paintKnownScreen(grv::VideoMemory& video) {
  fill(video, 1, 1, 25, 80, ' ', 0x07);
  fill(video, 1, 1, 1, 80, ' ', 0x1E);
  put(video, 1, 3, grv::cp437("Paint check"), 0x1E);
  fill(video, 2, 1, 24, 80, code("░"), 0x17);

  const int top = 6, left = 21, bottom = 14, right = 60, attr = 0x4E;
  std::string horizontal;
  for (int c = left + 1; c < right; ++c) horizontal += "═";
  put(video, top, left, grv::cp437("╔" + horizontal + "╗"), attr);
  for (int r = top + 1; r < bottom; ++r) {
    put(video, r, left, grv::cp437("║" + std::string(right - left - 1, ' ') + "║"), attr);
  }
  put(video, bottom, left, grv::cp437("╚" + horizontal + "╝"), attr);
  put(video, top, 33, grv::cp437(" Family details "), 0x4F);
  fill(video, top + 1, left - 2, bottom, left - 1, ' ', 0x00);
  fill(video, bottom + 1, left - 2, bottom + 1, right - 2, ' ', 0x00);

  put(video, 8, 24, grv::cp437("Müller · Ça ░▒▓█ ┌─┬─┐"), 0x4F);
  put(video, 10, 24, grv::cp437("Press a key"), 0x4E);

  put(video, 25, 1, grv::cp437("Esc"), 0x0E);
  put(video, 25, 4, grv::cp437(" Quit"), 0x07);
  put(video, 25, 12, grv::cp437(" Help "), 0x70);
  video.at(25, 79) = grv::Cell{0, 0x07};  // code 0 shows as a blank
  video.at(25, 80) = grv::Cell{code("▓"), 0x02};
  video.setCursor(10, 36);
  video.showCursor(true);
}

std::string hexOf(const std::string& key) {
  std::string out;
  for (unsigned char c : key) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%s%02X", out.empty() ? "" : " ", c);
    out += buf;
  }
  return out;
}

// The key after the last one, which may ask for a beep, a wait or polling.
std::string nextKey(grv::Terminal& terminal, const std::string& last) {
  if (last == "b") {
    for (int hz : {1800, 1500, 1200, 1000, 1500}) terminal.tone(hz, 0.2 / 18.2);
  } else if (last == "w") {
    terminal.wait(1.0);
  } else if (last == "p") {
    for (;;) {
      if (auto key = terminal.pollKey()) return *key;
      terminal.wait(0.01);
    }
  }
  return terminal.waitKey();
}

}  // namespace

int main(int argc, char** argv) {
  const bool logKeys = argc == 3 && std::string_view(argv[1]) == "--keys";
  grv::VideoMemory video;
  paintKnownScreen(video);
  std::string whyNot;
  auto terminal = grv::Terminal::open(video, whyNot);
  if (!terminal) {
    std::fprintf(stderr, "paint_demo: %s\n", whyNot.c_str());
    return 2;
  }
  terminal->paint();
  if (!logKeys) {
    terminal->waitKey();
  } else {
    std::ofstream log(argv[2]);
    for (std::string key; key != grv::keys::kEsc;) {
      key = nextKey(*terminal, key);
      log << hexOf(key) << std::endl;
      put(video, 12, 24, grv::cp437("Last key: " + hexOf(key) + "     "), 0x4E);
    }
  }
  terminal->close();
  return 0;
}
