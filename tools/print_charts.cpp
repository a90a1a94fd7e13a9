// print_charts DIR PRINTERFILE [--postscript]: prints the title page and
// every chart page of the family in DIR (INDIV2.GRV and NAME2.DAT, as grvprep
// leaves them) to PRINTERFILE, as grv's print of all charts does, for a text
// printer or, with --postscript, a PostScript printer. A headless stand-in
// for the print menu, with the default printer settings and continuous paper.
#include <filesystem>
#include <iostream>
#include <string>

#include "charts/chart_page.h"
#include "charts/printed_page.h"
#include "charts/title_page.h"
#include "host/clock.h"
#include "host/dos_files.h"
#include "host/headless.h"
#include "host/printer_port.h"
#include "host/video_memory.h"
#include "person/names.h"
#include "person/person_store.h"
#include "printer/printer_output.h"
#include "printer/printer_settings.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace {

struct HeadlessMachine {
  explicit HeadlessMachine(const std::filesystem::path& dir) : files(dir) {}
  grv::VideoMemory video;
  grv::ScriptedKeyboard keys;
  grv::ToneRecorder speaker;
  grv::SystemClock clock;
  grv::DosFiles files;
  grv::Screen screen{video, keys, speaker, files};
};

// The print of all charts: title page, pages 1 to the last, Initialize.
bool printAllCharts(const std::filesystem::path& dir, grv::PrinterPort& printer, bool postScript) {
  HeadlessMachine machine(dir);
  grv::PersonStore persons;
  grv::NameFile names;
  if (!persons.open(dir / "INDIV2.GRV") || !names.open(dir / "NAME2.DAT")) return false;
  persons.loadPersons();
  grv::ColorSettings colors = grv::ColorSettings::forMode(-1);
  grv::ChartPages chart(machine.screen, persons, names, colors);
  grv::PrinterSettings settings;
  settings.postScript = postScript ? 1 : 0;
  grv::PrinterOutput output(printer, machine.screen, settings, colors);
  output.fontSize = settings.chartFontSize;

  chart.drawChartFrame(true);
  output.pageSetup();
  output.printText(settings.chartModeCommand, 0);
  chart.quietDrawing = true;
  grv::printTitlePage(output, settings, machine.clock, grv::kDefaultTitleName);
  int margin = settings.chartBindingSpaces + settings.chartLeftMargin;
  for (int page = 1; page <= persons.lastPage() && output.printCancelled == 0; ++page) {
    chart.drawChartPage(page);
    grv::printChartPage(chart, machine.screen, output, colors, margin);
  }
  output.printText(settings.initCommand, 0);
  return output.printCancelled == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc == 4 ? argv[3] : "";
  if ((argc != 3 && argc != 4) || (argc == 4 && mode != "--postscript")) {
    std::cerr << "usage: print_charts DIR PRINTERFILE [--postscript]\n";
    return 2;
  }
  std::filesystem::path out = argv[2];
  std::error_code ec;
  std::filesystem::remove(out, ec);  // the printer file is appended to
  grv::FilePrinterPort printer(out.string());
  if (!printAllCharts(argv[1], printer, argc == 4)) {
    std::cerr << "print_charts: cannot print the family in " << argv[1] << " to " << out.string() << "\n";
    return 1;
  }
  return 0;
}
