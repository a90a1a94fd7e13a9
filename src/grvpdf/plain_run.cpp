#include "grvpdf/plain_run.h"

#include <ostream>

#include "grvpdf/base/memory_limit.h"
#include "grvpdf/base/progress_line.h"
#include "grvpdf/file_prints.h"
#include "grvpdf/text/page_pdf_writer.h"
#include "grvpdf/tiles/pdf_page_count.h"
#include "host/whole_file.h"

namespace grv {
namespace {

namespace fs = std::filesystem;

// The PDF being made: its pages so far, and those of larger units (for
// the joining).
struct Made {
  int pages = 0;
  std::vector<PageUnit> units;
};

// The pages of prints grvpdf reads itself, from first to end, written by
// one PDF writer into output.
Step writeDirect(FileRun& run, std::size_t first, std::size_t end, int output, Made& made) {
  std::string error;
  auto writer = PagePdfWriter::open(output, run.fonts(), run.title(), error, run.options().largestPageSide);
  if (!writer) return run.fail(run.options().printerFile + ": " + error);
  for (std::size_t i = first; i < end; ++i) {
    FilePrint& print = run.prints()[i];
    std::optional<ProgressLine> progress;
    if (run.options().showProgress)
      progress.emplace(run.err(), run.label(i), print.pageCount, run.options().progressDelay);
    int done = 0;
    PrintRead read = print.pages->readPages([&](PageContent& page) {
      writer->addPage(page);
      if (writer->lastUnit() > 1) made.units.push_back({made.pages + writer->pages(), writer->lastUnit()});
      if (progress) progress->pagesDone(++done, print.pageCount);
      return !writer->outOfMemory();
    });
    if (writer->outOfMemory())
      return run.fail(run.options().printerFile + ": " + memoryMessage(run.options().memoryMegabytes));
    if (!read.ok()) return run.readFailed(i, read);
  }
  error = writer->finish();
  if (writer->outOfMemory())
    return run.fail(run.options().printerFile + ": " + memoryMessage(run.options().memoryMegabytes));
  if (!error.empty()) return run.fail(run.options().printerFile + ": " + error);
  made.pages += writer->pages();
  return {};
}

// A print only Ghostscript reads, its PDF written into output.
Step writeWithGhostscript(FileRun& run, std::size_t index, int output, Made& made) {
  FilePrint& print = run.prints()[index];
  std::optional<ProgressLine> progress;
  if (run.options().showProgress)
    progress.emplace(run.err(), run.label(index), print.pageCount, run.options().progressDelay);
  run.gs().progress = progress ? &*progress : nullptr;
  PdfResult pdf = run.ghostscriptPdf(index, output, run.options().fitPages, run.options().largestPageSide);
  run.gs().progress = nullptr;
  if (pdf.stopSignal != 0) return run.stopped(pdf.stopSignal);
  if (!pdf.ok) return run.failPrint(index, pdf.message);
  for (PageUnit unit : pdf.units) made.units.push_back({made.pages + unit.page, unit.unit});
  // The PDF's own count: PostScript may put out a page its showpage lines
  // do not tell (a quit before showpage, a showpage of its own).
  made.pages += pdfPageCount(descriptorPath(output)).value_or(pdf.pages);
  return {};
}

// A file with prints only Ghostscript reads: each run of prints grvpdf
// reads itself made into one PDF, each of the others into its own, and
// the PDFs joined by Ghostscript.
Step writeJoined(FileRun& run, int output, Made& made) {
  std::vector<fs::path> pdfs;
  Made parts;
  auto writePiece = [&](std::size_t begin, std::size_t end, int fd, bool&) {
    return run.prints()[begin].direct() ? writeDirect(run, begin, end, fd, parts)
                                        : writeWithGhostscript(run, begin, fd, parts);
  };
  if (Step step = run.writePieces("print", writePiece, pdfs); !step.ok) return step;
  std::optional<ProgressLine> progress;
  if (run.options().showProgress)
    progress.emplace(run.err(), "joining the prints: ", parts.pages, run.options().progressDelay);
  run.gs().progress = progress ? &*progress : nullptr;
  PdfResult joined = run.join(pdfs, parts.units, output);
  run.gs().progress = nullptr;
  if (joined.stopSignal != 0) return run.stopped(joined.stopSignal);
  if (!joined.ok) return run.fail(run.options().printerFile + ": " + joined.message);
  joined.pages = pdfPageCount(descriptorPath(output)).value_or(joined.pages);
  if (joined.pages != parts.pages)
    return run.fail(run.options().printerFile + ": joining the prints gave " + std::to_string(joined.pages) +
                    " pages, not " + std::to_string(parts.pages));
  made = parts;
  return {};
}

}  // namespace

int runPlainGrvpdf(const GrvpdfOptions& options, const std::optional<fs::path>& dosFontFile,
                   std::ostream& out, std::ostream& err, const std::string& ghostscript) {
  FileRun run(options, dosFontFile, err, ghostscript);
  std::optional<StagedFile> staged;
  Step step = run.start(staged);
  if (!step.ok) return step.status;
  StagedFile& fresh = *staged;
  Made made;
  if (run.allDirect()) {
    step = writeDirect(run, 0, run.prints().size(), fresh.fd(), made);
  } else if (run.prints().size() == 1) {
    step = writeWithGhostscript(run, 0, fresh.fd(), made);
  } else {
    step = writeJoined(run, fresh.fd(), made);
  }
  if (!step.ok) return step.status;
  if (step = run.finish(fresh); !step.ok) return step.status;
  out << "grvpdf: " << options.pdfFile << ": " << made.pages << (made.pages == 1 ? " page" : " pages")
      << "\n";
  return 0;
}

}  // namespace grv
