/*
 * The choice between packer and sink is made once, from the cairo library loaded at run time, and
 * both write() and finish() follow it.
 */
#include "grvpdf/text/cairo_pdf_output.h"

#include <string_view>

namespace grv {

// sink_ is declared before packer_, so it is copied before the move.
CairoPdfOutput::CairoPdfOutput(PdfPacker::Sink sink)
    : sink_(sink), packer_(std::move(sink)), packs_(cairo_version() < CAIRO_VERSION_ENCODE(1, 17, 6)) {}

cairo_status_t CairoPdfOutput::write(void* closure, const unsigned char* data, unsigned int length) {
  auto* output = static_cast<CairoPdfOutput*>(closure);
  std::string_view bytes(reinterpret_cast<const char*>(data), length);
  bool ok = output->packs_ ? output->packer_.feed(bytes) : output->sink_(bytes);
  return ok ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

bool CairoPdfOutput::finish() { return !packs_ || packer_.finish(); }

}  // namespace grv
