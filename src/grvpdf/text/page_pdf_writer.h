// Pages written as a PDF through cairo's PDF surface, as grvpdf writes the
// pages of a text printer and of grv's own PostScript: the letters from the
// page's fonts (embedded as subsets, so the text can be searched and
// copied), the drawn characters as lines and fills (page_drawing.h). Pages
// go to the file as they come, so a long print needs no more memory than
// one page.
#pragma once

#include <memory>
#include <string>

#include "grvpdf/base/paper.h"
#include "grvpdf/text/page_content.h"
#include "grvpdf/text/text_fonts.h"

namespace grv {

// A page as the PDF has it: its size in the PDF's units, the unit in
// points (the page's UserUnit), and the scale from points to the units it
// is drawn at. A page of no more than largestSide points a side is in
// points; a larger one in units of 2, 3, ... points, as many as bring it
// within largestSide units, and every side at least 3 units. Where units
// cannot be written, a larger page is scaled down alike in both directions
// until its longer side is largestSide.
struct PdfPageSize {
  double width = 0, height = 0;
  int unit = 1;
  double scale = 1;
};
PdfPageSize pdfPageSize(double width, double height, double largestSide = kLargestPdfSide,
                        bool unitsWritten = true);

class PagePdfWriter {
 public:
  // Starts the PDF, written into the open file output (the staged new PDF,
  // or a print's piece), which stays the caller's to close; the title is
  // what viewers show as the document's name. Null with the reason in error
  // when it cannot be started.
  static std::unique_ptr<PagePdfWriter> open(int output, const PageFonts& fonts, const std::string& title,
                                             std::string& error, double largestSide = kLargestPdfSide);
  ~PagePdfWriter();
  PagePdfWriter(const PagePdfWriter&) = delete;
  PagePdfWriter& operator=(const PagePdfWriter&) = delete;

  void addPage(const PageContent& page);
  int pages() const;
  // The unit of the page added last, in points.
  int lastUnit() const;
  // Whether cairo has run out of memory (the drawing of the page is then
  // lost; the run reports it).
  bool outOfMemory() const;
  // Ends the PDF: empty, or why it could not be written.
  std::string finish();

  struct State;

 private:
  explicit PagePdfWriter(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// A document title as the UTF-8 that PDF metadata takes: bytes that are not
// UTF-8 become question marks.
std::string utf8Title(const std::string& title);

}  // namespace grv
