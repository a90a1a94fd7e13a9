#include "wallchart/placement/wall_preview.h"

#include <cstdio>

namespace grv {

namespace {
// Paints at most this often; the clock is looked at once per so many changes.
constexpr auto kPaintInterval = std::chrono::milliseconds(40);
constexpr unsigned kChangesPerClockLook = 256;
}  // namespace

std::string fourColumns(int figure) {
  char text[16];
  std::snprintf(text, sizeof text, "%4d", figure);
  return text;
}

WallPreview::WallPreview(Screen& screen, const ColorSettings& colors, Clock& clock)
    : screen_(&screen), colors_(&colors), clock_(&clock), lastPaint_(std::chrono::steady_clock::now()) {}

void WallPreview::mark(int row, int col, char ch) {
  keepPainted();
  if (!screen_ || row < 1 || row > 24 || col < 1 || col > kScreenCols) return;
  screen_->writeDirect(std::string_view(&ch, 1), row, col, attribute(colors_->text()));
}

void WallPreview::scrollDown(int top, int left, int bottom) {
  if (!screen_) return;
  screen_->scrollRect(top, left, bottom, kScreenCols, 1, -1);
  keepPainted();
}

void WallPreview::showMaxRow(int maxRow) {
  if (screen_) screen_->writeDirect(fourColumns(maxRow), 25, 16, attribute(colors_->bar()));
}

void WallPreview::showMaxCol(int maxCol) {
  if (screen_) screen_->writeDirect(fourColumns(maxCol), 25, 41, attribute(colors_->bar()));
}

void WallPreview::keepPainted() {
  if (!clock_ || ++changes_ % kChangesPerClockLook != 0) return;
  auto now = std::chrono::steady_clock::now();
  if (now - lastPaint_ < kPaintInterval) return;
  lastPaint_ = now;
  clock_->wait(0);  // a wait of nothing paints the terminal and reads no key
}

}  // namespace grv
