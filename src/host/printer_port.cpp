#include "host/printer_port.h"

#include <cstdlib>
#include <filesystem>

namespace grv {

FilePrinterPort::FilePrinterPort(std::string path) : path_(std::move(path)) {}

namespace {
constexpr std::size_t kHeldBytes = 64 * 1024;
}  // namespace

FilePrinterPort::~FilePrinterPort() {
  deliver();
  if (file_ != nullptr) std::fclose(file_);
}

bool FilePrinterPort::open() {
  if (file_ != nullptr) return true;
  std::error_code ec;
  if (std::filesystem::is_directory(path_, ec)) return false;
  file_ = std::fopen(path_.c_str(), "ab");
  return file_ != nullptr;
}

// A destination that cannot be opened is reported at the first write; a
// write that fails later (a full disk) at the delivery that meets it.
bool FilePrinterPort::write(std::string_view bytes) {
  if (!open()) return false;
  held_.append(bytes);
  return held_.size() < kHeldBytes || deliver();
}

bool FilePrinterPort::flush() { return deliver(); }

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

std::string printerDestinationFromEnvironment() {
  const char* env = std::getenv("GRV_PRINTER");
  if (env == nullptr || *env == '\0') return "lpt1.prn";
  return env;
}

}  // namespace grv
