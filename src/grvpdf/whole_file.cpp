#include "grvpdf/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace grv {

std::string replaceFileWhole(const std::filesystem::path& target,
                             const std::function<bool(int fd, std::string& reason)>& write) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path absolute = fs::absolute(target, ec);
  if (ec || !fs::is_directory(absolute.parent_path(), ec)) return "the folder of " + target.string() + " does not exist";
  // A name of its own, taken only if nobody has it (O_EXCL): another run or
  // another program's file of that name is never written into.
  fs::path fresh;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    fresh = absolute.parent_path() /
            ("." + absolute.filename().string() + ".grvpdf-" + std::to_string(::getpid()) + "-" + std::to_string(attempt));
    fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return "cannot write in the folder of " + target.string() + ": " + std::strerror(errno);
  std::string reason;
  bool written = write(fd, reason);
  if (::close(fd) != 0 && written) {
    written = false;
    reason = std::strerror(errno);
  }
  if (written) fs::rename(fresh, absolute, ec);
  if (!written || ec) {
    fs::remove(fresh, ec);
    return "cannot write " + target.string() + ": " + (reason.empty() ? ec.message() : reason);
  }
  return {};
}

}  // namespace grv
