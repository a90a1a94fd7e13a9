// One text printer's print read by grvpdf itself (print_pages.h): its first
// reading also finds the pages' extent, the one scale that fits them all on
// the paper.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "grvpdf/base/paper.h"
#include "grvpdf/text/print_pages.h"
#include "grvpdf/text/text_stream.h"

namespace grv {

struct TextPrintOptions {
  Paper paper = kLetter;
  int formLines = kDefaultFormLines;  // 0: a page ends only at a form feed
  std::string title;  // the PDF's title, which viewers show
  // Every page as large as what it holds, paper unused.
  bool fitPages = false;
  double largestSide = kLargestPdfSide;  // of a PDF page in its units
  int narrowPageLines = 0;  // see TextForm
  // The most a page's content may take in memory (0: no bound).
  std::size_t pageBytes = 0;
  TextForm form() const { return {formLines, narrowPageLines}; }
};

// Called with the pages written so far and the total.
using PageProgressFn = std::function<void(int done, int total)>;

class TextPrintReader final : public PrintPages {
 public:
  TextPrintReader(std::istream& print, std::uintmax_t length, const PrinterCommands& commands,
                  const TextPrintOptions& options);
  PrintRead measure() override;
  // The scale the first reading found (1 for fitted pages).
  double scale() const { return scale_; }
  PrintRead readPages(const std::function<bool(PageContent&)>& take) override;

 private:
  std::istream& print_;
  std::streampos start_;
  std::uintmax_t length_;
  PrinterCommands commands_;
  TextPrintOptions options_;
  double scale_ = 1;
  int pages_ = 0;
};

// The result of making a print into a PDF: pages 0 with no failure: the
// print holds nothing to print, and nothing is written.
struct TextPrintPdf {
  int pages = 0;
  std::string failure;
  int stopSignal = 0;
};

// One print made into a PDF on its own, into the open file output (which
// stays the caller's), or written whole as pdf: made under a hidden name
// beside it (a StagedFile) and renamed over it when complete; with a
// failure or nothing to print an older PDF of that name stays as it was.
TextPrintPdf textPrintToPdf(std::istream& print, std::uintmax_t length, const PrinterCommands& commands,
                            const TextPrintOptions& options, int output, const PageProgressFn& progress = {});
TextPrintPdf textPrintToPdf(std::string_view print, const PrinterCommands& commands,
                            const TextPrintOptions& options, int output, const PageProgressFn& progress = {});
TextPrintPdf textPrintToPdf(std::istream& print, std::uintmax_t length, const PrinterCommands& commands,
                            const TextPrintOptions& options, const std::filesystem::path& pdf,
                            const PageProgressFn& progress = {});
TextPrintPdf textPrintToPdf(std::string_view print, const PrinterCommands& commands,
                            const TextPrintOptions& options, const std::filesystem::path& pdf,
                            const PageProgressFn& progress = {});

}  // namespace grv
