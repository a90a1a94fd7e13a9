#include "host/printer_port.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace grv {

FilePrinterPort::FilePrinterPort(std::string path) : path_(std::move(path)) {}

namespace {
constexpr std::size_t kHeldBytes = 64 * 1024;
}  // namespace

FilePrinterPort::~FilePrinterPort() { close(); }

// Opened without waiting: a FIFO that nobody reads (or a device that is not
// ready to be opened) is refused at once instead of holding the program in
// the open, where Esc cannot reach it. The writes themselves wait as usual.
bool FilePrinterPort::open() {
  if (file_ != nullptr) return true;
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  if (!holdForThisRun(fd)) {
    ::close(fd);
    return false;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 || (file_ = ::fdopen(fd, "ab")) == nullptr) {
    ::close(fd);
    return false;
  }
  return true;
}

// Another program's run that holds the destination is waited for, as long
// as the wait says so. A destination that cannot be locked at all (a file
// system without locks) is written as it is.
bool FilePrinterPort::holdForThisRun(int fd) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
  bool held = false;
  while (inUse_ && inUse_(false)) {
    ::usleep(100 * 1000);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
      held = true;
      break;
    }
  }
  if (inUse_) inUse_(true);
  return held;
}

// A destination that cannot be opened is reported at the first write; a
// write that fails later (a full disk) at the delivery that meets it.
bool FilePrinterPort::write(std::string_view bytes) {
  if (!open()) return false;
  held_.append(bytes);
  return held_.size() < kHeldBytes || deliver();
}

bool FilePrinterPort::flush() { return deliver(); }

bool FilePrinterPort::close() {
  const bool delivered = deliver();
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  return delivered;
}

bool FilePrinterPort::deliver() {
  if (held_.empty()) return true;
  if (!open()) {
    held_.clear();
    return false;
  }
  bool ok = std::fwrite(held_.data(), 1, held_.size(), file_) == held_.size();
  ok = std::fflush(file_) == 0 && ok;
  held_.clear();
  if (!ok) {
    // Start afresh on the next write; a full disk may have room again.
    std::fclose(file_);
    file_ = nullptr;
  }
  return ok;
}

bool printsToPdf(const std::string& destination) {
  if (destination.empty()) return false;
  if (destination.back() == '/') return true;
  std::error_code ec;
  if (std::filesystem::is_directory(destination, ec)) return true;
  const std::string_view name(destination);
  constexpr std::string_view kPdf = ".pdf";
  if (name.size() <= kPdf.size()) return false;
  const std::string_view end = name.substr(name.size() - kPdf.size());
  for (std::size_t i = 0; i < kPdf.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(end[i])) != kPdf[i]) return false;
  return true;
}

std::string printerDestinationFromEnvironment() {
  const char* env = std::getenv("GRV_PRINTER");
  if (env == nullptr || *env == '\0') return "lpt1.prn";
  return env;
}

}  // namespace grv
