// The printer as a PDF maker: every print run is written to a private file
// as it goes, and when the run ends it is made into a PDF of its own, named
// after what was printed and when. The user is then told where it is, or
// why there is none.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "host/clock.h"
#include "host/printer_port.h"
#include "host/work_folder.h"
#include "pdfprinter/pdf_destination.h"

namespace grv {

// What became of one run's PDF.
struct PdfMade {
  enum class Outcome { written, nothingPrinted, failed } outcome = Outcome::failed;
  std::string problem;  // why it failed, in a user's words
};

// Makes the PDF of a printer file; onePage for a print that is one page as
// large as what it holds.
using PdfMaker = std::function<PdfMade(const std::filesystem::path& printerFile,
                                       const std::filesystem::path& pdf, bool onePage)>;

class PdfPrinterPort : public PrinterPort {
 public:
  PdfPrinterPort(std::string destination, Clock& clock, PdfMaker maker);
  ~PdfPrinterPort() override;
  PdfPrinterPort(const PdfPrinterPort&) = delete;
  PdfPrinterPort& operator=(const PdfPrinterPort&) = delete;

  bool write(std::string_view bytes) override;
  bool flush() override;
  // The run ends: its PDF is made, if anything was printed.
  bool close() override;
  std::string destination() const override { return destination_; }
  void beginRun(const PrintRun& run) override { run_ = run; }
  std::string finishingNotice() const override;
  std::string takeNotice() override;

 private:
  bool startRunFile();
  void endRun();

  std::string destination_;
  PdfDestination where_;
  Clock& clock_;
  PdfMaker maker_;
  PrintRun run_;
  DateTime started_;
  std::unique_ptr<WorkFolder> folder_;
  std::unique_ptr<FilePrinterPort> runFile_;  // the run's bytes, while a run is being printed
  std::filesystem::path runPath_;
  int runs_ = 0;
  std::string notice_;
};

}  // namespace grv
