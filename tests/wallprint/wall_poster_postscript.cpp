// Writes a small wall chart poster as a PostScript printer gets it, in
// landscape at 8 points, for the Ghostscript check: one page of the chart's
// own size, then the letter page again.
#include "harness/postscript_run.h"
#include "wall_fixture.h"
#include "wallchart/wall_print_run.h"

int main(int argc, char** argv) {
  const char* path = grv::test::outputArgument(argc, argv);
  if (path == nullptr) return 2;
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
  f.setGrid(2, 30, {"│"});
  if (!grv::WallPrintRun(f.context, f.stamps).printWallPoster()) return 1;
  return grv::test::writePrinterBytes(path, f.h.printer.bytes);
}
