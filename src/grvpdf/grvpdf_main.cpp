// grvpdf PRINTERFILE [OUT.pdf]: the printer file grv wrote, as a PDF.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "grvpdf/base/memory_limit.h"
#include "grvpdf/base/stop_signals.h"
#include "grvpdf/grvpdf_options.h"
#include "grvpdf/grvpdf_run.h"
#include "host/printer_port.h"
#include "host/write_failures.h"

namespace {

std::filesystem::path programDir(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) self = std::filesystem::absolute(argv0, ec);
  return self.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
  grv::failWritesPastTheFileSizeLimit();
  std::vector<std::string> args(argv + 1, argv + argc);
  grv::ParsedOptions parsed = grv::parseGrvpdfOptions(args, grv::printerDestinationFromEnvironment());
  if (!parsed.options) {
    std::cerr << "grvpdf: " << parsed.error << "\n" << grv::kGrvpdfUsage;
    return 2;
  }
  if (parsed.options->help) {
    std::cout << grv::kGrvpdfUsage;
    return 0;
  }
  if (parsed.options->version) {
    std::cout << "grvpdf " GRV_VERSION "\n";
    return 0;
  }
  // The program's own memory held to the bound it is given, as
  // Ghostscript's is.
  grv::boundProcessMemory(parsed.options->memoryMegabytes);
  // Needed for PostScript prints only Ghostscript reads.
  auto font = grv::findDosFont(programDir(argv[0]));
  parsed.options->showProgress = ::isatty(2) == 1;
  int status = 0;
  {
    // A stop signal waits until Ghostscript is stopped and the unfinished
    // files are gone; as the hold ends, it ends the program.
    grv::StopSignalsHeld held;
    status = grv::runGrvpdf(*parsed.options, font, std::cout, std::cerr);
    std::cout.flush();
  }
  return status;
}
