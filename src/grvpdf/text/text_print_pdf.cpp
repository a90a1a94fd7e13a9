#include "grvpdf/text/text_print_pdf.h"

#include <algorithm>
#include <istream>
#include <vector>

#include "grvpdf/base/stop_signals.h"
#include "grvpdf/text/text_pdf_writer.h"
#include "host/whole_file.h"

namespace grv {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPiece = 1 << 20;

// Feeds the whole print to a layout, a piece at a time, until stop is set.
// False when it could not be read to its end.
bool feedPrint(std::istream& print, std::streampos start, std::uintmax_t length, TextStreamLayout& layout,
               const int& stop) {
  print.clear();
  print.seekg(start);
  std::vector<char> piece(kPiece);
  while (print && length > 0 && stop == 0) {
    print.read(piece.data(), static_cast<std::streamsize>(std::min<std::uintmax_t>(piece.size(), length)));
    auto got = static_cast<std::size_t>(print.gcount());
    layout.feed(std::string_view(piece.data(), got));
    length -= got;
  }
  if (print.bad()) return false;
  if (stop == 0) layout.finish();
  return true;
}

// A stream over the bytes where they lie, without a copy.
struct ViewBuffer : std::streambuf {
  explicit ViewBuffer(std::string_view bytes) {
    char* begin = const_cast<char*>(bytes.data());
    setg(begin, begin, begin + bytes.size());
  }
  pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
    char* base = dir == std::ios_base::beg ? eback() : dir == std::ios_base::cur ? gptr() : egptr();
    if (base + off < eback() || base + off > egptr()) return pos_type(off_type(-1));
    setg(eback(), base + off, egptr());
    return pos_type(gptr() - eback());
  }
  pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
    return seekoff(off_type(pos), std::ios_base::beg, which);
  }
};

}  // namespace

TextPrintPdf textPrintToPdf(std::istream& print, std::uintmax_t length, const PrinterCommands& commands,
                            const TextPrintOptions& options, int output, const PageProgressFn& progress) {
  std::streampos start = print.tellg();
  if (start == std::streampos(-1)) return {0, "cannot read the print", 0};
  // First the extent: every page at the one scale, as a printer prints every
  // page at the same pitch, so that the strips of a wall chart, its last one
  // narrower than the others, still tape together.
  int pages = 0, stop = 0;
  double scale = 1;
  {
    TextStreamLayout measure(commands, options.formLines, [&](TextPage&& page) {
      ++pages;
      if (!options.fitPages)
        scale = std::min(scale, fitScale(page.width(), page.linesUsed() * kLinePitch, options.paper));
      if (stop == 0) stop = stopSignalWaiting();
    });
    if (!feedPrint(print, start, length, measure, stop)) return {0, "cannot read the print", 0};
  }
  if (stop != 0) return {0, "stopped", stop};
  if (pages == 0) return {};

  std::string error;
  auto writer = TextPdfWriter::open(
      output, {options.paper, scale, options.title, options.fitPages, options.largestSide}, error);
  if (!writer) return {0, error, 0};
  int done = 0;
  TextStreamLayout write(commands, options.formLines, [&](TextPage&& page) {
    // A stopped run writes no further page.
    if (stop != 0 || (stop = stopSignalWaiting()) != 0) return;
    writer->addPage(page);
    ++done;
    if (progress) progress(done, pages);
  });
  if (!feedPrint(print, start, length, write, stop)) return {0, "cannot read the print", 0};
  if (stop != 0) return {0, "stopped", stop};
  if (done != pages) return {0, "the print changed while it was read", 0};
  error = writer->finish();
  if (!error.empty()) return {0, error, 0};
  return {pages, {}, 0};
}

TextPrintPdf textPrintToPdf(std::string_view print, const PrinterCommands& commands,
                            const TextPrintOptions& options, int output, const PageProgressFn& progress) {
  ViewBuffer buffer(print);
  std::istream in(&buffer);
  return textPrintToPdf(in, kToTheEnd, commands, options, output, progress);
}

TextPrintPdf textPrintToPdf(std::istream& print, std::uintmax_t length, const PrinterCommands& commands,
                            const TextPrintOptions& options, const fs::path& pdf,
                            const PageProgressFn& progress) {
  std::error_code ec;
  fs::path target = fs::absolute(pdf, ec);
  if (ec || !fs::is_directory(target.parent_path(), ec))
    return {0, "the folder of " + pdf.string() + " does not exist", 0};
  StagedFile fresh(target);
  if (!fresh.ok()) return {0, fresh.error(), 0};
  TextPrintPdf made = textPrintToPdf(print, length, commands, options, fresh.fd(), progress);
  if (made.pages == 0) return made;
  if (!fresh.commit()) return {0, fresh.error(), 0};
  return made;
}

TextPrintPdf textPrintToPdf(std::string_view print, const PrinterCommands& commands,
                            const TextPrintOptions& options, const fs::path& pdf,
                            const PageProgressFn& progress) {
  ViewBuffer buffer(print);
  std::istream in(&buffer);
  return textPrintToPdf(in, kToTheEnd, commands, options, pdf, progress);
}

}  // namespace grv
