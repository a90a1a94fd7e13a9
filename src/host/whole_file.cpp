#include "host/whole_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

#include "host/write_failures.h"

namespace grv {
namespace {

namespace fs = std::filesystem;

std::string failure(const std::string& what, const fs::path& file, int error) {
  return what + " " + file.string() + ": " + writeFailureText(error);
}

std::string temporaryPrefix(const fs::path& target) { return "." + target.filename().string() + ".new-"; }

fs::path folderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : "."; }

// Sixteen hex digits nobody can guess, so no one can have a link waiting
// at the name (and O_EXCL refuses one that is there all the same).
std::string randomPart() {
  std::random_device source;
  std::uint64_t bits = (static_cast<std::uint64_t>(source()) << 32) ^ source();
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(16, '0');
  for (char& c : out) {
    c = kHex[bits & 15];
    bits >>= 4;
  }
  return out;
}

// How the tail after the process number looks in a temporary name.
enum class Tail { hex, bare, mkstemp };

bool tailFits(std::string_view tail, Tail form) {
  if (form == Tail::bare) return tail.empty();
  if (tail.empty()) return false;
  for (char c : tail) {
    auto u = static_cast<unsigned char>(c);
    bool fits = form == Tail::hex ? std::isxdigit(u) && !std::isupper(u) : std::isalnum(u) != 0;
    if (!fits) return false;
  }
  return form == Tail::hex || tail.size() == 6;
}

// The writer of a temporary name's rest: "<pid>-<hex digits>", and the forms
// of earlier versions, the bare "<pid>" and mkstemp's "<pid>-XXXXXX"; 0 for
// any other rest.
pid_t writerOf(const std::string& rest, Tail form) {
  const auto dash = form == Tail::bare ? rest.size() : rest.find('-');
  if (dash == 0 || dash == std::string::npos || dash > 9) return 0;
  for (std::size_t i = 0; i < dash; ++i)
    if (rest[i] < '0' || rest[i] > '9') return 0;
  std::string_view tail = form == Tail::bare ? std::string_view{} : std::string_view(rest).substr(dash + 1);
  return tailFits(tail, form) ? static_cast<pid_t>(std::stol(rest.substr(0, dash))) : 0;
}

bool processEnded(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// A folder's entries reach the disk with it, so the renamed file is there
// after a power cut too. Best effort: some file systems refuse it.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

fs::path linkTarget(fs::path file) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(file, ec)) return file;
    fs::path next = fs::read_symlink(file, ec);
    if (ec) return file;
    file = next.is_absolute() ? next : file.parent_path() / next;
  }
  return file;
}

namespace {

// The writer of a temporary name of today's form, ".NAME.new-PID-HEX", for
// any NAME; 0 for any other name.
pid_t writerOfAnyTemporary(const std::string& name) {
  constexpr std::string_view kMark = ".new-";
  const std::size_t mark = name.rfind(kMark);
  if (name.empty() || name[0] != '.' || mark == std::string::npos || mark < 2) return 0;
  return writerOf(name.substr(mark + kMark.size()), Tail::hex);
}

}  // namespace

void removeLeftoverTemporaries(const fs::path& link) {
  const fs::path target = linkTarget(link);
  const std::string ours = temporaryPrefix(target);
  // Earlier versions of ged2paf and grvpdf staged files as ".NAME.ged2paf-PID"
  // and ".NAME.grvpdf-PID", and grvpdf later as ".NAME.grvpdf-PID-XXXXXX".
  // Those are known for this target only; today's form for any file of the
  // folder.
  const std::string ged2paf = "." + target.filename().string() + ".ged2paf-",
                    grvpdf = "." + target.filename().string() + ".grvpdf-";
  const std::pair<const std::string&, Tail> forms[] = {
      {ours, Tail::hex}, {ged2paf, Tail::bare}, {grvpdf, Tail::bare}, {grvpdf, Tail::mkstemp}};
  std::error_code ec;
  for (fs::directory_iterator it(folderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    pid_t writer = writerOfAnyTemporary(name);
    for (const auto& [prefix, form] : forms)
      if (writer == 0 && name.compare(0, prefix.size(), prefix) == 0)
        writer = writerOf(name.substr(prefix.size()), form);
    if (writer <= 0 || writer == ::getpid() || !processEnded(writer)) continue;
    std::error_code ignored;
    if (it->symlink_status(ignored).type() == fs::file_type::regular) fs::remove(it->path(), ignored);
  }
}

StagedFile::StagedFile(const fs::path& link, FileCalls calls)
    : calls_(std::move(calls)), target_(linkTarget(link)) {
  struct stat old {};
  const bool replacing = ::stat(target_.c_str(), &old) == 0;
  // A folder, a device or a pipe is never renamed over.
  if (replacing && !S_ISREG(old.st_mode)) {
    error_ = target_.string() + " is not a plain file";
    return;
  }
  removeLeftoverTemporaries(target_);
  // Made for the owner alone while it is written when it replaces a file,
  // which then lends it its permissions; a new file gets the usual ones.
  const mode_t mode = replacing ? S_IRUSR | S_IWUSR : 0666;
  int error = EEXIST;
  for (int attempt = 0; attempt < 100 && fd_ < 0 && error == EEXIST; ++attempt) {
    path_ = folderOf(target_) / (temporaryPrefix(target_) + std::to_string(::getpid()) + "-" + randomPart());
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    error = fd_ < 0 ? errno : 0;
  }
  if (fd_ < 0) {
    error_ = failure("cannot create a new file beside", target_, error);
    return;
  }
  created_ = true;
  if (replacing && ::fchmod(fd_, old.st_mode & 07777) != 0) error_ = failure("cannot write", target_, errno);
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : calls_(std::move(other.calls_)), target_(std::move(other.target_)), path_(std::move(other.path_)),
      fd_(other.fd_), created_(other.created_), error_(std::move(other.error_)) {
  other.fd_ = -1;
  other.created_ = false;
}

StagedFile::~StagedFile() { discard(); }

bool StagedFile::write(std::string_view bytes) {
  if (!ok()) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = calls_.write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = failure("cannot write", target_, n < 0 ? errno : ENOSPC);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool StagedFile::commit() {
  if (ok() && ::fsync(fd_) != 0) error_ = failure("cannot write", target_, errno);
  if (fd_ >= 0 && ::close(fd_) != 0 && ok()) error_ = failure("cannot write", target_, errno);
  fd_ = -1;
  if (ok() && calls_.rename(path_.c_str(), target_.c_str()) != 0)
    error_ = failure("cannot replace", target_, errno);
  if (!ok()) {
    discard();
    return false;
  }
  created_ = false;
  syncFolder(folderOf(target_));
  return true;
}

void StagedFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (created_) ::unlink(path_.c_str());
  created_ = false;
}

fs::path descriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

Replaced replaceFileWhole(const fs::path& target, std::string_view bytes, FileCalls calls) {
  StagedFile staged(target, std::move(calls));
  if (staged.write(bytes) && staged.commit()) return {};
  return {staged.error()};
}

}  // namespace grv
