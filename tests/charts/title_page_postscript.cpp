// Writes the title page as a PostScript print run starts it (page set-up and
// the chart printer mode command first, the Initialize command last), for the
// Ghostscript check.
#include "charts/title_page.h"
#include "harness/postscript_run.h"

int main(int argc, char** argv) {
  const char* path = grv::test::outputArgument(argc, argv);
  if (path == nullptr) return 2;
  grv::test::PostScriptRun run;
  run.out.pageSetup();
  run.out.printText(run.settings.chartModeCommand, 0);
  grv::printTitlePage(run.out, run.settings, run.h.clock, grv::kDefaultTitleName);
  run.out.printText(run.settings.initCommand, 0);
  return run.writeTo(path);
}
