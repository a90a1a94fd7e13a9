// shape_streams DIR: writes printer streams of the name index's and the wall
// chart's shape through the real printer output, in both printer modes, for
// the PDF checks: index.prn and index_ps.prn (condensed, three pages of 54
// names under a top margin), wall.prn, wall_ps.prn and wall_ps_landscape.prn
// (two strips of boxes joined by connectors, 131 lines each, pages broken by
// the line count as 66 usable of 66 lines leave them).
#include <filesystem>
#include <string>

#include "harness/postscript_run.h"
#include "host/cp437.h"
#include "pdf_shapes.h"

namespace {

using grv::PrinterOutput;
using grv::test::kWallStripLines;

void printIndex(PrinterOutput& out, const grv::PrinterSettings& settings) {
  out.pageSetup();
  out.printText(settings.indexModeCommand, 0);
  for (int page = 0; page < grv::test::kIndexPages; ++page) {
    for (int i = 0; i < settings.indexTopMargin; ++i) out.printText("", -1);
    for (int i = 0; i < settings.indexUsableLines; ++i)
      out.printText(std::string(10, ' ') + grv::test::indexLine(page * settings.indexUsableLines + i), -1);
    out.printText(PrinterOutput::formFeed, 0);
  }
  out.printText(settings.initCommand, 0);
}

void printWall(PrinterOutput& out, const grv::PrinterSettings& settings) {
  out.pageSetup();
  if (settings.postScript == 0) out.printText(settings.wallModeCommand, 0);
  for (int strip = 0; strip < grv::test::kWallStrips; ++strip) {
    int lineOnPage = 0;
    for (int line = 0; line < kWallStripLines; ++line) {
      out.printText(grv::cp437(grv::test::wallLine(strip, line)), -1);
      if (++lineOnPage == settings.wallUsableLines) lineOnPage = 0;  // 66 of 66: no form feed
    }
    if (!(lineOnPage == 0 && settings.wallUsableLines == settings.wallTotalLines))
      out.printText(PrinterOutput::formFeed, 0);
  }
  out.printText(settings.initCommand, 0);
}

template <typename Print>
int write(const std::filesystem::path& file, bool postScript, bool landscape, Print print) {
  grv::test::PostScriptRun run;
  run.settings.postScript = postScript ? 1 : 0;
  if (landscape) run.out.pageTop = grv::kLandscapePageTop;
  print(run.out, run.settings);
  return run.writeTo(file.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  int failed = 0;
  failed |= write(dir / "index.prn", false, false, printIndex);
  failed |= write(dir / "index_ps.prn", true, false, printIndex);
  failed |= write(dir / "wall.prn", false, false, printWall);
  failed |= write(dir / "wall_ps.prn", true, false, printWall);
  failed |= write(dir / "wall_ps_landscape.prn", true, true, printWall);
  return failed;
}
