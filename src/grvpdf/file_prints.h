// What the plain run and the tiled run share: the printer file opened and
// checked, cut into its prints, and each print read once to know how it is
// made and what it holds: a text printer's print and PostScript as grv
// writes it read by grvpdf itself (their pages then go to the PDF writer or
// the tiles), any other PostScript made into a PDF by Ghostscript.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "grvpdf/base/work_folder_name.h"
#include "grvpdf/grvpdf_options.h"
#include "grvpdf/postscript/ghostscript.h"
#include "grvpdf/postscript/print_pieces.h"
#include "grvpdf/text/page_drawing.h"
#include "grvpdf/text/print_pages.h"
#include "grvpdf/text/text_fonts.h"
#include "grvpdf/text/text_stream.h"
#include "host/whole_file.h"
#include "host/work_folder.h"

namespace grv {

enum class PrintWay { kText, kOwnPostScript, kGhostscript };

struct FilePrint {
  PrintPiece piece;
  PrintWay way = PrintWay::kText;
  std::unique_ptr<PrintPages> pages;  // grvpdf's own reading, measured
  int pageCount = 0;  // what the first reading found (Ghostscript's: not known)
  bool direct() const { return way != PrintWay::kGhostscript; }
};

// The outcome of a step of a run: on, or the exit status with its message
// said.
struct Step {
  bool ok = true;
  int status = 0;
  int stopSignal = 0;  // a stop signal ended the run
  static Step failed(int status = 1) { return {false, status, 0}; }
  // With --blank-ok, a print with nothing on it: no PDF, nothing said.
  static Step nothingToPrint() { return {false, kNothingToPrint, 0}; }
};

// The printer file opened for a run, and everything its prints' conversion
// needs.
class FileRun {
 public:
  FileRun(const GrvpdfOptions& options, const std::optional<std::filesystem::path>& dosFontFile,
          std::ostream& err, const std::string& ghostscript);
  ~FileRun();

  // Opens the printer file, checks that the PDF may be written where it is
  // to go, and cuts the file into its prints.
  Step open();
  // Reads every print once: its way and its pages; blank prints are left out.
  Step measure();
  // Opens and measures the run, the PDF staged beside where it is to go.
  Step start(std::optional<StagedFile>& pdf);
  // The staged PDF put in its place.
  Step finish(StagedFile& pdf);

  // Writes a piece of the prints, begin to end, into the PDF open on fd;
  // keep says whether that PDF holds pages to be joined.
  using PieceWriter = std::function<Step(std::size_t begin, std::size_t end, int fd, bool& keep)>;
  // The prints written a piece at a time into PDFs of the work folder
  // (name-1.pdf, name-2.pdf, ...): each run of prints grvpdf reads itself
  // as one piece, each print only Ghostscript reads as one of its own. The
  // PDFs kept are added to pdfs in the prints' order.
  Step writePieces(const std::string& name, const PieceWriter& write,
                   std::vector<std::filesystem::path>& pdfs);

  const GrvpdfOptions& options() const { return options_; }
  std::ostream& err() { return err_; }
  const std::vector<FilePrint>& prints() const { return prints_; }
  std::vector<FilePrint>& prints() { return prints_; }
  bool allDirect() const;
  int directPages() const;
  const std::string& title() const { return title_; }
  const std::filesystem::path& target() const { return target_; }
  WorkFolder& work() { return work_; }
  Ghostscript& gs() { return gs_; }
  const PageFonts& fonts() const { return fonts_; }
  PageDrawer& drawer() { return *drawer_; }

  // "print 2 of 3: " for the progress of a file of several prints.
  std::string label(std::size_t index) const;
  // "print 2 of 3 (PostScript, bytes 1201 to 5630)" for a message.
  std::string describe(std::size_t index) const;
  // Says the message ("grvpdf: FILE: message"); the status 1.
  Step fail(const std::string& message);
  Step failPrint(std::size_t index, const std::string& message);
  // A stop signal's ending: the message said, the signal kept.
  Step stopped(int signal);
  // The failed reading of a print, said as its reason.
  Step readFailed(std::size_t index, const PrintRead& read);

  // A print only Ghostscript reads made into a PDF, written into output;
  // with fit its pages as large as the print makes them (without the
  // largest side a PDF page may have: for the tiles).
  PdfResult ghostscriptPdf(std::size_t index, int output, bool fit, double largestSide);
  // PDFs joined into one by Ghostscript, written into output.
  PdfResult join(const std::vector<std::filesystem::path>& pdfs, const std::vector<PageUnit>& units,
                 int output);

 private:
  std::optional<PrinterCommands> commands();
  Step measureText(FilePrint& print, std::size_t index);
  Step measurePostScript(FilePrint& print, std::size_t index);

  const GrvpdfOptions& options_;
  const std::optional<std::filesystem::path>& dosFontFile_;
  std::ostream& err_;
  std::string title_;
  std::filesystem::path target_;
  int fd_ = -1;
  std::ifstream stream_;
  std::uintmax_t size_ = 0;
  std::vector<PrintPiece> pieces_;
  std::vector<FilePrint> prints_;
  WorkFolder work_{kWorkFolderName};
  Ghostscript gs_;
  std::optional<std::optional<PrinterCommands>> commands_;
  std::optional<std::string> dosFont_;
  PageFonts fonts_;
  std::unique_ptr<PageDrawer> drawer_;
};

}  // namespace grv
