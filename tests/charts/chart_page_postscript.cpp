// Writes a short PostScript print run (the title page and two chart pages)
// for the Ghostscript check.
#include "charts/printed_page.h"
#include "charts/title_page.h"
#include "harness/chart_fixture.h"
#include "harness/postscript_run.h"

int main(int argc, char** argv) {
  const char* path = grv::test::outputArgument(argc, argv);
  if (path == nullptr) return 2;
  grv::test::ChartFixture f;
  f.load(grv::test::smithFamily());
  grv::PrinterSettings settings;
  settings.postScript = 1;
  grv::PrinterOutput out(f.h.printer, f.h.screen, settings, f.colors);

  out.pageSetup();
  out.printText(settings.chartModeCommand, 0);
  grv::printTitlePage(out, settings, f.h.clock, grv::kDefaultTitleName);
  for (int page : {1, 3}) {
    f.chart.drawChartPage(page);
    grv::printChartPage(f.chart, f.h.screen, out, f.colors, 6);
  }
  out.printText(settings.initCommand, 0);
  return grv::test::writePrinterBytes(path, f.h.printer.bytes);
}
