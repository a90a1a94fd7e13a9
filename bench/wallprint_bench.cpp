// Times the printing of a whole wall chart: the synthetic 30,000-person
// family laid out by the real generation run (All People from record 1,
// the default layout), then printed with the default settings to a text
// printer writing to a file; then the same chart in one piece (the
// poster), on a text printer and on a PostScript printer.
//
//   wallprint_bench [individuals] [repetitions] [KEEP.prn]
//
// With KEEP.prn the printer file of the strip print is kept there (for the
// grvpdf benchmark).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "any_key.h"
#include "family_files.h"
#include "formats/name_file.h"
#include "host/dos_files.h"
#include "host/headless.h"
#include "host/printer_port.h"
#include "person/person_store.h"
#include "printer/printer_output.h"
#include "screen/colors.h"
#include "screen/screen.h"
#include "support/scratch_dir.h"
#include "synthetic_family.h"
#include "timing.h"
#include "wallchart/placement/wall_generation.h"
#include "wallchart/printing/wall_chart_context.h"
#include "wallchart/printing/wall_layout.h"
#include "wallchart/printing/wall_print_run.h"

namespace {

namespace fs = std::filesystem;

int fail(const char* why) {
  std::fprintf(stderr, "wallprint_bench: %s\n", why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const int individuals = argc > 1 ? std::atoi(argv[1]) : 30000;
  const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

  grv::fixtures::ScratchDir dir;
  grv::PersonStore persons;
  grv::NameFile names;
  std::string error = grv::bench::readSyntheticFamily(individuals, dir.path(), persons, names);
  if (!error.empty()) return fail(error.c_str());
  persons.treeStart = 1;

  grv::VideoMemory video;
  grv::bench::AnyKey keys;
  grv::ToneRecorder speaker;
  grv::FakeClock clock;
  grv::DosFiles files(dir.path());
  grv::Screen screen(video, keys, speaker);
  grv::ColorSettings colors;
  grv::PrinterSettings settings;
  grv::WallGrid grid;  // All People
  grv::CapturedPrinter nothingPrinted;  // the layout options print nothing
  grv::PrinterOutput layoutOutput(nothingPrinted, screen, settings, colors);
  grv::WallChartContext layout{screen, clock, files, colors, settings, layoutOutput, persons, names, grid};

  // The layout options with "G": the generation run over the cleared
  // screen, every collision message answered at once.
  grv::WallGeneration generation(screen, persons, names, settings, colors, files, grid, clock);
  grv::WallStamps stamps;
  keys.first = {"G"};
  const auto generated = grv::bench::timed(1, [&] {
    if (!grv::wallLayoutOptions(layout, stamps, [&] { return generation.generateWallChart(); }))
      std::exit(fail("the generation run failed"));
  });
  // Every key but "G" answered a shared-cell message or, last, the window
  // that counts them.
  const long moved = keys.keys > 1 ? keys.keys - 2 : 0;

  const fs::path out = dir / "wallchart.prn";
  const auto printed = grv::bench::timed(repetitions, [&] {
    fs::remove(out);
    grv::FilePrinterPort printer(out.string());
    grv::PrinterOutput output(printer, screen, settings, colors);
    grv::WallChartContext context{screen, clock, files, colors, settings, output, persons, names, grid};
    if (!grv::WallPrintRun(context, stamps).printWallChart()) std::exit(fail("no lines file"));
  });
  const std::uintmax_t bytes = fs::file_size(out);
  // The strip print is the one kept, before the posters take the file's name.
  if (argc > 3) {
    std::error_code ec;
    fs::copy_file(out, argv[3], fs::copy_options::overwrite_existing, ec);
    if (ec) return fail("the printer file cannot be kept");
  }

  // The poster: one strip as wide as the whole chart, one page.
  struct PosterFigures {
    grv::bench::Timing time;
    std::uintmax_t bytes = 0;
  };
  auto poster = [&](int postScript) {
    grv::PrinterSettings posterSettings = settings;
    posterSettings.postScript = postScript;
    PosterFigures figures;
    figures.time = grv::bench::timed(repetitions, [&] {
      fs::remove(out);
      grv::FilePrinterPort printer(out.string());
      grv::PrinterOutput output(printer, screen, posterSettings, colors);
      output.fontSize = posterSettings.wallFontSize;
      grv::WallChartContext context{screen, clock,   files, colors, posterSettings,
                                    output, persons, names, grid};
      if (!grv::WallPrintRun(context, stamps).printWallPoster()) std::exit(fail("no lines file"));
    });
    figures.bytes = fs::file_size(out);
    return figures;
  };
  const PosterFigures textPoster = poster(0);
  const PosterFigures postScriptPoster = poster(1);

  int placed = 0;
  for (int n = 1; n <= persons.personCount(); ++n) placed += persons.wallRow(n) != 0;
  const auto size = grv::wallPrintedSize(settings, grid.maxRow, grid.maxCol);
  std::printf(
      "wall chart of %d person records, All People from record 1: %d placed on a %d x %d grid, %ld moved off shared cells\n",
      persons.personCount(), placed, grid.maxRow, grid.maxCol, moved);
  std::printf("  generation run                 %8.1f ms\n", generated.best);
  std::printf("  print, %d strips, %lld pages: %llu bytes to the printer file\n", size.horizontalPageCount,
              static_cast<long long>(size.totalPages), static_cast<unsigned long long>(bytes));
  std::printf("  print run, best of %d         %8.1f ms  (median %.1f)\n", repetitions, printed.best,
              printed.median);
  const grv::PosterShape shape = grv::posterShape(grid.maxRow, grid.maxCol);
  std::printf("  poster, %d lines of %d characters:\n", shape.lines, shape.chars);
  std::printf("    text printer, %llu bytes, best of %d   %8.1f ms  (median %.1f)\n",
              static_cast<unsigned long long>(textPoster.bytes), repetitions, textPoster.time.best,
              textPoster.time.median);
  std::printf("    PostScript, %llu bytes, best of %d     %8.1f ms  (median %.1f)\n",
              static_cast<unsigned long long>(postScriptPoster.bytes), repetitions,
              postScriptPoster.time.best, postScriptPoster.time.median);
  return 0;
}
