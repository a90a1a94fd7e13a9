#include "grvpdf/tiles/pdf_tiles.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <poppler.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "grvpdf/base/cairo_handles.h"
#include "grvpdf/base/stop_signals.h"
#include "grvpdf/text/cairo_pdf_output.h"
#include "grvpdf/tiles/poppler_handles.h"
#include "grvpdf/tiles/tile_grid.h"
#include "grvpdf/tiles/tile_sheets.h"
#include "host/whole_file.h"

namespace grv {
namespace {

namespace fs = std::filesystem;

// Points per pixel when a piece is looked at for ink: coarse, but a hairline
// still greys the pixels it crosses.
constexpr double kInkPixelsPerPoint = 0.5;

PopplerDocumentHandle openDocument(const fs::path& in, std::string& error) {
  std::error_code ec;
  GError* failure = nullptr;
  GText uri(g_filename_to_uri(fs::absolute(in, ec).c_str(), nullptr, &failure));
  PopplerDocumentHandle document(uri ? poppler_document_new_from_file(uri.get(), nullptr, &failure)
                                     : nullptr);
  GErrorHandle why(failure);
  if (!document) error = "cannot read the PDF " + in.string() + (why ? std::string(": ") + why->message : "");
  return document;
}

// The page's drawing, kept to be painted onto any number of sheets.
RecordedPage recordPage(PopplerPage* page) {
  RecordedPage recorded;
  poppler_page_get_size(page, &recorded.width, &recorded.height);
  cairo_rectangle_t extents{0, 0, recorded.width, recorded.height};
  recorded.drawing.reset(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
  CairoContext cr(cairo_create(recorded.drawing.get()));
  // As for printing: the page's text is not also gathered for selection,
  // which on a poster's page takes minutes.
  poppler_page_render_for_printing(page, cr.get());
  return recorded;
}

// Whether anything shows in the rectangle of the page: drawn small on white,
// a pixel that is not white.
bool hasInk(const RecordedPage& page, double x, double y, double width, double height) {
  width = std::min(width, page.width - x);
  height = std::min(height, page.height - y);
  if (width <= 0 || height <= 0) return false;
  int pixelsAcross = std::max(1, static_cast<int>(std::ceil(width * kInkPixelsPerPoint)));
  int pixelsDown = std::max(1, static_cast<int>(std::ceil(height * kInkPixelsPerPoint)));
  CairoSurface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixelsAcross, pixelsDown));
  {
    CairoContext cr(cairo_create(image.get()));
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_scale(cr.get(), kInkPixelsPerPoint, kInkPixelsPerPoint);
    cairo_translate(cr.get(), -x, -y);
    cairo_rectangle(cr.get(), x, y, width, height);
    cairo_clip(cr.get());
    cairo_set_source_surface(cr.get(), page.drawing.get(), 0, 0);
    cairo_paint(cr.get());
  }
  cairo_surface_flush(image.get());
  const unsigned char* data = cairo_image_surface_get_data(image.get());
  int stride = cairo_image_surface_get_stride(image.get());
  bool ink = false;
  for (int row = 0; row < pixelsDown && !ink; ++row) {
    const auto* pixel =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
    ink =
        std::any_of(pixel, pixel + pixelsAcross, [](std::uint32_t p) { return (p & 0xFFFFFF) != 0xFFFFFF; });
  }
  return ink;
}

std::vector<bool> inkedPieces(const RecordedPage& page, const TileGrid& grid) {
  std::vector<bool> inked;
  for (int row = 0; row < grid.rows; ++row)
    for (int column = 0; column < grid.columns; ++column)
      inked.push_back(
          hasInk(page, column * grid.pieceWidth, row * grid.pieceHeight, grid.pieceWidth, grid.pieceHeight));
  return inked;
}

// Every page of the document onto the sheets; the counts go into tiled.
void drawSheets(PopplerDocument* document, const Paper& paper, SheetWriter& writer, TiledPdf& tiled,
                ProgressLine* progress) {
  auto stopped = [&tiled] { return (tiled.stopSignal = stopSignalWaiting()) != 0; };
  auto count = [&](int index, int done, int sheets) {
    if (progress == nullptr) return;
    progress->setWhat("page " + std::to_string(index + 1) + " of " + std::to_string(tiled.pages) + ": ");
    progress->pagesDone(done, sheets);
  };
  for (int index = 0; index < tiled.pages && !stopped(); ++index) {
    PopplerPageHandle page(poppler_document_get_page(document, index));
    if (!page) continue;
    RecordedPage recorded = recordPage(page.get());
    recorded.number = index + 1;
    TileGrid grid = tileGrid(recorded.width, recorded.height, paper);
    if (grid.whole) {
      if (!hasInk(recorded, 0, 0, recorded.width, recorded.height)) {
        ++tiled.blankPages;
        continue;
      }
      writer.wholePage(recorded, grid);
      ++tiled.sheets;
      count(index, 1, 1);
      continue;
    }
    std::vector<bool> inked = inkedPieces(recorded, grid);
    int kept = static_cast<int>(std::count(inked.begin(), inked.end(), true));
    if (kept == 0) {
      ++tiled.blankPages;
      continue;
    }
    writer.overview(recorded, grid, inked);
    int done = 1;
    count(index, done, kept + 1);
    for (int row = 0; row < grid.rows; ++row)
      for (int column = 0; column < grid.columns; ++column)
        if (inked[static_cast<std::size_t>(row * grid.columns + column)]) {
          if (stopped()) return;
          writer.piece(recorded, grid, inked, row, column);
          count(index, ++done, kept + 1);
        }
    tiled.sheets += kept + 1;
    ++tiled.overviews;
    tiled.leftOut += grid.pieces() - kept;
  }
}

std::string documentTitle(PopplerDocument* document) {
  GText title(poppler_document_get_title(document));
  return title ? title.get() : "";
}

}  // namespace

TiledPdf tilePdf(const fs::path& in, const fs::path& out, const Paper& paper, ProgressLine* progress) {
  TiledPdf tiled;
  PopplerDocumentHandle document = openDocument(in, tiled.error);
  if (!document) return tiled;
  tiled.pages = poppler_document_get_n_pages(document.get());
  if (tiled.pages == 0) {
    tiled.error = "the PDF has no pages";
    return tiled;
  }
  std::string title = documentTitle(document.get());
  StagedFile output(out);
  if (!output.ok()) {
    tiled.error = output.error();
    return tiled;
  }
  CairoPdfOutput pdf([&output](std::string_view bytes) { return output.write(bytes); });
  CairoSurface surface(
      cairo_pdf_surface_create_for_stream(CairoPdfOutput::write, &pdf, paper.width, paper.height));
  if (!title.empty()) cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "grvpdf");
  {
    SheetWriter writer(surface.get(), title);
    drawSheets(document.get(), paper, writer, tiled, progress);
  }
  cairo_surface_finish(surface.get());
  cairo_status_t status = cairo_surface_status(surface.get());
  surface.reset();
  bool ended = status == CAIRO_STATUS_SUCCESS && pdf.finish();
  if (tiled.stopSignal != 0) tiled.error = "stopped; no PDF was written";
  else if (tiled.sheets == 0)
    tiled.error = tiled.pages == 1 ? "the page has nothing on it: no sheet to print"
                                   : "none of the pages has anything on it: no sheet to print";
  else if (!output.ok()) tiled.error = output.error();
  else if (status != CAIRO_STATUS_SUCCESS)
    tiled.error = "cannot write " + out.string() + ": " + cairo_status_to_string(status);
  else if (!ended) tiled.error = "cannot write " + out.string() + ": " + pdf.error();
  else if (!output.commit()) tiled.error = output.error();
  return tiled;
}

}  // namespace grv
