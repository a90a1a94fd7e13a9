/*
 * Replaces a file by way of a temporary one in the same directory. replaceFileWhole first resolves
 * a link and clears away leftovers, then creates, writes, syncs and closes the temporary file, and
 * renames it as the last step. The name of the temporary file carries the process number of its
 * writer, which is how removeLeftovers tells a dead run's file from one still in use.
 */
#include "grvprep/person_file_output.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/whole_file.h"

namespace grv::prep {
namespace {

// Reads errno, so it has to be called straight after the step that failed, before another call can
// change it.
std::string failure(const std::string& what, const std::filesystem::path& file) {
  return what + " " + file.string() + ": " + std::strerror(errno);
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // An interrupted write has stored nothing and is tried again; a short one goes on from the
    // bytes already done.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string temporaryPrefix(const std::filesystem::path& target) {
  return "." + target.filename().string() + ".new-";
}

// A fresh file beside the target that no other run can be using.
int createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = temporaryPrefix(target);
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(attempt);
    temporary = target.parent_path() / name;
    // O_EXCL makes the open fail if the name exists, so a file is never shared or overwritten.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a name already taken moves on to the next number; other errors return at once with
    // errno still set for the message.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// "<pid>-<n>" of a temporary name; 0 when the rest of the name is not that.
pid_t writerOf(const std::string& rest) {
  auto dash = rest.find('-');
  // Both numbers must be there: 4711-0 gives 4711, while -0 and 4711- give 0.
  if (dash == 0 || dash == std::string::npos || dash + 1 == rest.size()) return 0;
  for (std::size_t i = 0; i < rest.size(); ++i)
    if (i != dash && (rest[i] < '0' || rest[i] > '9')) return 0;
  // At most nine digits, so the number fits both stol and pid_t.
  if (dash > 9) return 0;
  return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
}

// A run that was killed leaves its temporary file behind: a later run
// removes those whose writer no longer runs.
void removeLeftovers(const std::filesystem::path& target) {
  const std::string prefix = temporaryPrefix(target);
  const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    pid_t writer = writerOf(name.substr(prefix.size()));
    // Zero must not reach kill, where it would mean the whole process group.
    if (writer <= 0 || writer == ::getpid()) continue;
    // Signal 0 sends nothing and only asks whether the process exists. A refusal for lack of
    // permission means that it does, so only ESRCH lets the file go.
    if (::kill(writer, 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    if (it->is_regular_file(ignored) && !it->is_symlink(ignored)) std::filesystem::remove(it->path(), ignored);
  }
}

}  // namespace

std::string replaceFileWhole(const std::filesystem::path& link, const std::vector<std::uint8_t>& bytes) {
  const std::filesystem::path target = linkTarget(link);
  // Works on the resolved target, since the temporary files lie beside the real file and not
  // beside the link. A rename also needs both names on one file system.
  removeLeftovers(target);
  std::filesystem::path temporary;
  int fd = createTemporary(target, temporary);
  if (fd < 0) return failure("cannot create a new file beside", target);

  // A replaced file keeps the permissions its owner gave it.
  struct stat old {};
  // fchmod sets the mode exactly, whereas a file without a predecessor keeps 0666 less the umask.
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

  std::string error;
  // The sync comes before the rename, so the old file is not given up for data the disk has yet to
  // take.
  if (!writeAll(fd, bytes) || ::fsync(fd) != 0) error = failure("cannot write", temporary);
  // close can report a late write error; an earlier message is kept because it names the first
  // cause.
  if (::close(fd) != 0 && error.empty()) error = failure("cannot write", temporary);
  if (error.empty() && ::rename(temporary.c_str(), target.c_str()) != 0)
    error = failure("cannot replace", target);
  if (!error.empty()) ::unlink(temporary.c_str());
  return error;
}

}  // namespace grv::prep
