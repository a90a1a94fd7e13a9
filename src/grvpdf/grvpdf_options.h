// The command line of grvpdf.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <chrono>

#include "grvpdf/ghostscript.h"
#include "grvpdf/pdf_job.h"
#include "grvpdf/text_stream.h"

namespace grv {

struct GrvpdfOptions {
  std::string printerFile;
  std::string pdfFile;                 // the printer file's name with .pdf when not given
  Paper paper = kLetter;
  std::optional<std::string> settingsFile;  // prtopt.grv of the current folder when not given
  int formLines = kDefaultFormLines;
  std::optional<std::chrono::seconds> timeLimit;  // by the printer file's size when not given
  unsigned memoryMegabytes = kDefaultMemoryMegabytes;
  // The pages counted on stderr (set when it is a terminal), once a
  // conversion has taken progressDelay.
  bool showProgress = false;
  std::chrono::milliseconds progressDelay{1000};
  bool help = false;
  bool version = false;
};

inline constexpr const char* kGrvpdfUsage =
    "usage: grvpdf [--paper letter|a4] [--settings PRTOPT.GRV] [--lines N] [--time-limit SECONDS]\n"
    "              [--memory MB] PRINTERFILE [OUT.pdf]\n"
    "Turns the printer file grv wrote (GRV_PRINTER, default lpt1.prn) into a PDF, one page for\n"
    "each page the printer would have put out.\n"
    "  --paper letter|a4     the PDF's paper (default letter); the printing is scaled down\n"
    "                        where it would not fit\n"
    "  --settings FILE       read the printer commands (Initialize, Begin Bold, End Bold,\n"
    "                        the mode commands) from FILE instead of prtopt.grv in the\n"
    "                        current folder\n"
    "  --lines N             lines on a text printer's page (default 66, 11 inches at 6 lines\n"
    "                        per inch)\n"
    "  --time-limit SECONDS  stop Ghostscript when the conversion has not finished after\n"
    "                        SECONDS (default 600 and 30 for every megabyte of PRINTERFILE)\n"
    "  --memory MB           the memory Ghostscript may take (default 4096)\n"
    "OUT.pdf defaults to PRINTERFILE with the extension .pdf.\n";

// The options, or the reason they cannot be used.
struct ParsedOptions {
  std::optional<GrvpdfOptions> options;
  std::string error;
};
ParsedOptions parseGrvpdfOptions(const std::vector<std::string>& args);

}  // namespace grv
