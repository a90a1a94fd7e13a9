// The headless machine every screen test runs on: video memory to inspect,
// a scripted keyboard, a tone recorder, a set clock and a captured printer.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/cp437.h"
#include "host/dos_files.h"
#include "host/headless.h"
#include "host/video_memory.h"
#include "screen/screen.h"

namespace grv::test {

// Fills the screen with a pattern in which every cell differs from its
// neighbours, so a restore that is off by one cell shows.
inline void fillPattern(VideoMemory& v) {
  for (int off = 0; off < kScreenRows * kScreenCols; ++off)
    v.cell(off) = Cell{static_cast<std::uint8_t>('A' + off % 26), static_cast<std::uint8_t>(off % 128)};
}

struct Harness {
  explicit Harness(
      std::filesystem::path dir = std::filesystem::temp_directory_path(),
      DosFiles::DriveLookup drives = [](char) { return std::optional<std::string>{}; })
      : files(std::move(dir), std::move(drives)) {}

  VideoMemory video;
  ScriptedKeyboard keys;
  ToneRecorder speaker;
  FakeClock clock;
  CapturedPrinter printer;
  DosFiles files;
  Screen screen{video, keys, speaker};

  // Row r as UTF-8, for readable comparisons with golden strings.
  std::string row(int r) const { return toUtf8(video.rowText(r)); }
  // Columns c..c+n-1 of row r as UTF-8.
  std::string text(int r, int c, int n) const { return toUtf8(video.rowText(r).substr(c - 1, n)); }
  int attr(int r, int c) const { return video.attrAt(r, c); }
  // Every row as CP437, to keep a screen seen at some moment.
  std::vector<std::string> snapshot() const {
    std::vector<std::string> rows;
    for (int r = 1; r <= kScreenRows; ++r) rows.push_back(video.rowText(r));
    return rows;
  }
};

}  // namespace grv::test
