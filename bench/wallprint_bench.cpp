// Times the printing of a whole wall chart: the synthetic 30,000-person
// family, every record on the grid, the default settings, a text printer
// writing to a file.
//
//   wallprint_bench [individuals] [repetitions]
//
// The grid is laid out here by a simple arrangement (one grid row per
// generation, couples side by side, each row filled from the left), which
// gives the wide, shallow grid of an All People chart of the same family.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "grvprep/grvprep_run.h"
#include "host/cp437.h"
#include "host/dos_files.h"
#include "host/headless.h"
#include "host/printer_port.h"
#include "person/names.h"
#include "person/person_store.h"
#include "printer/printer_output.h"
#include "screen/colors.h"
#include "screen/screen.h"
#include "support/scratch_dir.h"
#include "synthetic_family.h"
#include "wallchart/wall_chart_context.h"
#include "wallchart/wall_print_run.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The generation of a record: 1 for a record without a parent record on
// file, one more than its parent's otherwise (at most 64 steps up).
int generationOf(grv::PersonStore& persons, int n) {
  int depth = 1;
  grv::Person p;
  persons.fetchPerson(n, p);
  for (int steps = 0; p.parent != 0 && steps < 64; ++steps, ++depth) persons.fetchPerson(p.parent, p);
  return depth;
}

// Puts every record on the grid and writes the lines file: a line down
// under every record with children.
void arrangeGrid(grv::PersonStore& persons, grv::WallGrid& grid, const fs::path& linesFile) {
  std::vector<int> nextColumn(66, 1);
  grid.maxRow = 1;
  grid.maxCol = 1;
  grv::Person p;
  for (int n = 1; n <= persons.personCount(); ++n) {
    if (persons.wallRow(n) != 0) continue;
    persons.fetchPerson(n, p);
    int row = generationOf(persons, n);
    for (int x : {n, static_cast<int>(p.spouse)}) {
      if (x == 0 || persons.wallRow(x) != 0) continue;
      persons.wallRow(x) = row;
      persons.wallCol(x) = nextColumn[static_cast<std::size_t>(row)]++;
      grid.maxRow = std::max(grid.maxRow, row);
      grid.maxCol = std::max(grid.maxCol, persons.wallCol(x));
    }
  }
  std::string bytes(static_cast<std::size_t>(grid.maxRow) * static_cast<std::size_t>(grid.maxCol), ' ');
  const char down = grv::cp437("│")[0];
  for (int n = 1; n <= persons.personCount(); ++n) {
    persons.fetchPerson(n, p);
    if (p.firstChild == 0 || persons.wallRow(n) == 0) continue;
    bytes[static_cast<std::size_t>(persons.wallRow(n) - 1) * static_cast<std::size_t>(grid.maxCol) +
          static_cast<std::size_t>(persons.wallCol(n) - 1)] = down;
  }
  std::ofstream(linesFile, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const int individuals = argc > 1 ? std::atoi(argv[1]) : 30000;
  const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

  grv::fixtures::ScratchDir dir;
  grv::bench::syntheticFamily(individuals).write(dir.path());
  std::string error = grv::prep::convertPafFiles({dir / "INDIV2.DAT", dir / "MARR2.DAT", dir / "INDIV2.GRV"});
  if (!error.empty()) return std::fprintf(stderr, "wallprint_bench: %s\n", error.c_str()), 1;

  grv::PersonStore persons;
  grv::NameFile names;
  if (!persons.open(dir / "INDIV2.GRV") || !names.open(dir / "NAME2.DAT")) return 1;
  persons.loadPersons();

  grv::VideoMemory video;
  grv::ScriptedKeyboard keyboard;
  grv::ToneRecorder speaker;
  grv::FakeClock clock;
  grv::DosFiles files(dir.path(), [](char) { return std::optional<std::string>{}; });
  grv::Screen screen(video, keyboard, speaker, files);
  grv::ColorSettings colors;
  grv::PrinterSettings settings;
  grv::WallGrid grid;
  arrangeGrid(persons, grid, dir / "grvlines.txt");

  const fs::path out = dir / "wallchart.prn";
  std::vector<double> ms;
  for (int i = 0; i < repetitions; ++i) {
    fs::remove(out);
    grv::FilePrinterPort printer(out.string());
    grv::PrinterOutput output(printer, screen, settings, colors);
    grv::WallChartContext context{screen, clock, files, colors, settings, output, persons, names, grid};
    grv::WallStamps stamps = grv::wallStampsAt(clock.now());
    auto start = Clock::now();
    if (!grv::WallPrintRun(context, stamps).printWallChart()) return std::fprintf(stderr, "no lines file\n"), 1;
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  const auto size = grv::wallPrintedSize(settings, grid.maxRow, grid.maxCol);
  std::printf("wall chart print of %d person records on a %d x %d grid (%d strips, %lld pages)\n",
              persons.personCount(), grid.maxRow, grid.maxCol, size.horizontalPageCount,
              static_cast<long long>(size.totalPages));
  std::printf("  %llu bytes written to the printer file\n", static_cast<unsigned long long>(fs::file_size(out)));
  std::printf("  best of %d runs %8.1f ms  (median %.1f)\n", repetitions, ms.front(), ms[ms.size() / 2]);
  return 0;
}
