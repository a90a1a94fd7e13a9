// A headless machine for printing tests: the screen is photographed every
// time the program waits for a key, so a test can see the windows that were
// up while it waited.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/printer_settings.h"
#include "harness/harness.h"
#include "harness/scratch_dir.h"
#include "host/cp437.h"
#include "host/dos_files.h"
#include "host/headless.h"
#include "host/video_memory.h"
#include "printer/printer_output.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace grv::test {

using ScreenShot = std::array<Cell, kScreenRows * kScreenCols>;

// The scripted keys, and the screen as it stood each time a key was asked for.
struct WatchedKeys {
  ScriptedKeyboard script;
  std::vector<ScreenShot> shots;
};

// Columns c..c+n-1 of row r of a shot, as UTF-8.
inline std::string shotText(const ScreenShot& shot, int r, int c, int n) {
  std::string cp;
  for (int i = 0; i < n; ++i) cp += static_cast<char>(shot[(r - 1) * kScreenCols + c - 1 + i].ch);
  return toUtf8(cp);
}
inline int shotAttr(const ScreenShot& shot, int r, int c) { return shot[(r - 1) * kScreenCols + c - 1].attr; }

struct PrinterRig {
  explicit PrinterRig(std::filesystem::path dir = std::filesystem::temp_directory_path())
      : files(std::move(dir), [](char) { return std::optional<std::string>{}; }) {
    keys.script.beforeEachKey = [this](std::size_t) { keys.shots.push_back(video.cells()); };
  }
  PrinterRig(const PrinterRig&) = delete;
  PrinterRig& operator=(const PrinterRig&) = delete;

  VideoMemory video;
  WatchedKeys keys;
  ToneRecorder speaker;
  FakeClock clock;
  CapturedPrinter printer;
  DosFiles files;
  Screen screen{video, keys.script, speaker};
  PrinterSettings settings;
  ColorSettings colors;
  PrinterOutput output{printer, screen, settings, colors};
};

// Line end of the printer stream.
inline const std::string kCrLf = "\r\n";

}  // namespace grv::test
