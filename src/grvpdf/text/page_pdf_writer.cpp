#include "grvpdf/text/page_pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "grvpdf/base/cairo_handles.h"
#include "grvpdf/text/cairo_pdf_output.h"
#include "grvpdf/text/page_drawing.h"
#include "host/write_failures.h"

namespace grv {
namespace {

// Drawings kept for pages of the same shape, from the second page of a
// shape on: enough for the shapes of a chart print, few enough to cost
// little memory; how many shapes are remembered; and the most pieces a
// shape that is looked for again may have (a poster's are its own).
constexpr std::size_t kKeptDrawings = 500, kSeenShapes = 20000, kLargestKeptShape = 20000;

}  // namespace

std::string utf8Title(const std::string& title) {
  std::string out;
  for (std::size_t i = 0; i < title.size();) {
    auto c = static_cast<unsigned char>(title[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    bool ok = n > 0 && i + n <= title.size();
    for (std::size_t k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(title[i + k]) >> 6) == 2;
    if (ok) {
      out.append(title, i, n);
      i += n;
    } else {
      out += '?';
      ++i;
    }
  }
  return out;
}

PdfPageSize pdfPageSize(double width, double height, double largestSide, bool unitsWritten) {
  double longer = std::max(width, height);
  PdfPageSize size{width, height, 1, 1};
  if (longer > largestSide && !unitsWritten) {
    size.scale = largestSide / longer;
  } else if (longer > largestSide) {
    size.unit = static_cast<int>(std::min(std::ceil(longer / largestSide), 1e9));
    size.scale = 1.0 / size.unit;
  }
  size.width = std::max(width * size.scale, kSmallestPdfSide);
  size.height = std::max(height * size.scale, kSmallestPdfSide);
  return size;
}

struct PagePdfWriter::State {
  explicit State(const PageFonts& fonts) : drawer(fonts) {}

  int output = -1;  // the open file the PDF goes into; the caller's
  int writeError = 0;
  double largestSide = kLargestPdfSide;
  CairoPdfOutput pdf{[this](std::string_view bytes) { return writeToFile(bytes); }};
  PageDrawer drawer;
  CairoSurface surface;
  CairoContext cr;
  int pages = 0, lastUnit = 1;
  bool outOfMemory = false;
  std::unordered_map<std::string, CairoSurface> drawings;
  std::unordered_set<std::size_t> seenShapes;

  // The surface ends first, as it still writes to the output; the members
  // go after it in the reverse of their order: the kept drawings, the output.
  ~State() { closeCairo(); }

  bool writeToFile(std::string_view bytes) {
    while (!bytes.empty()) {
      ssize_t n = ::write(output, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (writeError == 0) writeError = n < 0 ? errno : ENOSPC;
        return false;
      }
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }

  // A PDF left unfinished still ends: the surface writes what it holds.
  void closeCairo() {
    cr.reset();
    if (surface) cairo_surface_finish(surface.get());
    surface.reset();
  }

  // The page's lines and fills. Chart pages of the same shape (the same
  // boxes, as many children) share one drawing, which the PDF holds once
  // and every such page refers to.
  void drawShapes(double width, double height) {
    const ShapeStrokes& strokes = drawer.joinShapes();
    if (!drawer.hasShapes()) return;
    std::size_t pieces = 0;
    for (const auto& lines : strokes) pieces += lines.size();
    cairo_surface_t* drawing = nullptr;
    if (pieces <= kLargestKeptShape) {
      std::string key;
      for (double side : {width, height}) key.append(reinterpret_cast<const char*>(&side), sizeof side);
      for (std::size_t ink = 0; ink < strokes.size(); ++ink) {
        key += static_cast<char>(ink);
        key.append(reinterpret_cast<const char*>(strokes[ink].data()),
                   strokes[ink].size() * sizeof(ShapeStroke));
      }
      drawing = keptDrawing(std::move(key), width, height);
    }
    if (drawing != nullptr) {
      cairo_set_source_surface(cr.get(), drawing, 0, 0);
      cairo_paint(cr.get());
      cairo_set_source_rgb(cr.get(), 0, 0, 0);
    } else {
      drawer.strokeShapes(cr.get());
    }
  }

  // The kept drawing of a shape: found, or made now that the shape comes a
  // second time; null when the page draws it itself.
  cairo_surface_t* keptDrawing(std::string&& key, double width, double height) {
    if (auto kept = drawings.find(key); kept != drawings.end()) return kept->second.get();
    std::size_t hash = std::hash<std::string>{}(key);
    if (seenShapes.count(hash) == 0) {
      if (seenShapes.size() < kSeenShapes) seenShapes.insert(hash);
      return nullptr;
    }
    if (drawings.size() >= kKeptDrawings) return nullptr;
    cairo_rectangle_t paper{0, 0, width, height};
    CairoSurface drawing(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &paper));
    drawer.strokeShapes(CairoContext(cairo_create(drawing.get())).get());
    return drawings.emplace(std::move(key), std::move(drawing)).first->second.get();
  }
};

PagePdfWriter::PagePdfWriter(std::unique_ptr<State> state) : state_(std::move(state)) {}
PagePdfWriter::~PagePdfWriter() = default;

std::unique_ptr<PagePdfWriter> PagePdfWriter::open(int output, const PageFonts& fonts,
                                                   const std::string& title, std::string& error,
                                                   double largestSide) {
  auto state = std::make_unique<State>(fonts);
  state->output = output;
  state->largestSide = largestSide;
  state->surface.reset(
      cairo_pdf_surface_create_for_stream(CairoPdfOutput::write, &state->pdf, kLetter.width, kLetter.height));
  cairo_surface_t* surface = state->surface.get();
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, utf8Title(title).c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "grvpdf");
  state->cr.reset(cairo_create(surface));
  cairo_set_line_cap(state->cr.get(), CAIRO_LINE_CAP_BUTT);
  if (cairo_status(state->cr.get()) != CAIRO_STATUS_SUCCESS) {
    error = std::string("cannot start the PDF: ") + cairo_status_to_string(cairo_status(state->cr.get()));
    return nullptr;
  }
  return std::unique_ptr<PagePdfWriter>(new PagePdfWriter(std::move(state)));
}

void PagePdfWriter::addPage(const PageContent& page) {
  State& s = *state_;
  PdfPageSize size = pdfPageSize(page.width, page.height, s.largestSide, s.pdf.writesUnits());
  cairo_pdf_surface_set_size(s.surface.get(), size.width, size.height);
  ++s.pages;
  s.lastUnit = size.unit;
  if (size.unit > 1) s.pdf.pageUnit(static_cast<std::uint32_t>(s.pages), size.unit);
  cairo_t* cr = s.cr.get();
  cairo_save(cr);
  cairo_scale(cr, size.scale, size.scale);
  s.drawer.begin(cr, page);
  for (const CharacterRow& row : page.rows()) {
    PageContent::RunReader reader(page, row);
    for (CellRun run; reader.next(run);) s.drawer.add(row, run, run.cell, run.cell + run.text.size());
  }
  s.drawer.showLetters();
  s.drawShapes(page.width, page.height);

  cairo_restore(cr);
  cairo_show_page(cr);
  if (cairo_status(cr) == CAIRO_STATUS_NO_MEMORY) s.outOfMemory = true;
}

int PagePdfWriter::pages() const { return state_->pages; }
int PagePdfWriter::lastUnit() const { return state_->lastUnit; }

bool PagePdfWriter::outOfMemory() const {
  return state_->outOfMemory || (state_->cr && cairo_status(state_->cr.get()) == CAIRO_STATUS_NO_MEMORY);
}

std::string PagePdfWriter::finish() {
  State& s = *state_;
  cairo_status_t status = cairo_status(s.cr.get());
  s.cr.reset();
  cairo_surface_finish(s.surface.get());
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(s.surface.get());
  s.surface.reset();
  s.drawings.clear();
  if (status == CAIRO_STATUS_NO_MEMORY) s.outOfMemory = true;
  if (status == CAIRO_STATUS_SUCCESS && s.pdf.finish()) return {};
  if (s.writeError != 0) return "cannot write the PDF: " + writeFailureText(s.writeError);
  if (status != CAIRO_STATUS_SUCCESS && s.pdf.error().empty())
    return std::string("cannot write the PDF: ") + cairo_status_to_string(status);
  return "cannot write the PDF: " + s.pdf.error();
}

}  // namespace grv
