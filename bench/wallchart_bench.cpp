// Times the wall chart's generation run (placement with its preview in the
// video buffer, the records on shared cells given cells of their own, the
// lines file) on a synthetic family of 30,000 people and on one of a few
// thousand, for each chart type. Then, for the All People and Descendants
// charts and the Hanover family (two records on one cell in ten people),
// how wide the chart is before and after the shared cells are repaired and
// how clear its lines are: by the program's rule and by two others set
// beside it (the lowest record staying; the record whose spouse stands
// left of the cell staying; free cells to the right used before columns
// are opened).
//
//   wallchart_bench [individuals] [repetitions]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "any_key.h"
#include "collision_family.h"
#include "family_files.h"
#include "formats/name_file.h"
#include "formats/printer_settings.h"
#include "host/dos_files.h"
#include "host/headless.h"
#include "host/video_memory.h"
#include "person/person_store.h"
#include "screen/colors.h"
#include "screen/screen.h"
#include "support/scratch_dir.h"
#include "synthetic_family.h"
#include "wall_clarity.h"
#include "wall_repair_rules.h"
#include "wallchart/placement/wall_collisions.h"
#include "wallchart/placement/wall_generation.h"
#include "wallchart/placement/wall_placement.h"
#include "wallchart/placement/wall_row_index.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

struct Run {
  double ms = 0;
  double countMs = 0;  // the layout screen's count of the people the chart will hold
  int maxRow = 0, maxCol = 0, placed = 0;
  long moved = 0;  // records moved off a shared cell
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
  const auto counting = SteadyClock::now();
  generation.headcount();
  const double countMs = std::chrono::duration<double, std::milli>(SteadyClock::now() - counting).count();
  auto begin = SteadyClock::now();
  if (!generation.generateWallChart()) {
    std::fprintf(stderr, "wallchart_bench: the lines file could not be written\n");
    std::exit(1);
  }
  Run run;
  run.ms = std::chrono::duration<double, std::milli>(SteadyClock::now() - begin).count();
  run.countMs = countMs;
  run.maxRow = grid.maxRow;
  run.maxCol = grid.maxCol;
  // A key for each move's message, and one for the window counting them.
  run.moved = keys.keys > 0 ? keys.keys - 1 : 0;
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
  // The mother is found as the spouse of the record the child's parent field names, so this pass
  // needs the father table complete. Numbers outside 1 to n become 0, meaning no parent.
  for (int x = 1; x <= n; ++x) {
    persons.fetchPerson(father[x], p);
    mother[x] = p.spouse >= 1 && p.spouse <= n ? p.spouse : 0;
  }
  // Sweeps repeat until none deepens a record, since a parent may have a higher number than the
  // child. Without known parents a record has depth 1, its child 2, its grandchild 3.
  for (bool changed = true; changed;) {
    changed = false;
    for (int x = 1; x <= n; ++x) {
      const int d = 1 + std::max(father[x] ? depth[father[x]] : 0, mother[x] ? depth[mother[x]] : 0);
      // No true line is longer than n records, so the limit ends the sweeps even if the links form
      // a ring.
      if (d > depth[x] && d <= n) depth[x] = d, changed = true;
    }
  }
  // Among equally deep records the lowest number wins.
  return static_cast<int>(std::max_element(depth.begin(), depth.end()) - depth.begin());
}

// The chart as the placement alone leaves it.
grv::bench::Grid placed(const grv::WallFamily& family, int chartType) {
  grv::IndexedWallCells cells(family);
  grv::WallPreview unseen;
  grv::WallPlacement placement(family, cells, unseen, grv::WallLayout{chartType, 1, 4, 0});
  placement.placeTree();
  grv::bench::Grid g{{0}, {0}, placement.maxCol()};
  for (int n = 1; n <= family.personCount(); ++n) {
    g.R.push_back(cells.row(n));
    g.C.push_back(cells.col(n));
  }
  return g;
}

// The program's own repair of those cells.
grv::bench::Grid programRule(const grv::WallFamily& family, const grv::bench::Grid& g) {
  grv::IndexedWallCells cells(family);
  for (int n = 1; n <= family.personCount(); ++n)
    if (g.R[static_cast<std::size_t>(n)] != 0)
      cells.put(n, g.R[static_cast<std::size_t>(n)], g.C[static_cast<std::size_t>(n)]);
  const grv::CollisionRepair repair = grv::repairCollisions(cells, family.personCount());
  grv::bench::Grid out = g;
  for (int n = 1; n <= family.personCount(); ++n) out.C[static_cast<std::size_t>(n)] = cells.col(n);
  out.maxCol += repair.columnsOpened;
  return out;
}

void clarityLine(const char* what, const grv::bench::Grid& g, const grv::WallFamily& family, int chartType) {
  const grv::bench::Clarity c = grv::bench::clarity(family, g.R, g.C, chartType);
  std::printf(
      "    %-24s %6d columns  %6ld crossings  %6ld behind cells  %5ld unreached  %5ld apart  %4ld hidden\n",
      what, g.maxCol, c.crossings, c.behindCells, c.unreached, c.spousesApart, c.hidden);
}

void sharedCells(const char* name, const grv::WallFamily& family, int chartType) {
  const grv::bench::Grid before = placed(family, chartType);
  const grv::bench::Grid program = programRule(family, before);
  const grv::bench::Grid plain = grv::bench::openColumns(before, grv::bench::Keeper::highest);
  std::vector<int> spouse{0};
  for (int n = 1; n <= family.personCount(); ++n) spouse.push_back(family[n].spouse);
  if (plain.C != program.C || plain.maxCol != program.maxCol)
    std::printf("  (the program's rule and its plain form differ on %s)\n", name);
  std::printf("  %s:\n", name);
  clarityLine("placement alone", before, family, chartType);
  clarityLine("program: highest stays", program, family, chartType);
  clarityLine("lowest stays", grv::bench::openColumns(before, grv::bench::Keeper::lowest), family, chartType);
  clarityLine("beside its spouse stays",
              grv::bench::openColumns(before, grv::bench::Keeper::besideSpouse, spouse), family, chartType);
  clarityLine("free cells first", grv::bench::freeCellsFirst(before), family, chartType);
}

void benchFamily(int individuals, int repetitions) {
  grv::fixtures::ScratchDir dir;
  grv::PersonStore persons;
  grv::NameFile names;
  const std::string failure = grv::bench::readSyntheticFamily(individuals, dir.path(), persons, names);
  if (!failure.empty()) {
    std::fprintf(stderr, "wallchart_bench: %s\n", failure.c_str());
    std::exit(1);
  }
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
    std::vector<double> ms, counts;
    Run run;
    for (int i = 0; i < repetitions; ++i) {
      run = generate(persons, names, files, chart.type, chart.start);
      ms.push_back(run.ms);
      counts.push_back(run.countMs);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(counts.begin(), counts.end());
    std::printf(
        "  %-32s best %8.1f ms  median %8.1f ms  %6d placed  %5d rows x %5d columns  %4ld moved  count %6.1f ms\n",
        chart.name, ms.front(), ms[ms.size() / 2], run.placed, run.maxRow, run.maxCol, run.moved,
        counts.front());
  }
  std::printf("  shared cells, and the lines (the program's rule beside three others):\n");
  persons.treeStart = 1;
  const grv::WallFamily family(persons);
  sharedCells("All People from record 1", family, 0);
  sharedCells("Descendants from record 1", family, 1);
}

void benchHanover() {
  grv::fixtures::ScratchDir dir;
  grv::test::hanoverFamily().write(dir.path());
  grv::PersonStore persons;
  persons.open(dir / "INDIV2.GRV");
  persons.loadPersons();
  std::printf("the Hanover family, %d records\n", persons.personCount());
  const grv::WallFamily family(persons);
  sharedCells("All People from record 1", family, 0);
}

}  // namespace

int main(int argc, char** argv) {
  const int individuals = argc > 1 ? std::atoi(argv[1]) : 30000;
  const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  benchFamily(individuals, repetitions);
  if (individuals > 2500) benchFamily(2500, repetitions);
  benchHanover();
  return 0;
}
