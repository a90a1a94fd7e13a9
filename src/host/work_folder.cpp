/*
 * Gives a run its own folder under the system's temporary folder and removes it with the object.
 * The process number in the folder's name lets removeLeftoverWorkFolders recognise folders whose
 * process ended without removing them.
 */
#include "host/work_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace grv {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kRandomLetters = 6;  // what mkdtemp adds

// The process number in "PID-XXXXXX"; 0 when the text is not of that form.
pid_t runOf(const std::string& rest) {
  std::size_t dash = rest.find('-');
  if (dash == std::string::npos || rest.size() != dash + 1 + kRandomLetters) return 0;
  std::string digits = rest.substr(0, dash);
  // At most nine digits, so std::stol cannot overflow and the number fits a 32-bit pid_t.
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
    return 0;
  return static_cast<pid_t>(std::stol(digits));
}

// Signal 0 only checks that the process exists; ESRCH means there is none, while EPERM means it
// lives under another user. Run 0 is ruled out first, since kill would take it for the caller's
// process group.
bool runIsGone(pid_t run) { return run > 0 && run != ::getpid() && ::kill(run, 0) != 0 && errno == ESRCH; }

std::string runMark(std::string_view program) { return std::string(program) + "-"; }

}  // namespace

WorkFolder::WorkFolder(std::string_view program) {
  std::error_code ec;
  fs::path temp = fs::temp_directory_path(ec);
  if (ec) return;
  std::string pattern = (temp / (runMark(program) + std::to_string(::getpid()) + "-XXXXXX")).string();
  // mkdtemp writes the chosen letters into pattern itself; on failure path_ stays empty, which
  // createFile and the destructor check.
  if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

WorkFolder::~WorkFolder() {
  std::error_code ec;
  if (!path_.empty()) fs::remove_all(path_, ec);
}

int WorkFolder::createFile(const std::string& name) const {
  if (path_.empty()) {
    errno = ENOENT;
    return -1;
  }
  return ::open((path_ / name).c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

void removeLeftoverWorkFolders(std::string_view program) {
  std::error_code ec;
  fs::path temp = fs::temp_directory_path(ec);
  if (ec) return;
  const std::string prefix = runMark(program);
  for (fs::directory_iterator it(temp, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0 || !runIsGone(runOf(name.substr(prefix.size()))))
      continue;
    // Only this user's own folders, never through a link: the shared
    // temporary folder holds everyone's.
    struct stat info {};
    std::error_code ignored;
    // lstat looks at the entry itself, so a link to a folder fails S_ISDIR.
    if (::lstat(it->path().c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid())
      fs::remove_all(it->path(), ignored);
  }
}

}  // namespace grv
