#include "grvpdf/pdf_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace grv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRunMark = "grvpdf-";
constexpr std::size_t kRandomLetters = 6;  // what mkstemp and mkdtemp add

std::string hiddenPrefix(const fs::path& target) { return "." + target.filename().string() + "." + kRunMark; }

// The process number in "PID" or "PID-XXXXXX" (the latter the names of this
// version, the former those of older ones); 0 when the text is neither.
pid_t runOf(const std::string& rest, bool withLetters) {
  std::size_t dash = rest.find('-');
  std::string digits = rest.substr(0, dash);
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  bool lettersThere = dash != std::string::npos && rest.size() == dash + 1 + kRandomLetters;
  if (dash != std::string::npos && !lettersThere) return 0;
  if (withLetters && !lettersThere) return 0;
  return static_cast<pid_t>(std::stol(digits));
}

bool runIsGone(pid_t run) { return run > 0 && run != ::getpid() && ::kill(run, 0) != 0 && errno == ESRCH; }

fs::path folderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : "."; }

// Every entry of the folder whose name starts with the prefix and names a run
// that is gone.
template <typename Remove>
void forDeadRuns(const fs::path& dir, const std::string& prefix, bool withLetters, Remove remove) {
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    if (runIsGone(runOf(name.substr(prefix.size()), withLetters))) remove(it->path());
  }
}

}  // namespace

int createUniqueFile(const fs::path& dir, const std::string& prefix, fs::path& made) {
  std::string pattern = (dir / (prefix + std::to_string(::getpid()) + "-XXXXXX")).string();
  int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  made = pattern;
  // mkstemp makes the file for its owner alone; the PDF gets the permissions
  // any new file of the user gets.
  mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  return fd;
}

fs::path descriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

HiddenPdf::HiddenPdf(const fs::path& target) : target_(target) {
  fd_ = createUniqueFile(folderOf(target), hiddenPrefix(target), path_);
}

HiddenPdf::~HiddenPdf() {
  if (fd_ >= 0) ::close(fd_);
  if (!path_.empty() && !placed_) ::unlink(path_.c_str());
}

std::string HiddenPdf::putInPlace() {
  if (::fsync(fd_) != 0 || ::rename(path_.c_str(), target_.c_str()) != 0) return std::strerror(errno);
  placed_ = true;
  return {};
}

WorkFolder::WorkFolder() {
  std::error_code ec;
  fs::path temp = fs::temp_directory_path(ec);
  if (ec) return;
  std::string pattern = (temp / (kRunMark + std::to_string(::getpid()) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

WorkFolder::~WorkFolder() {
  std::error_code ec;
  if (!path_.empty()) fs::remove_all(path_, ec);
}

void removeLeftoversOfDeadRuns(const fs::path& target) {
  forDeadRuns(folderOf(target), hiddenPrefix(target), false, [](const fs::path& file) {
    std::error_code ec;
    if (fs::symlink_status(file, ec).type() == fs::file_type::regular) fs::remove(file, ec);
  });
  std::error_code ec;
  fs::path temp = fs::temp_directory_path(ec);
  if (ec) return;
  forDeadRuns(temp, kRunMark, true, [](const fs::path& folder) {
    // Only this user's own folders: the shared temporary folder holds
    // everyone's.
    struct stat info {};
    std::error_code ignored;
    if (::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid())
      fs::remove_all(folder, ignored);
  });
}

}  // namespace grv
