// Times the wall chart on the screen: the synthetic 30,000-person family
// laid out by the real generation run (All People from record 1), then the
// view opened on it and driven by keys that move it all over the chart: a
// cell at a time, a screen at a time, across and back. Each key's time is
// from the key taken to the next wait, the screen drawn in between; the
// goal is under 20 ms a key.
//
//   wallview_bench [individuals] [rounds]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "family_files.h"
#include "formats/name_file.h"
#include "host/dos_files.h"
#include "host/headless.h"
#include "host/keyboard.h"
#include "person/person_store.h"
#include "printer/printer_output.h"
#include "screen/colors.h"
#include "screen/screen.h"
#include "support/scratch_dir.h"
#include "synthetic_family.h"
#include "wallchart/placement/wall_generation.h"
#include "wallchart/printing/wall_chart_context.h"
#include "wallchart/view/wall_view.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

int fail(const char* why) {
  std::fprintf(stderr, "wallview_bench: %s\n", why);
  return 1;
}

// Gives the keys in turn and writes down when each wait began; a blank for
// any wait beyond them (the generation's messages).
struct TimedKeys : grv::Keyboard {
  std::string waitKey() override {
    waits.push_back(SteadyClock::now());
    if (keys.empty()) return " ";
    std::string key = keys.front();
    keys.pop_front();
    return key;
  }
  std::optional<std::string> pollKey() override { return std::nullopt; }
  std::deque<std::string> keys;
  std::vector<SteadyClock::time_point> waits;
};

struct Figures {
  double best = 0, median = 0, worst = 0;
  std::size_t count = 0;
};
Figures figures(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  if (ms.empty()) return {};
  return {ms.front(), ms[ms.size() / 2], ms.back(), ms.size()};
}

}  // namespace

int main(int argc, char** argv) {
  const int individuals = argc > 1 ? std::atoi(argv[1]) : 30000;
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

  grv::fixtures::ScratchDir dir;
  grv::PersonStore persons;
  grv::NameFile names;
  std::string error = grv::bench::readSyntheticFamily(individuals, dir.path(), persons, names);
  if (!error.empty()) return fail(error.c_str());

  grv::VideoMemory video;
  TimedKeys keys;
  grv::ToneRecorder speaker;
  grv::FakeClock clock;
  grv::DosFiles files(dir.path());
  grv::Screen screen(video, keys, speaker);
  grv::ColorSettings colors;
  grv::PrinterSettings settings;
  grv::WallGrid grid;  // All People
  grv::CapturedPrinter nothingPrinted;
  grv::PrinterOutput output(nothingPrinted, screen, settings, colors);
  grv::WallChartContext context{screen, clock, files, colors, settings, output, persons, names, grid};

  screen.openWindow(1, 1, 25, 80, 0, colors.text(), 0);
  persons.clearWallGrid();
  screen.openWindow(10, 19, 19, 60, 2, colors.bar(), 1);
  if (!grv::WallGeneration(screen, persons, names, settings, colors, files, grid, clock).generateWallChart())
    return fail("the generation run failed");

  // A round: along the top a cell at a time, down a screen at a time, right
  // a screen at a time to the far edge, back, and down to the bottom.
  using grv::keys::extended;
  const std::string right = extended(grv::keys::kScanRight), down = extended(grv::keys::kScanDown);
  const std::string left = extended(grv::keys::kScanLeft), up = extended(grv::keys::kScanUp);
  const std::string pgDn = extended(grv::keys::kScanPgDn), pgUp = extended(grv::keys::kScanPgUp);
  const std::string end = extended(grv::keys::kScanEnd), home = extended(grv::keys::kScanHome);
  std::vector<std::string> round;
  for (int k = 0; k < 30; ++k) round.push_back(right);
  for (int k = 0; k < 30; ++k) round.push_back(down);
  for (int k = 0; k < grid.maxRow / 4 + 2; ++k) round.push_back(pgDn);
  for (int k = 0; k < 200; ++k) round.push_back(end);
  for (int k = 0; k < 30; ++k) round.push_back(up);
  for (int k = 0; k < 30; ++k) round.push_back(left);
  for (int k = 0; k < grid.maxRow / 4 + 2; ++k) round.push_back(pgUp);
  for (int k = 0; k < 200; ++k) round.push_back(home);
  for (int k = 0; k < grid.maxCol / 7 + 2; ++k) round.push_back(end);
  for (int k = 0; k < grid.maxRow / 4 + 2; ++k) round.push_back(pgDn);

  std::vector<double> opened, moved;
  for (int r = 0; r < rounds; ++r) {
    keys.keys.assign(round.begin(), round.end());
    keys.keys.push_back(grv::keys::kEsc);
    keys.waits.clear();
    const auto begin = SteadyClock::now();
    grv::WallChartView view(context);
    if (view.showWallChart() != 0) return fail("the view did not end with Esc");
    if (keys.waits.empty()) return fail("the view read no key");
    opened.push_back(std::chrono::duration<double, std::milli>(keys.waits.front() - begin).count());
    for (std::size_t k = 1; k < keys.waits.size(); ++k)
      moved.push_back(std::chrono::duration<double, std::milli>(keys.waits[k] - keys.waits[k - 1]).count());
  }
  int placed = 0;
  for (int n = 1; n <= persons.personCount(); ++n) placed += persons.wallRow(n) != 0;
  const Figures open = figures(opened), key = figures(moved);
  std::printf(
      "the wall chart on the screen: %d records placed on a %d x %d grid (All People from record 1)\n",
      placed, grid.maxRow, grid.maxCol);
  std::printf("  opened and drawn     best %7.3f ms  median %7.3f ms  worst %7.3f ms  (%zu)\n", open.best,
              open.median, open.worst, open.count);
  std::printf("  a key, redrawn       best %7.3f ms  median %7.3f ms  worst %7.3f ms  (%zu keys)\n", key.best,
              key.median, key.worst, key.count);
  std::printf("  worst key / 20 ms goal: %.3f\n", key.worst / 20.0);
  std::printf("  the view's own cells: %zu bytes (a screen of records and bands)\n",
              sizeof(grv::WallViewCells));
  return 0;
}
