/*
 * Turns a text printer's print into a PDF by reading it twice. The first reading counts the pages
 * and finds the one scale they share; the second lays them out at that scale and hands each to a
 * writer as it is completed. TextPrintReader keeps the scale and the count between the readings,
 * so measure has to run before readPages. The textPrintToPdf overloads lead to the one that takes
 * a stream and an open file, and those given a path add the staging and the final rename.
 */
#include "grvpdf/text/text_print_pdf.h"

#include <algorithm>
#include <istream>
#include <vector>

#include "grvpdf/base/stop_signals.h"
#include "grvpdf/text/page_pdf_writer.h"
#include "host/whole_file.h"

namespace grv {

namespace fs = std::filesystem;

// The stream's position at construction is kept as the start of both readings, and the stream is
// held by reference, so it must outlive the reader.
TextPrintReader::TextPrintReader(std::istream& print, std::uintmax_t length, const PrinterCommands& commands,
                                 const TextPrintOptions& options)
    : print_(print), start_(print.tellg()), length_(length), commands_(commands), options_(options) {}

PrintRead TextPrintReader::measure() {
  // Every page at the one scale, as a printer prints every page at the same
  // pitch, so that the strips of a wall chart, its last one narrower than
  // the others, still tape together.
  PrintRead read;
  scale_ = 1;
  bool stopped = false;
  // Laid out at scale 1, so the extents are those of the unscaled text.
  TextContentLayout layout(
      commands_, options_.form(), {options_.paper, 1, options_.fitPages}, [&](PageContent& page) {
        ++read.pages;
        // The left margin is taken off the width because the layout adds it unscaled. The smallest
        // scale wins: pages that need 1, 0.8 and 0.9 leave 0.8 for all.
        if (!options_.fitPages)
          scale_ =
              std::min(scale_, fitScale(page.inkedWidth() - kPrintLeft, page.inkedHeight(), options_.paper));
        if (read.stopSignal == 0 && (read.stopSignal = stopSignalWaiting()) != 0) stopped = true;
      });
  feedPrint(print_, start_, length_, layout, options_.pageBytes, read, stopped);
  pages_ = read.pages;
  return read;
}

PrintRead TextPrintReader::readPages(const std::function<bool(PageContent&)>& take) {
  PrintRead read;
  bool stopped = false;
  TextContentLayout layout(commands_, options_.form(), {options_.paper, scale_, options_.fitPages},
                           [&](PageContent& page) {
                             // A stopped run takes no further page.
                             if (stopped) return;
                             // The signal is looked at before take, so a page that comes after it
                             // is not handed on, and a page that take refuses is not counted.
                             if ((read.stopSignal = stopSignalWaiting()) != 0 || !take(page)) {
                               stopped = true;
                               return;
                             }
                             ++read.pages;
                           });
  if (!feedPrint(print_, start_, length_, layout, options_.pageBytes, read, stopped) || stopped) return read;
  // A mismatch with the measured count means the scale may not suit these pages. A stopped run has
  // returned above, as its count is naturally short.
  if (read.pages != pages_) read.failure = "the print changed while it was read";
  return read;
}

TextPrintPdf textPrintToPdf(std::istream& print, std::uintmax_t length, const PrinterCommands& commands,
                            const TextPrintOptions& options, int output, const PageProgressFn& progress) {
  TextPrintReader reader(print, length, commands, options);
  PrintRead measured = reader.measure();
  if (measured.stopSignal != 0) return {0, "stopped", measured.stopSignal};
  if (!measured.ok()) return {0, measured.tooLarge ? "a page is too large" : measured.failure, 0};
  // Returns before the writer is opened, so output stays untouched.
  if (measured.pages == 0) return {};
  PageFonts fonts;
  std::string error = loadPageFonts(fonts);
  if (!error.empty()) return {0, error, 0};
  auto writer = PagePdfWriter::open(output, fonts, options.title, error, options.largestSide);
  if (!writer) return {0, error, 0};
  PrintRead read = reader.readPages([&](PageContent& page) {
    writer->addPage(page);
    if (progress) progress(writer->pages(), measured.pages);
    return true;
  });
  if (read.stopSignal != 0) return {0, "stopped", read.stopSignal};
  if (!read.ok()) return {0, read.tooLarge ? "a page is too large" : read.failure, 0};
  error = writer->finish();
  if (!error.empty()) return {0, error, 0};
  return {read.pages, {}, 0};
}

TextPrintPdf textPrintToPdf(std::string_view print, const PrinterCommands& commands,
                            const TextPrintOptions& options, int output, const PageProgressFn& progress) {
  auto in = viewStream(print);
  return textPrintToPdf(*in, kToTheEnd, commands, options, output, progress);
}

TextPrintPdf textPrintToPdf(std::istream& print, std::uintmax_t length, const PrinterCommands& commands,
                            const TextPrintOptions& options, const fs::path& pdf,
                            const PageProgressFn& progress) {
  std::error_code ec;
  // Made absolute so that a bare name such as out.pdf has a parent folder to check.
  fs::path target = fs::absolute(pdf, ec);
  if (ec || !fs::is_directory(target.parent_path(), ec))
    return {0, "the folder of " + pdf.string() + " does not exist", 0};
  StagedFile fresh(target);
  if (!fresh.ok()) return {0, fresh.error(), 0};
  TextPrintPdf made = textPrintToPdf(print, length, commands, options, fresh.fd(), progress);
  // Zero pages stands for a failure as well as for an empty print; both leave without the commit.
  if (made.pages == 0) return made;
  if (!fresh.commit()) return {0, fresh.error(), 0};
  return made;
}

TextPrintPdf textPrintToPdf(std::string_view print, const PrinterCommands& commands,
                            const TextPrintOptions& options, const fs::path& pdf,
                            const PageProgressFn& progress) {
  auto in = viewStream(print);
  return textPrintToPdf(*in, kToTheEnd, commands, options, pdf, progress);
}

}  // namespace grv
