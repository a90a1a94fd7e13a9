/*
 * Turns a finished PDF into a PDF of sheets. Poppler draws each page once into a recording
 * surface, and SheetPdf lays that recording on paper as often as it needs, after asking
 * RecordedPage which pieces hold ink. Ink is found by replaying the recording into a small white
 * image and looking for a pixel that is no longer white. The tilePdf that takes an output path
 * stages the file and hands its descriptor to the one that does the tiling.
 */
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
#include "grvpdf/tiles/sheet_pdf.h"
#include "grvpdf/tiles/tile_grid.h"
#include "grvpdf/tiles/tile_sheets.h"
#include "host/whole_file.h"

namespace grv {
namespace {

namespace fs = std::filesystem;

// Points per pixel when a piece is looked at for ink: coarse, but a hairline
// still greys the pixels it crosses.
constexpr double kInkPixelsPerPoint = 0.5;

// The conversion to a URI and the opening share one GError: the opening runs only when there is a
// URI, so failure is set at most once. On failure the handle is empty and error holds the message.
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

std::string documentTitle(PopplerDocument* document) {
  GText title(poppler_document_get_title(document));
  return title ? title.get() : "";
}

}  // namespace

// Whether anything shows in the rectangle of the page: drawn small on white,
// a pixel that is not white.
bool RecordedPage::hasInkIn(double x, double y, double w, double h) const {
  // Pieces in the last row or column can reach past the page, so the rectangle is trimmed to it:
  // on a page 600 wide, a piece 504 wide at x 504 is looked at for 96 points, which is 48 pixels.
  w = std::min(w, width - x);
  h = std::min(h, height - y);
  if (w <= 0 || h <= 0) return false;
  int pixelsAcross = std::max(1, static_cast<int>(std::ceil(w * kInkPixelsPerPoint)));
  int pixelsDown = std::max(1, static_cast<int>(std::ceil(h * kInkPixelsPerPoint)));
  CairoSurface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixelsAcross, pixelsDown));
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return true;  // too large to look at: kept
  {
    CairoContext cr(cairo_create(image.get()));
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_scale(cr.get(), kInkPixelsPerPoint, kInkPixelsPerPoint);
    // Moves the page's point (x, y) to the image's corner. The clip is needed because pixels are
    // rounded up: 101 points take 51 pixels, which cover 102, and the last point lies outside the
    // rectangle.
    cairo_translate(cr.get(), -x, -y);
    cairo_rectangle(cr.get(), x, y, w, h);
    cairo_clip(cr.get());
    cairo_set_source_surface(cr.get(), drawing.get(), 0, 0);
    cairo_paint(cr.get());
  }
  cairo_surface_flush(image.get());
  const unsigned char* data = cairo_image_surface_get_data(image.get());
  int stride = cairo_image_surface_get_stride(image.get());
  if (data == nullptr) return true;
  bool ink = false;
  for (int row = 0; row < pixelsDown && !ink; ++row) {
    const auto* pixel =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
    // RGB24 leaves the top byte of a pixel unused, so only the lower three are compared with
    // white.
    ink =
        std::any_of(pixel, pixel + pixelsAcross, [](std::uint32_t p) { return (p & 0xFFFFFF) != 0xFFFFFF; });
  }
  return ink;
}

bool RecordedPage::hasInk() { return hasInkIn(0, 0, width, height); }

// Row by row, so that the piece at (row, column) is entry row * columns + column, where SheetPdf
// and SheetWriter look it up.
std::vector<bool> RecordedPage::inkedPieces(const TileGrid& grid) {
  std::vector<bool> inked;
  for (int row = 0; row < grid.rows; ++row)
    for (int column = 0; column < grid.columns; ++column)
      inked.push_back(
          hasInkIn(column * grid.pieceWidth, row * grid.pieceHeight, grid.pieceWidth, grid.pieceHeight));
  return inked;
}

TiledPdf tilePdf(const fs::path& in, int output, const Paper& paper, ProgressLine* progress,
                 const std::string& target) {
  TiledPdf tiled;
  PopplerDocumentHandle document = openDocument(in, tiled.error);
  if (!document) return tiled;
  int pages = poppler_document_get_n_pages(document.get());
  if (pages == 0) {
    tiled.error = "the PDF has no pages";
    return tiled;
  }
  SheetPdf sheets(output, paper, documentTitle(document.get()));
  for (int index = 0; index < pages; ++index) {
    PopplerPageHandle page(poppler_document_get_page(document.get(), index));
    if (!page) continue;
    RecordedPage recorded = recordPage(page.get());
    recorded.number = index + 1;
    if (!sheets.addPage(recorded, pages, progress)) break;
  }
  std::string error = sheets.finish(target);
  // This replaces all of tiled, its error too, so the message from finish goes in afterwards.
  tiled = sheets.counts();
  tiled.error = error;
  return tiled;
}

TiledPdf tilePdf(const fs::path& in, const fs::path& out, const Paper& paper, ProgressLine* progress) {
  StagedFile output(out);
  if (!output.ok()) {
    TiledPdf tiled;
    tiled.error = output.error();
    return tiled;
  }
  TiledPdf tiled = tilePdf(in, output.fd(), paper, progress, out.string());
  // The staged file is committed only when the tiling ended without an error.
  if (tiled.error.empty() && !output.commit()) tiled.error = output.error();
  return tiled;
}

}  // namespace grv
