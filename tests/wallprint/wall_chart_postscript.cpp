// Writes a small wall chart as a PostScript printer gets it, in landscape,
// for the Ghostscript check: two strips, each on a page of its own; with
// "poster" a wider grid in one piece, on one page of the chart's own size.
//
//   wall_chart_postscript OUTPUT.ps [poster]
#include <iostream>
#include <string_view>

#include "harness/postscript_run.h"
#include "wall_fixture.h"
#include "wallchart/printing/wall_print_run.h"

int main(int argc, char** argv) {
  const bool poster = argc == 3 && std::string_view(argv[2]) == "poster";
  if (argc != 2 && !poster) {
    std::cerr << "usage: " << argv[0] << " OUTPUT.ps [poster]\n";
    return 2;
  }
  grv::test::WallFixture f;
  grv::test::FamilyFile family;
  family.person(1, "John", "Henry", "Smith", 'M', 1900, 1970);
  family.person(2, "Mary", "(Polly)", "Jones", 'F', 1902);
  family.person(3, "Thomas", "", "Smith", 'M', 1926);
  family.marry(1, 2, {3});
  f.load(family);
  f.settings.postScript = 1;
  f.settings.wallFontSize = 8;
  f.settings.wallLandscape = -1;
  f.output.fontSize = 8;
  f.output.pageTop = grv::kLandscapePageTop;
  f.grid.chartType = 1;
  f.place(1, 1, 1);
  f.place(2, 1, 2);
  f.place(3, 2, 1);
  f.setGrid(2, poster ? 30 : 10, {"│"});
  grv::WallPrintRun run(f.context, f.stamps);
  if (!(poster ? run.printWallPoster() : run.printWallChart())) return 1;
  return grv::test::writePrinterBytes(argv[1], f.h.printer.bytes);
}
