// A text printer's byte stream laid out as a line printer puts it on paper:
// CR LF line ends, form feeds and the form length as page ends, 10 or 17
// characters per inch, bold between the Begin Bold and End Bold commands,
// every other printer command passed over.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "formats/printer_settings.h"
#include "grvpdf/base/paper.h"
#include "grvpdf/text/page_content.h"
#include "grvpdf/text/print_pages.h"

namespace grv {

// Points per character at 10 and at 17 characters per inch, and per line at
// 6 lines per inch.
inline constexpr double kNormalPitch = 72.0 / 10;
inline constexpr double kCondensedPitch = 72.0 / 17;
inline constexpr double kLinePitch = 12;
inline constexpr int kDefaultFormLines = 66;

// The form the pages are laid out on: a page ends at a form feed and after
// its lines (0: only at a form feed, as continuous paper goes on); and,
// when narrowPageLines is given, a page no wider than a letter page's
// printing (kNarrowPageWidth) is cut into pages of that many lines, as the
// printer cut it, while a wider one (a poster print) stays whole.
struct TextForm {
  int lines = kDefaultFormLines;
  int narrowPageLines = 0;
};
// 80 characters at 10 to the inch, 136 at 17: 8 inches.
inline constexpr double kNarrowPageWidth = 576;
// A form of "only a form feed ends it" still ends somewhere: a billion
// lines, far past any print, keeps the line numbers in range.
inline constexpr int kEndlessFormLines = 1 << 30;

// The printer commands of prtopt.grv that the layout knows.
struct PrinterCommands {
  std::string initialize;  // back to 10 characters per inch, bold off
  std::string boldOn, boldOff;
  std::vector<std::string> modes;  // the products' mode commands
};
PrinterCommands printerCommandsOf(const PrinterSettings& settings);

// Characters printed in one go: same line, pitch and weight, side by side.
struct TextRun {
  int line = 0;  // from 0 at the top of the form
  double x = 0;  // points from the left edge of the printing
  double pitch = kNormalPitch;
  bool bold = false;
  std::string text;  // code page 437 bytes
};

struct TextPage {
  std::vector<TextRun> runs;
  // Lines down to the last one that holds a mark, and the widest run's
  // right end in points (0 and 0 for a blank page).
  int linesUsed() const;
  double width() const;
};

using TextPageSink = std::function<void(TextPage&&)>;

// The line printer fed piece by piece: each page goes to the sink as soon
// as it ends, so a long stream is never held whole. finish() ends the
// stream (and its last page, when it leaves a mark).
class TextStreamLayout {
 public:
  TextStreamLayout(const PrinterCommands& commands, int formLines, TextPageSink sink);
  TextStreamLayout(const PrinterCommands& commands, const TextForm& form, TextPageSink sink);
  ~TextStreamLayout();
  void feed(std::string_view bytes);
  void finish();

  struct Printer;

 private:
  std::unique_ptr<Printer> printer_;
};

// The pages a line printer with forms of formLines lines gives for the
// stream. Every form feed ends a page, blank or not, and so does the line
// feed that fills the form; what follows the last page end is a page only
// when it leaves a mark.
std::vector<TextPage> layoutTextStream(std::string_view stream, const PrinterCommands& commands,
                                       int formLines = kDefaultFormLines);
std::vector<TextPage> layoutTextStream(std::string_view stream, const PrinterCommands& commands,
                                       const TextForm& form);

// Where a text page's printing goes: on the paper, from the top left
// corner a quarter inch in, at the one scale of its print; or (fit) on a
// page as large as what it holds, its longest line with that margin on
// both sides, as tall as its lines (a blank page is letter).
struct TextPagePlacement {
  Paper paper = kLetter;
  double scale = 1;
  bool fit = false;
};

// The same pages as TextStreamLayout's, each as the content it draws
// (blanks left out) placed on its page: what the PDF writer and the tiles
// take. The sink may keep the page's content by moving it away.
using PageContentSink = std::function<void(PageContent&)>;
class TextContentLayout final : public PrintLayout {
 public:
  TextContentLayout(const PrinterCommands& commands, const TextForm& form, const TextPagePlacement& placement,
                    PageContentSink sink);
  ~TextContentLayout();
  TextContentLayout(const TextContentLayout&) = delete;
  TextContentLayout& operator=(const TextContentLayout&) = delete;
  void feed(std::string_view bytes) override;
  void finish() override;
  std::size_t pageBytes() const override;

  struct Printer;

 private:
  std::unique_ptr<Printer> printer_;
};

}  // namespace grv
