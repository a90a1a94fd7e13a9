/*
 * Cuts the pages of a print file into paper sheets and leaves them as one PDF, with a summary line
 * for the user. runTiledGrvpdf opens the run and its staged output, then picks one of three ways:
 * straight from page content, through Ghostscript's PDF, or piece by piece with a join at the end.
 * One Tiling passes through them all and gathers the counts, from which the end of the run tells a
 * blank file from a printed one. Each step hands back a Step, and the first that is not ok ends
 * the run with its status.
 */
#include "grvpdf/tiled_run.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <ostream>
#include <sstream>

#include "grvpdf/base/memory_limit.h"
#include "grvpdf/base/worker_process.h"
#include "grvpdf/file_prints.h"
#include "grvpdf/tiles/content_tiles.h"
#include "grvpdf/tiles/pdf_tiles.h"
#include "grvpdf/tiles/sheet_pdf.h"
#include "host/whole_file.h"

namespace grv {
namespace {

namespace fs = std::filesystem;

// Just a count of 1 takes the singular, so 0 gives "0 pages".
std::string counted(int count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Where the sheets go and how they are counted.
struct Tiling {
  FileRun& run;
  // Empty when no progress is asked for; the tilers then pass a null pointer on.
  std::optional<ProgressLine> progress;
  int pageCount = 0;  // of the file
  // Moves on after each print, so page numbers run through the file: after a print of 3 pages the
  // next one starts at 4.
  int pagesBefore = 0;  // of the prints before the one being tiled
  TiledPdf counts;
};

// The stop signal and the memory bound are asked about before the text, because tileDirect passes
// an empty error for those two.
Step tilingFailed(Tiling& tiling, const TiledPdf& counts, const std::string& error) {
  FileRun& run = tiling.run;
  if (counts.stopSignal != 0) return run.stopped(counts.stopSignal);
  if (counts.outOfMemory)
    return run.fail(run.options().printerFile + ": " + memoryMessage(run.options().memoryMegabytes));
  return run.fail(run.options().printerFile + ": " + error);
}

// The sheets of prints grvpdf reads itself, from first to end, straight
// from their pages' content, written into output; a blank result is left
// to the caller (counts).
Step tileDirect(Tiling& tiling, std::size_t first, std::size_t end, int output, bool blankIsWrong) {
  FileRun& run = tiling.run;
  SheetPdf sheets(output, *run.options().tileSheets, run.title());
  ProgressLine* progress = tiling.progress ? &*tiling.progress : nullptr;
  for (std::size_t i = first; i < end; ++i) {
    FilePrint& print = run.prints()[i];
    int number = tiling.pagesBefore;
    PrintRead read = print.pages->readPages([&](PageContent& page) {
      ContentSheetPage sheetPage(page, run.drawer());
      sheetPage.number = ++number;
      return sheets.addPage(sheetPage, tiling.pageCount, progress);
    });
    tiling.pagesBefore = number;
    // Looked at before the read's own result, so that a stop or a lack of memory while cutting is
    // reported as that and not as a print that could not be read.
    if (sheets.counts().stopSignal != 0 || sheets.counts().outOfMemory)
      return tilingFailed(tiling, sheets.counts(), "");
    if (!read.ok()) return run.readFailed(i, read);
  }
  std::string error = sheets.finish(run.options().pdfFile);
  tiling.counts += sheets.counts();
  // With blankIsWrong false, an error that comes without any sheet or stop signal is passed over:
  // in a joined file one blank piece must not end the run. The counts are added first, so the
  // caller can see that no sheet came.
  if (!error.empty() && (blankIsWrong || sheets.counts().sheets > 0 || sheets.counts().stopSignal != 0))
    return tilingFailed(tiling, sheets.counts(), error);
  return {};
}

// The counts of a tiling that ran in a process of its own, as it reported them.
std::string countsText(const TiledPdf& t) {
  // For 3 pages, 12 sheets, 1 overview, 4 pieces left out and no blank page the first line is "3
  // 12 1 4 0". The error goes last, as it may hold spaces and line breaks.
  std::ostringstream out;
  out << t.pages << ' ' << t.sheets << ' ' << t.overviews << ' ' << t.leftOut << ' ' << t.blankPages << '\n'
      << t.error;
  return out.str();
}

TiledPdf countsOf(const std::string& text) {
  TiledPdf t;
  std::istringstream in(text);
  in >> t.pages >> t.sheets >> t.overviews >> t.leftOut >> t.blankPages;
  // Takes the line break after the numbers; the rest, up to a zero byte or the end, is the error
  // with its own line breaks kept.
  in.get();
  std::getline(in, t.error, '\0');
  // An empty error also leaves the stream failed, since getline then takes no character. The page
  // count tells that ordinary case from a report that never came.
  if (!in && t.pages == 0) t.error = "the tiling gave no account of itself";
  return t;
}

// A print only Ghostscript reads: its PDF made by Ghostscript, its pages at
// their own size, then cut into sheets by poppler in a process of its own,
// which is bounded in memory and time and stopped by a stop signal.
Step tileWithGhostscript(Tiling& tiling, std::size_t index, int output) {
  FileRun& run = tiling.run;
  // The index counts from 0 and the file names from 1: print 0 becomes pages-1.pdf.
  fs::path pdf = run.work().path() / ("pages-" + std::to_string(index + 1) + ".pdf");
  int fd = run.work().createFile(pdf.filename());
  if (fd < 0) return run.fail(std::string("cannot write in the temporary folder: ") + std::strerror(errno));
  PdfResult made = run.ghostscriptPdf(index, fd, run.options().fitPages, 1e9);
  ::close(fd);
  if (made.stopSignal != 0) return run.stopped(made.stopSignal);
  if (!made.ok) return run.failPrint(index, made.message);
  // Set once, by the first print that finds no deadline; later prints share it and do not get a
  // fresh time limit.
  if (!run.gs().deadline) run.gs().deadline = std::chrono::steady_clock::now() + run.gs().timeLimit;
  const Paper& paper = *run.options().tileSheets;
  ProgressLine* progress = tiling.progress ? &*tiling.progress : nullptr;
  // What the worker counts stays in its own process, so it comes back as text through the report
  // descriptor and is read by countsOf.
  WorkerEnd end = runWorker(
      [&](int report) {
        TiledPdf tiled = tilePdf(pdf, output, paper, progress, run.options().pdfFile);
        std::string text = countsText(tiled);
        [[maybe_unused]] ssize_t written = ::write(report, text.data(), text.size());
        // No sheet counts as success here, as in tileDirect with blankIsWrong false; the caller
        // goes by the sheet count.
        return tiled.error.empty() || tiled.sheets == 0 ? 0 : 1;
      },
      run.options().memoryMegabytes, *run.gs().deadline);
  // The report is used after the stop, the time limit and a death by signal are ruled out, each
  // with its own message.
  if (end.stopSignal != 0) return run.stopped(end.stopSignal);
  if (end.timedOut)
    return run.failPrint(index, "the sheets of Ghostscript's pages were not cut after " +
                                    std::to_string(run.gs().timeLimit.count()) +
                                    " s and the cutting was stopped (--time-limit sets another limit)");
  if (!end.finished)
    return run.failPrint(index, "cutting Ghostscript's pages into sheets ended by signal " +
                                    std::to_string(end.killedBy) + " (it may take " +
                                    std::to_string(run.options().memoryMegabytes) +
                                    " MB; --memory sets another bound)");
  TiledPdf counts = countsOf(end.report);
  tiling.counts += counts;
  tiling.pagesBefore += counts.pages;
  if (end.status != 0) return run.failPrint(index, counts.error);
  return {};
}

// A file with prints only Ghostscript reads: each run of prints grvpdf reads
// itself tiled into one PDF, each of the others into its own, and the PDFs
// joined by Ghostscript.
Step tileJoined(Tiling& tiling, int output) {
  FileRun& run = tiling.run;
  std::vector<fs::path> pdfs;
  // A piece whose pages are all blank gives no sheet and is not joined.
  auto tilePiece = [&](std::size_t begin, std::size_t end, int fd, bool& keep) {
    int sheetsBefore = tiling.counts.sheets;
    // tileDirect takes the whole range, tileWithGhostscript just its first print, so a print for
    // Ghostscript has to come as a piece of its own.
    Step step = run.prints()[begin].direct() ? tileDirect(tiling, begin, end, fd, false)
                                             : tileWithGhostscript(tiling, begin, fd);
    // The total grows by this piece's sheets, so an unchanged total marks a blank piece.
    keep = tiling.counts.sheets > sheetsBefore;
    return step;
  };
  if (Step step = run.writePieces("sheets", tilePiece, pdfs); !step.ok) return step;
  // Every piece was blank: nothing is joined, and runTiledGrvpdf reports it from the zero sheet
  // count.
  if (pdfs.empty()) return {};
  tiling.progress.reset();
  PdfResult joined = run.join(pdfs, {}, output);
  if (joined.stopSignal != 0) return run.stopped(joined.stopSignal);
  if (!joined.ok) return run.fail(run.options().printerFile + ": " + joined.message);
  // A join that lost or doubled pages would otherwise pass as a good PDF.
  if (joined.pages != tiling.counts.sheets)
    return run.fail(run.options().printerFile + ": joining the sheets gave " + std::to_string(joined.pages) +
                    " pages, not " + std::to_string(tiling.counts.sheets));
  return {};
}

}  // namespace

std::string tilesSummary(const TiledPdf& tiled, const Paper& paper) {
  std::string line = counted(tiled.pages, "page", "pages") + " on " +
                     counted(tiled.sheets, "sheet", "sheets") + " of " + std::string(paper.name);
  std::string notes;
  auto note = [&](const std::string& text) { notes += (notes.empty() ? "" : "; ") + text; };
  if (tiled.overviews > 0) note(counted(tiled.overviews, "overview", "overviews"));
  if (tiled.leftOut > 0) note(counted(tiled.leftOut, "blank piece", "blank pieces") + " left out");
  if (tiled.blankPages > 0) note(counted(tiled.blankPages, "blank page", "blank pages") + " left out");
  // With 2 pages, 5 sheets of letter, 3 blank pieces and 1 blank page: "2 pages on 5 sheets of
  // letter (3 blank pieces left out; 1 blank page left out)".
  return notes.empty() ? line : line + " (" + notes + ")";
}

int runTiledGrvpdf(const GrvpdfOptions& options, const std::optional<fs::path>& dosFontFile,
                   std::ostream& out, std::ostream& err, const std::string& ghostscript) {
  FileRun run(options, dosFontFile, err, ghostscript);
  std::optional<StagedFile> staged;
  Step step = run.start(staged);
  if (!step.ok) return step.status;
  StagedFile& fresh = *staged;
  Tiling tiling{run, {}, 0, 0, {}};
  // Summed before any cutting, so the total is known from the first page on.
  for (const FilePrint& print : run.prints()) tiling.pageCount += print.pageCount;
  if (options.showProgress) tiling.progress.emplace(err, "", 0, options.progressDelay, "sheet");
  if (run.allDirect()) step = tileDirect(tiling, 0, run.prints().size(), fresh.fd(), true);
  else if (run.prints().size() == 1) step = tileWithGhostscript(tiling, 0, fresh.fd());
  else step = tileJoined(tiling, fresh.fd());
  tiling.progress.reset();
  if (!step.ok) return step.status;
  // Comes before run.finish, which a file without a single sheet therefore never reaches.
  if (tiling.counts.sheets == 0)
    return run
        .fail(options.printerFile + ": " +
              (tiling.counts.pages == 1 ? "the page has nothing on it: no sheet to print"
                                        : "none of the pages has anything on it: no sheet to print"))
        .status;
  if (step = run.finish(fresh); !step.ok) return step.status;
  out << "grvpdf: " << options.pdfFile << ": " << tilesSummary(tiling.counts, *options.tileSheets) << "\n";
  return 0;
}

}  // namespace grv
