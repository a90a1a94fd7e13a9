// LPT1: the printer as a byte stream with unlimited line width.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace grv {

// What a print run holds, for a port that makes every run a document of its
// own and names it after the run.
struct PrintRun {
  std::string name = "print";  // a word or two joined by hyphens: "charts", "poster"
  bool onePage = false;  // one page as large as what it holds (a poster)
};

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Sends bytes to the printer; false when they could not be delivered.
  virtual bool write(std::string_view bytes) = 0;
  // Delivers whatever a port holds back; false when it could not.
  virtual bool flush() { return true; }
  // Delivers and lets the destination go; the next write takes it afresh.
  virtual bool close() { return flush(); }
  // Where the bytes go, for messages to the user.
  virtual std::string destination() const = 0;

  // A print run starts (the port that keeps runs apart names it).
  virtual void beginRun(const PrintRun&) {}
  // How to wait while another program's print holds the destination: asked
  // again and again, a tenth of a second apart, whether to go on waiting
  // (false gives this print up: the write fails); then once more with
  // ended true when the wait is over, either way.
  using InUseWait = std::function<bool(bool ended)>;
  virtual void waitWhileInUse(InUseWait wait) { (void)wait; }
  // What close() will be busy with, to show meanwhile; empty when it is quick.
  virtual std::string finishingNotice() const { return {}; }
  // What the user is to be told of the run close() ended, once; empty when
  // there is nothing to tell.
  virtual std::string takeNotice() { return {}; }
};

// The file or device named by GRV_PRINTER (default lpt1.prn in the current
// directory), opened for appending on the first write and let go by
// close(), so each print run finds the file as it is then (made again when
// it was removed in between). Bytes are held until 64 KiB have gathered or
// flush() or close() is called, so a print of millions of lines is not
// millions of system calls, and what a run printed is all on its way once
// it ends. While a run has the destination open it holds it for itself (an
// advisory lock), so two programs printing to it at once never mix their
// bytes: the second waits.
class FilePrinterPort : public PrinterPort {
 public:
  explicit FilePrinterPort(std::string path);
  ~FilePrinterPort() override;
  FilePrinterPort(const FilePrinterPort&) = delete;
  FilePrinterPort& operator=(const FilePrinterPort&) = delete;

  bool write(std::string_view bytes) override;
  bool flush() override;
  bool close() override;
  std::string destination() const override { return path_; }
  void waitWhileInUse(InUseWait wait) override { inUse_ = std::move(wait); }

 private:
  bool open();
  bool holdForThisRun(int fd);
  bool deliver();

  std::string path_;
  std::FILE* file_ = nullptr;
  std::string held_;
  InUseWait inUse_;
};

// GRV_PRINTER, or lpt1.prn when it is unset or empty.
std::string printerDestinationFromEnvironment();

// A destination that ends in .pdf (in any case) or names a folder (one that
// is there, or any name ending in a slash) is a PDF printer: every print run
// becomes a PDF of its own.
bool printsToPdf(const std::string& destination);

}  // namespace grv
