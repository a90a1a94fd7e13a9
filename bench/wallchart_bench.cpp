// Times the wall chart's generation run (placement with its preview in the
// video buffer, the collision check, the lines file) on a synthetic family
// of 30,000 people and on one of a few thousand, for each chart type.
//
//   wallchart_bench [individuals] [repetitions]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "any_key.h"
#include "formats/name_file.h"
#include "formats/printer_settings.h"
#include "grvprep/grvprep_run.h"
#include "host/dos_files.h"
#include "host/headless.h"
#include "host/video_memory.h"
#include "person/person_store.h"
#include "screen/colors.h"
#include "screen/screen.h"
#include "support/scratch_dir.h"
#include "synthetic_family.h"
#include "wallchart/placement/wall_generation.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

struct Run {
  double ms = 0;
  int maxRow = 0, maxCol = 0, placed = 0;
  long collisions = 0;
};

Run generate(grv::PersonStore& persons, const grv::NameFile& names, const grv::DosFiles& files, int chartType,
             int start) {
  grv::VideoMemory video;
  grv::bench::AnyKey keys;
  grv::ToneRecorder speaker;
  grv::FakeClock clock;
  grv::Screen screen(video, keys, speaker);
  grv::PrinterSettings settings;
  grv::ColorSettings colors;
  grv::WallGrid grid{chartType, 0, 0};
  persons.treeStart = start;

  screen.openWindow(1, 1, 25, 80, 0, colors.text(), 0);
  persons.clearWallGrid();
  screen.openWindow(10, 19, 19, 60, 2, colors.bar(), 1);
  grv::WallGeneration generation(screen, persons, names, settings, colors, files, grid, clock);
  auto begin = SteadyClock::now();
  if (!generation.generateWallChart()) {
    std::fprintf(stderr, "wallchart_bench: the lines file could not be written\n");
    std::exit(1);
  }
  Run run;
  run.ms = std::chrono::duration<double, std::milli>(SteadyClock::now() - begin).count();
  run.maxRow = grid.maxRow;
  run.maxCol = grid.maxCol;
  run.collisions = keys.keys;
  for (int n = 1; n <= persons.personCount(); ++n) run.placed += persons.wallRow(n) != 0;
  return run;
}

// The record with the longest line of ancestors above it.
int deepestRecord(grv::PersonStore& persons) {
  const int n = persons.personCount();
  std::vector<int> depth(static_cast<std::size_t>(n) + 1, 0);
  std::vector<int> father(depth.size(), 0), mother(depth.size(), 0);
  grv::Person p;
  for (int x = 1; x <= n; ++x) {
    persons.fetchPerson(x, p);
    father[x] = p.parent >= 1 && p.parent <= n ? p.parent : 0;
  }
  for (int x = 1; x <= n; ++x) {
    persons.fetchPerson(father[x], p);
    mother[x] = p.spouse >= 1 && p.spouse <= n ? p.spouse : 0;
  }
  for (bool changed = true; changed;) {
    changed = false;
    for (int x = 1; x <= n; ++x) {
      const int d = 1 + std::max(father[x] ? depth[father[x]] : 0, mother[x] ? depth[mother[x]] : 0);
      if (d > depth[x] && d <= n) depth[x] = d, changed = true;
    }
  }
  return static_cast<int>(std::max_element(depth.begin(), depth.end()) - depth.begin());
}

void benchFamily(int individuals, int repetitions) {
  grv::fixtures::ScratchDir dir;
  grv::bench::syntheticFamily(individuals).write(dir.path());
  const std::string failure =
      grv::prep::convertPafFiles({dir / "INDIV2.DAT", dir / "MARR2.DAT", dir / "INDIV2.GRV"});
  if (!failure.empty()) {
    std::fprintf(stderr, "wallchart_bench: %s\n", failure.c_str());
    std::exit(1);
  }
  grv::PersonStore persons;
  persons.open(dir / "INDIV2.GRV");
  persons.loadPersons();
  grv::NameFile names;
  names.open(dir / "NAME2.DAT");
  grv::DosFiles files(dir.path());
  std::printf("%d individuals, %d records\n", individuals, persons.personCount());

  struct Chart {
    const char* name;
    int type;
    int start;
  };
  const Chart charts[] = {{"All People from record 1", 0, 1},
                          {"Descendants from record 1", 1, 1},
                          {"Ancestors from record 1", 2, 1},
                          {"Ancestors of the deepest record", 2, deepestRecord(persons)}};
  for (const Chart& chart : charts) {
    std::vector<double> ms;
    Run run;
    for (int i = 0; i < repetitions; ++i) {
      run = generate(persons, names, files, chart.type, chart.start);
      ms.push_back(run.ms);
    }
    std::sort(ms.begin(), ms.end());
    std::printf(
        "  %-32s best %8.1f ms  median %8.1f ms  %6d placed  %5d rows x %5d columns  %4ld collisions\n",
        chart.name, ms.front(), ms[ms.size() / 2], run.placed, run.maxRow, run.maxCol, run.collisions);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int individuals = argc > 1 ? std::atoi(argv[1]) : 30000;
  const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  benchFamily(individuals, repetitions);
  if (individuals > 2500) benchFamily(2500, repetitions);
  return 0;
}
