// Writes a PostScript print of every kind of statement the printer output
// sends, for the Ghostscript check: a portrait run of two pages (the first
// broken by the line count) and a landscape run of two pages.
#include <fstream>
#include <iostream>
#include <string>

#include "host/cp437.h"
#include "host/dos_files.h"
#include "host/headless.h"
#include "printer/printer_output.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: printer_postscript_sample OUTPUT.ps\n";
    return 2;
  }
  grv::VideoMemory video;
  grv::ScriptedKeyboard keys;
  grv::ToneRecorder speaker;
  grv::DosFiles files(".", [](char) { return std::optional<std::string>{}; });
  grv::Screen screen(video, keys, speaker, files);
  grv::CapturedPrinter printer;
  grv::PrinterSettings settings;
  settings.postScript = 1;
  grv::ColorSettings colors;
  grv::PrinterOutput out(printer, screen, settings, colors);

  out.pageSetup();
  out.printText(settings.chartModeCommand, 0);
  out.printText("A(B) C:\\GRV", -1);
  out.printText(grv::cp437("┌──┐ Müller ·"), -1);
  out.printText(settings.boldOnCommand, 0);
  out.printText("Bold", 0);
  out.printText(settings.boldOffCommand, -1);
  for (int i = 1; i <= 70; ++i) out.printText("portrait line " + std::to_string(i), -1);
  out.printText(grv::PrinterOutput::formFeed, 0);
  out.printText(settings.initCommand, 0);

  out.pageTop = grv::kLandscapePageTop;
  out.pageSetup();
  out.printText(settings.wallModeCommand, 0);
  out.printText("landscape", -1);
  for (int i = 1; i <= 50; ++i) out.printText("landscape line " + std::to_string(i), -1);
  out.printText(grv::PrinterOutput::formFeed, 0);
  out.printText(settings.initCommand, 0);

  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << printer.bytes;
  return file.good() ? 0 : 1;
}
