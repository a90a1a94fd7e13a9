/*
 * Gathers the bytes of a print run in a private file and has that file made into a PDF when the
 * run is closed. The first write that holds bytes opens the file, and a set runFile_ marks the run
 * as under way. close names the PDF, calls the maker and leaves a notice that can be taken once.
 * beginRun has to come before close, which reads the run's name and page setting.
 */
#include "pdfprinter/pdf_printer_port.h"

#include <unistd.h>

#include <utility>

namespace grv {
namespace fs = std::filesystem;

namespace {
constexpr std::string_view kWorkFolderName = "grv-print";
}  // namespace

PdfPrinterPort::PdfPrinterPort(std::string destination, Clock& clock, PdfMaker maker)
    : destination_(std::move(destination)), where_(pdfDestinationOf(destination_)), clock_(clock),
      maker_(std::move(maker)) {}

PdfPrinterPort::~PdfPrinterPort() {
  // The run file is let go before the folder that holds it; a run not closed by now gets no PDF.
  runFile_.reset();
  folder_.reset();
}

// The private folder is made at the first print of the program's run, and
// the folders that runs killed outright left are removed then.
bool PdfPrinterPort::startRunFile() {
  if (runFile_) return true;
  if (!folder_) {
    removeLeftoverWorkFolders(kWorkFolderName);
    folder_ = std::make_unique<WorkFolder>(kWorkFolderName);
  }
  if (folder_->path().empty()) return false;
  runPath_ = folder_->path() / ("run-" + std::to_string(++runs_) + ".prn");
  const int fd = folder_->createFile(runPath_.filename().string());
  if (fd < 0) return false;
  ::close(fd);
  runFile_ = std::make_unique<FilePrinterPort>(runPath_.string());
  // The PDF's name carries the time of the first bytes, not of the close.
  started_ = clock_.now();
  return true;
}

// A run whose bytes cannot all be kept makes no PDF: what it wrote goes.
bool PdfPrinterPort::write(std::string_view bytes) {
  if (bytes.empty()) return true;
  if (startRunFile() && runFile_->write(bytes)) return true;
  endRun();
  return false;
}

bool PdfPrinterPort::flush() { return !runFile_ || runFile_->flush(); }

std::string PdfPrinterPort::finishingNotice() const { return runFile_ ? "Making the PDF ..." : ""; }

bool PdfPrinterPort::close() {
  if (!runFile_) return true;
  if (!runFile_->close()) {
    endRun();
    return false;
  }
  const fs::path pdf = pdfNameFor(where_, run_, started_);
  const PdfMade made = maker_(runPath_, pdf, run_.onePage);
  // A failed maker still lets close return true: the notice alone tells of it.
  switch (made.outcome) {
    case PdfMade::Outcome::written: notice_ = "The PDF is written: " + pdf.string(); break;
    case PdfMade::Outcome::nothingPrinted: notice_ = "Nothing was printed, so no PDF was made."; break;
    case PdfMade::Outcome::failed: notice_ = "The PDF could not be made: " + made.problem; break;
  }
  endRun();
  return true;
}

void PdfPrinterPort::endRun() {
  runFile_.reset();
  std::error_code ec;
  fs::remove(runPath_, ec);
  // A blank run keeps this one's name and page setting from passing to the next.
  run_ = PrintRun{};
}

std::string PdfPrinterPort::takeNotice() { return std::exchange(notice_, {}); }

}  // namespace grv
