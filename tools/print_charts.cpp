// print_charts DIR PRINTERFILE [--postscript] [--index]: prints the title
// page and every chart page of the family in DIR (INDIV2.GRV and NAME2.DAT,
// as grvprep leaves them) to PRINTERFILE, as grv's print of all charts does,
// or with --index the chart pages' name index, for a text printer or, with
// --postscript, a PostScript printer. A headless stand-in for the print
// menu, with the default printer settings and continuous paper.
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
#include "index/index_printing.h"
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

// The print of all charts: title page, pages 1 to the last, Initialize; or
// the chart index, started with "I" on its printing options.
bool printFamily(const std::filesystem::path& dir, grv::PrinterPort& printer, bool postScript, bool index) {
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
  if (index) {
    machine.keys.press("I");
    grv::IndexPrinter(machine.screen, persons, names, colors, settings, output).printIndex(grv::IndexKind::chart);
    return output.printCancelled == 0;
  }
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
  bool postScript = false, index = false, bad = argc < 3;
  for (int i = 3; i < argc; ++i) {
    std::string option = argv[i];
    if (option == "--postscript") postScript = true;
    else if (option == "--index") index = true;
    else bad = true;
  }
  if (bad) {
    std::cerr << "usage: print_charts DIR PRINTERFILE [--postscript] [--index]\n";
    return 2;
  }
  std::filesystem::path out = argv[2];
  std::error_code ec;
  std::filesystem::remove(out, ec);  // the printer file is appended to
  grv::FilePrinterPort printer(out.string());
  if (!printFamily(argv[1], printer, postScript, index)) {
    std::cerr << "print_charts: cannot print the family in " << argv[1] << " to " << out.string() << "\n";
    return 1;
  }
  return 0;
}
