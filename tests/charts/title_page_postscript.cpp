// Writes the title page as a PostScript print run starts it (page set-up and
// the chart printer mode command first, the Initialize command last), for the
// Ghostscript check.
#include <fstream>
#include <iostream>

#include "charts/title_page.h"
#include "host/dos_files.h"
#include "host/headless.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: title_page_postscript OUTPUT.ps\n";
    return 2;
  }
  grv::VideoMemory video;
  grv::ScriptedKeyboard keys;
  grv::ToneRecorder speaker;
  grv::FakeClock clock;
  grv::DosFiles files(".", [](char) { return std::optional<std::string>{}; });
  grv::Screen screen(video, keys, speaker, files);
  grv::CapturedPrinter printer;
  grv::PrinterSettings settings;
  settings.postScript = 1;
  grv::ColorSettings colors;
  grv::PrinterOutput out(printer, screen, settings, colors);

  out.pageSetup();
  out.printText(settings.chartModeCommand, 0);
  grv::printTitlePage(out, settings, clock, grv::kDefaultTitleName);
  out.printText(settings.initCommand, 0);

  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << printer.bytes;
  return file.good() ? 0 : 1;
}
