#include "grvprep/person_file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace grv::prep {
namespace {

std::string failure(const std::string& what, const std::filesystem::path& file) {
  return what + " " + file.string() + ": " + std::strerror(errno);
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A fresh file beside the target that no other run can be using.
int createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = ".";
    name += target.filename().string();
    name += ".new-";
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(attempt);
    temporary = target.parent_path() / name;
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::string replaceFileWhole(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::path temporary;
  int fd = createTemporary(target, temporary);
  if (fd < 0) return failure("cannot create a new file beside", target);

  // A replaced file keeps the permissions its owner gave it.
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

  std::string error;
  if (!writeAll(fd, bytes) || ::fsync(fd) != 0) error = failure("cannot write", temporary);
  if (::close(fd) != 0 && error.empty()) error = failure("cannot write", temporary);
  if (error.empty() && ::rename(temporary.c_str(), target.c_str()) != 0)
    error = failure("cannot replace", target);
  if (!error.empty()) ::unlink(temporary.c_str());
  return error;
}

}  // namespace grv::prep
