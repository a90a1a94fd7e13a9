// One text printer print made into a PDF, straight from its bytes: read
// twice in pieces, once for the pages' extent (the one scale that fits them
// all on the paper) and their number, once to write them; no more than one
// page is ever held.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>

#include "grvpdf/base/paper.h"
#include "grvpdf/text/text_stream.h"

namespace grv {

struct TextPrintOptions {
  Paper paper = kLetter;
  int formLines = kDefaultFormLines;
  std::string title;  // the PDF's title, which viewers show
  // Every page as large as what it holds (see fittedTextPage), paper unused.
  bool fitPages = false;
  double largestSide = 14400;
};

// Called with the pages written so far and the total.
using PageProgressFn = std::function<void(int done, int total)>;

// pages 0 with no failure: the print holds nothing to print, and nothing is
// written. A stop signal (see stop_signals.h) that comes while the print is
// read or written ends it early: stopSignal is that signal.
struct TextPrintPdf {
  int pages = 0;
  std::string failure;
  int stopSignal = 0;
};

// The print is the length bytes from the stream's current place (all to
// its end with kToTheEnd); the stream must be able to go back there (a file
// or a string stream), as the print is read twice. The PDF goes into the
// open file output, which stays the caller's.
inline constexpr std::uintmax_t kToTheEnd = std::numeric_limits<std::uintmax_t>::max();
TextPrintPdf textPrintToPdf(std::istream& print, std::uintmax_t length, const PrinterCommands& commands,
                            const TextPrintOptions& options, int output, const PageProgressFn& progress = {});
TextPrintPdf textPrintToPdf(std::string_view print, const PrinterCommands& commands,
                            const TextPrintOptions& options, int output, const PageProgressFn& progress = {});

// The same, the PDF written whole as pdf: made under a hidden name beside it
// (a StagedFile) and renamed over it when complete; with a failure or
// nothing to print an older PDF of that name stays as it was.
TextPrintPdf textPrintToPdf(std::istream& print, std::uintmax_t length, const PrinterCommands& commands,
                            const TextPrintOptions& options, const std::filesystem::path& pdf,
                            const PageProgressFn& progress = {});
TextPrintPdf textPrintToPdf(std::string_view print, const PrinterCommands& commands,
                            const TextPrintOptions& options, const std::filesystem::path& pdf,
                            const PageProgressFn& progress = {});

}  // namespace grv
