// The pages of a text printer written as a PDF through cairo's PDF surface:
// the letters from DejaVu Sans Mono (embedded as a subset, so the text can be
// searched and copied), the box characters, blocks and shades as filled
// shapes. Pages go to the file as they come, so a long print needs no more
// memory than one page.
#pragma once

#include <memory>
#include <string>

#include "grvpdf/base/paper.h"
#include "grvpdf/text/text_stream.h"

namespace grv {

struct TextPdfLayout {
  Paper paper = kLetter;
  double scale = 1;  // the same for every page, as fitScale gives it
  std::string title;  // what viewers show as the document's name
  // Every page as large as what it holds (paper and scale unused), scaled
  // down alike where a side would be larger than largestSide.
  bool fitPages = false;
  double largestSide = 14400;
};

// A page of its own size: its longest line with the left margin on both
// sides, its lines from the top of the form; a blank page is letter. The
// scale is 1 unless a side would be larger than largestSide, then the one
// that brings the longer side to it.
struct FittedTextPage {
  double width = 0, height = 0, scale = 1;
};
FittedTextPage fittedTextPage(const TextPage& page, double largestSide);

class TextPdfWriter {
 public:
  // Starts the PDF, written into the open file output (the staged new PDF,
  // or a print's piece), which stays the caller's to close;
  // null with the reason in error when it cannot be started.
  static std::unique_ptr<TextPdfWriter> open(int output, const TextPdfLayout& layout, std::string& error);
  ~TextPdfWriter();
  TextPdfWriter(const TextPdfWriter&) = delete;
  TextPdfWriter& operator=(const TextPdfWriter&) = delete;

  void addPage(const TextPage& page);
  // Ends the PDF: empty, or why it could not be written.
  std::string finish();

  struct State;

 private:
  explicit TextPdfWriter(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace grv
