// Where cairo's PDF surface writes: through the packer when cairo writes
// every page's objects in the clear (cairo 1.16), straight on when it
// writes object streams of its own (1.17.6 and later, whose way the packer
// does not know).
#pragma once

#include <cairo.h>

#include <string>

#include "grvpdf/text/pdf_packer.h"

namespace grv {

class CairoPdfOutput {
 public:
  explicit CairoPdfOutput(PdfPacker::Sink sink);

  // For cairo_pdf_surface_create_for_stream, with this as the closure.
  static cairo_status_t write(void* closure, const unsigned char* data, unsigned int length);
  // After the surface is finished: false when the PDF could not be ended
  // (error() says why, empty when the sink failed).
  bool finish();
  const std::string& error() const { return packer_.error(); }
  // Whether pages can be written in units larger than a point: the packer
  // writes them, which sees every page cairo writes.
  bool writesUnits() const { return packs_; }
  void pageUnit(std::uint32_t page, int unit) { packer_.pageUnit(page, unit); }

 private:
  PdfPacker::Sink sink_;
  PdfPacker packer_;
  bool packs_;
};

}  // namespace grv
