// A PostScript print run on the headless machine, written to a file for the
// Ghostscript checks.
#pragma once

#include <fstream>
#include <iostream>
#include <string>

#include "formats/printer_settings.h"
#include "harness/harness.h"
#include "printer/printer_output.h"
#include "screen/colors.h"

namespace grv::test {

// Writes the printer's bytes to a file; the program's exit status.
inline int writePrinterBytes(const char* path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  return file.good() ? 0 : 1;
}

struct PostScriptRun {
  PostScriptRun() { settings.postScript = 1; }

  int writeTo(const char* path) const { return writePrinterBytes(path, h.printer.bytes); }

  Harness h;
  PrinterSettings settings;
  ColorSettings colors;
  PrinterOutput out{h.printer, h.screen, settings, colors};
};

// The output file named on the command line, or a usage message.
inline const char* outputArgument(int argc, char** argv) {
  if (argc == 2) return argv[1];
  std::cerr << "usage: " << argv[0] << " OUTPUT.ps\n";
  return nullptr;
}

}  // namespace grv::test
