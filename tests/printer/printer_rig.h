// A headless machine for printing tests: the screen is photographed every
// time the program waits for a key, so a test can see the windows that were
// up while it waited.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "host/cp437.h"
#include "host/dos_files.h"
#include "host/headless.h"
#include "host/video_memory.h"
#include "printer/printer_output.h"
#include "printer/printer_settings.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace grv::test {

using ScreenShot = std::array<Cell, kScreenRows * kScreenCols>;

class WatchingKeyboard : public Keyboard {
 public:
  explicit WatchingKeyboard(const VideoMemory& video) : video_(video) {}
  std::string waitKey() override {
    shots.push_back(video_.cells());
    return script.waitKey();
  }
  std::optional<std::string> pollKey() override { return script.pollKey(); }

  ScriptedKeyboard script;
  std::vector<ScreenShot> shots;

 private:
  const VideoMemory& video_;
};

// Columns c..c+n-1 of row r of a shot, as UTF-8.
inline std::string shotText(const ScreenShot& shot, int r, int c, int n) {
  std::string cp;
  for (int i = 0; i < n; ++i) cp += static_cast<char>(shot[(r - 1) * kScreenCols + c - 1 + i].ch);
  return toUtf8(cp);
}
inline int shotAttr(const ScreenShot& shot, int r, int c) { return shot[(r - 1) * kScreenCols + c - 1].attr; }

// Fills the screen with a pattern in which every cell differs from its neighbours.
inline void fillPattern(VideoMemory& v) {
  for (int off = 0; off < kScreenRows * kScreenCols; ++off)
    v.cell(off) = Cell{static_cast<std::uint8_t>('a' + off % 26), static_cast<std::uint8_t>(off % 128)};
}

// A fresh directory that is removed again with the test.
struct ScratchDir {
  ScratchDir() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() / ("grv-printer-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

struct PrinterRig {
  explicit PrinterRig(std::filesystem::path dir = std::filesystem::temp_directory_path())
      : files(std::move(dir), [](char) { return std::optional<std::string>{}; }) {}

  VideoMemory video;
  WatchingKeyboard keys{video};
  ToneRecorder speaker;
  FakeClock clock;
  CapturedPrinter printer;
  DosFiles files;
  Screen screen{video, keys, speaker, files};
  PrinterSettings settings;
  ColorSettings colors;
  PrinterOutput output{printer, screen, settings, colors};
};

// Line end of the printer stream.
inline const std::string kCrLf = "\r\n";

}  // namespace grv::test
