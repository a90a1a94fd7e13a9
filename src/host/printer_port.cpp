#include "host/printer_port.h"

#include <cstdlib>
#include <filesystem>

namespace grv {

FilePrinterPort::FilePrinterPort(std::string path) : path_(std::move(path)) {}

FilePrinterPort::~FilePrinterPort() {
  if (file_ != nullptr) std::fclose(file_);
}

bool FilePrinterPort::write(std::string_view bytes) {
  if (file_ == nullptr) {
    std::error_code ec;
    if (std::filesystem::is_directory(path_, ec)) return false;
    file_ = std::fopen(path_.c_str(), "ab");
    if (file_ == nullptr) return false;
  }
  if (bytes.empty()) return true;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
  ok = std::fflush(file_) == 0 && ok;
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
