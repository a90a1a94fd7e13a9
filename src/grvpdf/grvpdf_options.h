// The command line of grvpdf.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <chrono>

#include "grvpdf/base/paper.h"
#include "grvpdf/postscript/ghostscript.h"
#include "grvpdf/text/text_stream.h"

namespace grv {

struct GrvpdfOptions {
  std::string printerFile;
  std::string pdfFile;  // the printer file's name with .pdf when not given
  Paper paper = kLetter;
  bool fitPages = false;  // --paper fit: every page as large as what it holds
  std::optional<Paper> tileSheets;  // --tile: pages cut into sheets of this paper
  // The largest side of a fitted page in the PDF's units (200 inches); the
  // tiles of a print only Ghostscript reads are cut from a PDF without that
  // limit, which only they read.
  double largestPageSide = kLargestPdfSide;
  std::optional<std::string> settingsFile;  // prtopt.grv of the current folder when not given
  int formLines = kDefaultFormLines;
  bool linesGiven = false;  // --lines
  // The form of a text printer's pages: with --paper fit (and --tile) and
  // no --lines a page ends at a form feed, so that a poster print is one
  // page however long, but one no wider than a letter page's printing (a
  // wall chart's strip) is cut at the form's lines, as the printer cut it;
  // otherwise every page ends at the form's lines.
  TextForm textForm() const {
    return fitPages && !linesGiven ? TextForm{0, formLines} : TextForm{formLines, 0};
  }
  // --ghostscript: every PostScript print made by Ghostscript, even grv's own.
  bool ghostscriptOnly = false;
  std::optional<std::chrono::seconds> timeLimit;  // by the printer file's size when not given
  unsigned memoryMegabytes = kDefaultMemoryMegabytes;
  // The pages counted on stderr (set when it is a terminal), once a
  // conversion has taken progressDelay.
  bool showProgress = false;
  std::chrono::milliseconds progressDelay{1000};
  // --blank-ok: a printer file that holds nothing to print is no failure:
  // no PDF, no message, exit status kNothingToPrint.
  bool blankOk = false;
  // No printer file was named: the one grv prints to was taken.
  bool printerFileDefaulted = false;
  bool help = false;
  bool version = false;
};

// The exit status of --blank-ok for a printer file with nothing to print.
inline constexpr int kNothingToPrint = 3;

inline constexpr const char* kGrvpdfUsage =
    "usage: grvpdf [--paper letter|a4|fit] [--tile letter|a4] [--settings PRTOPT.GRV] [--lines N]\n"
    "              [--time-limit SECONDS] [--memory MB] [--ghostscript] [--blank-ok] [PRINTERFILE [OUT.pdf]]\n"
    "Turns the printer file grv wrote (GRV_PRINTER, default lpt1.prn) into a PDF, one page for\n"
    "each page the printer would have put out. Without PRINTERFILE it reads the file grv prints\n"
    "to, GRV_PRINTER or lpt1.prn of the current folder, and says so.\n"
    "  --paper letter|a4|fit the PDF's paper (default letter); the printing is scaled down\n"
    "                        where it would not fit; fit: every page as large as what it\n"
    "                        holds (a poster print becomes one page)\n"
    "  --tile letter|a4      pages larger than the paper cut into sheets to tape together,\n"
    "                        after an overview sheet; blank sheets are left out (the pages\n"
    "                        are made as with --paper fit unless --paper is given)\n"
    "  --settings FILE       read the printer commands (Initialize, Begin Bold, End Bold,\n"
    "                        the mode commands) from FILE instead of prtopt.grv in the\n"
    "                        current folder\n"
    "  --lines N             lines on a text printer's page (default 66, 11 inches at 6 lines\n"
    "                        per inch)\n"
    "  --time-limit SECONDS  stop Ghostscript when the conversion has not finished after\n"
    "                        SECONDS (default 600 and 30 for every megabyte of PRINTERFILE)\n"
    "  --memory MB           the memory grvpdf, and Ghostscript where it runs, may take\n"
    "                        (default 4096; from 64 to 1048576)\n"
    "  --ghostscript         every PostScript print made by Ghostscript, also those grv\n"
    "                        wrote, which grvpdf otherwise reads itself\n"
    "  --blank-ok            a printer file with nothing to print is no failure: no PDF is\n"
    "                        written, nothing is said, and the exit status is 3\n"
    "  --help                this text\n"
    "  --version             the version\n"
    "OUT.pdf defaults to PRINTERFILE with the extension .pdf.\n"
    "exit status: 0 when the PDF is written, 1 when it cannot be, 2 for options it cannot use,\n"
    "3 for nothing to print with --blank-ok, 128 + n when stopped by signal n. See man grvpdf.\n";

// The options, or the reason they cannot be used.
struct ParsedOptions {
  std::optional<GrvpdfOptions> options;
  std::string error;
};
// Without a printer file named, printerDestination is read (what grv prints
// to: GRV_PRINTER, or lpt1.prn).
ParsedOptions parseGrvpdfOptions(const std::vector<std::string>& args,
                                 const std::string& printerDestination = "lpt1.prn");

}  // namespace grv
