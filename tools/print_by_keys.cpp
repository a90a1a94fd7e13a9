// print_by_keys DIR PRINTERFILE [--postscript] KEY...: runs grv headless in
// DIR (where grvprep left INDIV2.GRV and NAME2.DAT) on the keys given, each
// argument one key as the user types it ("ESC" for Esc), with the printer
// going to PRINTERFILE (replaced), and stops when the keys run out. First
// prtopt.grv in DIR is written with the default settings, for a PostScript
// printer with --postscript. So the family's products are printed exactly as
// from grv's print menu: "x P T C" (past the title screen, the print menu,
// the chart options, all charts) prints the title page and every chart
// page, "x P T I I" the chart index.
#include <filesystem>
#include <iostream>
#include <string>

#include "host/clock.h"
#include "host/dos_files.h"
#include "host/headless.h"
#include "host/keyboard.h"
#include "host/printer_port.h"
#include "host/video_memory.h"
#include "mainscreen/grv_session.h"
#include "printer/printer_settings.h"
#include "screen/screen.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: print_by_keys DIR PRINTERFILE [--postscript] KEY...\n";
    return 2;
  }
  std::filesystem::path dir = argv[1], out = argv[2];
  int firstKey = 3;
  grv::PrinterSettings settings;
  if (argc > 3 && std::string(argv[3]) == "--postscript") {
    settings.postScript = 1;
    ++firstKey;
  }
  grv::DosFiles files(dir);
  if (!grv::saveSettings(settings, files)) {
    std::cerr << "print_by_keys: cannot write prtopt.grv in " << dir.string() << "\n";
    return 1;
  }
  std::error_code ec;
  std::filesystem::remove(out, ec);  // the printer file is appended to

  grv::VideoMemory video;
  grv::ScriptedKeyboard keys;
  for (int i = firstKey; i < argc; ++i) keys.press(std::string(argv[i]) == "ESC" ? grv::keys::kEsc : argv[i]);
  grv::ToneRecorder speaker;
  grv::FakeClock clock;  // the date of today, and no waiting
  clock.time = grv::SystemClock().now();
  grv::FilePrinterPort printer(out.string());
  grv::Screen screen(video, keys, speaker, files);
  grv::GrvSession session(screen, clock, files, printer);
  try {
    session.run("", true);
  } catch (const grv::KeysExhausted&) {
    // The keys are done; what they printed is in the printer file.
  }
  std::error_code missing;
  if (!std::filesystem::exists(out, missing)) {
    std::cerr << "print_by_keys: the keys printed nothing\n";
    return 1;
  }
  return 0;
}
