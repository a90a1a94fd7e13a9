// One text printer print made into a PDF, straight from its bytes: read
// twice in pieces, once for the pages' extent (the one scale that fits them
// all on the paper) and their number, once to write them; no more than one
// page is ever held.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>

#include "grvpdf/page_progress.h"
#include "grvpdf/pdf_job.h"
#include "grvpdf/text_stream.h"

namespace grv {

struct TextPrintOptions {
  Paper paper = kLetter;
  int formLines = kDefaultFormLines;
  std::string title;  // the PDF's title, which viewers show
};

// pages 0 with no failure: the print holds nothing to print, and no PDF is
// written. With a failure the PDF is not written either, and an older one
// of its name stays as it was.
struct TextPrintPdf {
  int pages = 0;
  std::string failure;
};

// The print is the length bytes from the stream's current place (all to
// its end with kToTheEnd); the stream must be able to go back there (a file
// or a string stream), as the print is read twice.
inline constexpr std::uintmax_t kToTheEnd = std::numeric_limits<std::uintmax_t>::max();
TextPrintPdf textPrintToPdf(std::istream& print, std::uintmax_t length, const PrinterCommands& commands,
                            const TextPrintOptions& options, const std::filesystem::path& pdf,
                            const PageProgressFn& progress = {});
TextPrintPdf textPrintToPdf(std::string_view print, const PrinterCommands& commands, const TextPrintOptions& options,
                            const std::filesystem::path& pdf, const PageProgressFn& progress = {});

}  // namespace grv
