/*
 * Decides which sheets a page becomes and streams them as one PDF. Bytes go from cairo through
 * CairoPdfOutput to the lambda that writes them to the descriptor. addPage is called for one page
 * after another and adds to the counts; finish then closes the surface and turns counts, write
 * error and cairo status into one message. After finish the writer and the surface are gone, so no
 * page can follow.
 */
#include "grvpdf/tiles/sheet_pdf.h"

#include <cairo-pdf.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "grvpdf/base/stop_signals.h"
#include "grvpdf/text/page_pdf_writer.h"

namespace grv {

// Only the counts are added: error, stopSignal and outOfMemory stay those of this part.
TiledPdf& TiledPdf::operator+=(const TiledPdf& other) {
  pages += other.pages;
  sheets += other.sheets;
  overviews += other.overviews;
  leftOut += other.leftOut;
  blankPages += other.blankPages;
  return *this;
}

SheetPdf::SheetPdf(int output, const Paper& paper, const std::string& title)
    : output_(output), paper_(paper), pdf_([this](std::string_view bytes) {
        // One write may take only part of the bytes, so the loop goes on with the rest.
        while (!bytes.empty()) {
          ssize_t n = ::write(output_, bytes.data(), bytes.size());
          if (n < 0 && errno == EINTR) continue;
          if (n <= 0) {
            // The first failure is kept for finish to report; a write that takes nothing counts as
            // a full disk.
            if (writeError_ == 0) writeError_ = n < 0 ? errno : ENOSPC;
            return false;
          }
          bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
      }) {
  surface_.reset(
      cairo_pdf_surface_create_for_stream(CairoPdfOutput::write, &pdf_, paper.width, paper.height));
  if (!title.empty())
    cairo_pdf_surface_set_metadata(surface_.get(), CAIRO_PDF_METADATA_TITLE, utf8Title(title).c_str());
  cairo_pdf_surface_set_metadata(surface_.get(), CAIRO_PDF_METADATA_CREATOR, "grvpdf");
  writer_ = std::make_unique<SheetWriter>(surface_.get(), title);
}

SheetPdf::~SheetPdf() {
  // The writer's context draws on the surface, so it goes first. After finish both are already
  // empty.
  writer_.reset();
  if (surface_) cairo_surface_finish(surface_.get());
}

bool SheetPdf::addPage(SheetPage& page, int pageCount, ProgressLine* progress) {
  TiledPdf& tiled = counts_;
  ++tiled.pages;
  // Leaves its findings in the counts, where finish reads them.
  auto stopped = [&] {
    tiled.outOfMemory = tiled.outOfMemory || writer_->outOfMemory();
    return (tiled.stopSignal = stopSignalWaiting()) != 0 || tiled.outOfMemory;
  };
  auto count = [&](int done, int sheets) {
    if (progress == nullptr) return;
    progress->setWhat("page " + std::to_string(page.number) + " of " + std::to_string(pageCount) + ": ");
    progress->pagesDone(done, sheets);
  };
  if (stopped()) return false;
  TileGrid grid = tileGrid(page.width, page.height, paper_);
  if (grid.whole) {
    if (!page.hasInk()) {
      ++tiled.blankPages;
      return true;
    }
    writer_->wholePage(page, grid);
    ++tiled.sheets;
    count(1, 1);
    return !stopped();
  }
  std::vector<bool> inked = page.inkedPieces(grid);
  int kept = static_cast<int>(std::count(inked.begin(), inked.end(), true));
  if (kept == 0) {
    ++tiled.blankPages;
    return true;
  }
  writer_->overview(page, grid, inked);
  ++tiled.sheets;
  ++tiled.overviews;
  // With 6 pieces of which 4 hold ink, 2 are left out and the progress runs to 5, the overview
  // included.
  tiled.leftOut += grid.pieces() - kept;
  int done = 1;
  count(done, kept + 1);
  for (int row = 0; row < grid.rows; ++row)
    for (int column = 0; column < grid.columns; ++column)
      if (inked[static_cast<std::size_t>(row * grid.columns + column)]) {
        if (stopped()) return false;
        writer_->piece(page, grid, inked, row, column);
        ++tiled.sheets;
        count(++done, kept + 1);
      }
  return !stopped();
}

std::string SheetPdf::finish(const std::string& target) {
  writer_.reset();
  cairo_surface_finish(surface_.get());
  cairo_status_t status = cairo_surface_status(surface_.get());
  surface_.reset();
  bool ended = status == CAIRO_STATUS_SUCCESS && pdf_.finish();
  const TiledPdf& tiled = counts_;
  // A stop before the first sheet also leaves sheets at 0, so it has to be told before the message
  // about blank pages.
  if (tiled.stopSignal != 0) return "stopped; no PDF was written";
  if (tiled.outOfMemory || status == CAIRO_STATUS_NO_MEMORY) return "out of memory";
  if (tiled.sheets == 0)
    return tiled.pages == 1 ? "the page has nothing on it: no sheet to print"
                            : "none of the pages has anything on it: no sheet to print";
  if (writeError_ != 0) return "cannot write " + target + ": " + std::strerror(writeError_);
  if (status != CAIRO_STATUS_SUCCESS) return "cannot write " + target + ": " + cairo_status_to_string(status);
  if (!ended) return "cannot write " + target + ": " + pdf_.error();
  return {};
}

}  // namespace grv
