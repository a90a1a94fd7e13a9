// Writes the title page as a PostScript print run starts it (page set-up and
// the chart printer mode command first, the Initialize command last), for the
// Ghostscript check; with a family name and four credit lines after the
// file's name, the page with those.
//
//   title_page_postscript OUTPUT.ps [NAME CREDIT1 CREDIT2 CREDIT3 CREDIT4]
#include "charts/title_page.h"
#include "harness/postscript_run.h"

int main(int argc, char** argv) {
  const bool named = argc == 7;
  const char* path = grv::test::outputArgument(named ? 2 : argc, argv);
  if (path == nullptr) return 2;
  grv::TitleNames title{std::string(grv::kDefaultTitleName), {}};
  if (named) title = grv::TitleNames{argv[2], {argv[3], argv[4], argv[5], argv[6]}};
  grv::test::PostScriptRun run;
  run.out.pageSetup();
  run.out.printText(run.settings.chartModeCommand, 0);
  grv::printTitlePage(run.out, run.settings, run.h.clock, title.familyName, title.creditLines);
  run.out.printText(run.settings.initCommand, 0);
  return run.writeTo(path);
}
