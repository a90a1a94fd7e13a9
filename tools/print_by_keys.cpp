// print_by_keys DIR PRINTERFILE [--postscript] KEY...: runs grv headless in
// DIR (where grvprep left INDIV2.GRV and NAME2.DAT) on the keys given, each
// argument one key as the user types it ("ESC" for Esc, and the other key
// names of grv_by_keys.h), with the printer going to PRINTERFILE
// (replaced), and stops when the keys run out. First
// prtopt.grv in DIR is written with the default settings, for a PostScript
// printer with --postscript. So the family's products are printed exactly as
// from grv's print menu: "x P T C" (past the title screen, the print menu,
// the chart options, all charts) prints the title page and every chart
// page, "x P T I I" the chart index.
#include <filesystem>
#include <iostream>
#include <string>

#include "grv_by_keys.h"
#include "host/printer_port.h"
#include "host/video_memory.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: print_by_keys DIR PRINTERFILE [--postscript] KEY...\n";
    return 2;
  }
  std::filesystem::path dir = argv[1], out = argv[2];
  int firstKey = 3;
  bool postScript = false;
  if (argc > 3 && std::string(argv[3]) == "--postscript") {
    postScript = true;
    ++firstKey;
  }
  std::error_code ec;
  std::filesystem::remove(out, ec);  // the printer file is appended to

  grv::VideoMemory video;
  grv::FilePrinterPort printer(out.string());
  std::string error;
  if (!grv::tools::runGrvOnKeys(dir, grv::tools::keysFromArguments(argc, argv, firstKey), postScript, printer,
                                video, error)) {
    std::cerr << "print_by_keys: " << error << "\n";
    return 1;
  }
  std::error_code missing;
  if (!std::filesystem::exists(out, missing)) {
    std::cerr << "print_by_keys: the keys printed nothing\n";
    return 1;
  }
  return 0;
}
