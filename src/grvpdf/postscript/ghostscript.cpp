#include "grvpdf/postscript/ghostscript.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <sstream>

#include "grvpdf/base/stop_signals.h"
#include "grvpdf/base/work_folder_name.h"
#include "host/whole_file.h"
#include "host/work_folder.h"
#include "host/write_failures.h"

extern char** environ;

namespace grv {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What the page device prints when it puts out a page: the count of pages
// and the progress come from these lines.
constexpr std::string_view kPageMark = "%%grvpdf-page\n";
constexpr const char* kCountPages =
    "<< /EndPage { exch pop 2 ne dup { (%%grvpdf-page\\n) print flush } if } bind >> setpagedevice";
// Ghostscript's messages kept for the user: its error lines are at the start.
constexpr std::size_t kKeptMessages = 64 * 1024;

// Closes a descriptor when it goes out of scope.
struct Descriptor {
  int fd = -1;
  ~Descriptor() { reset(); }
  void reset() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};

// SIGPIPE ignored while the job is written, so that a Ghostscript that stops
// reading early shows as its own error rather than ending this program.
struct PipeSignalIgnored {
  struct sigaction old {};
  PipeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &old);
  }
  ~PipeSignalIgnored() { sigaction(SIGPIPE, &old, nullptr); }
};

// The lines of Ghostscript's messages worth showing: its errors, without the
// stacks it dumps after them.
std::string errorLines(const std::string& log) {
  std::istringstream in(log);
  std::string line, shown;
  while (std::getline(in, line))
    if (line.find("Error") != std::string::npos) shown += "  " + line + "\n";
  return shown.empty() ? "  (Ghostscript gave no message)\n" : shown;
}

// The program file for a name, looked up in PATH as a shell would; empty
// when there is none.
std::string programFile(const std::string& name) {
  if (name.find('/') != std::string::npos) return ::access(name.c_str(), X_OK) == 0 ? name : "";
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    std::string file = (dir.empty() ? std::string(".") : dir) + "/" + name;
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(file.c_str(), X_OK) == 0)
      return file;
  }
  return "";
}

std::vector<std::string> environmentWithTempDir(const fs::path& tempDir) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (!std::string_view(*entry).starts_with("TMPDIR=")) env.emplace_back(*entry);
  if (!tempDir.empty()) env.push_back("TMPDIR=" + tempDir.string());
  return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

struct Child {
  int input, log, output;
  unsigned memoryMegabytes;
};

// In the new process, before Ghostscript starts: only calls that are safe
// between fork and exec. Its own process group, so that stopping it stops
// all it started; the kernel kills it when grvpdf dies, however it dies.
[[noreturn]] void becomeGhostscript(const Child& child, pid_t parent, const char* file, char** argv,
                                    char** envp, int report) {
  ::setpgid(0, 0);
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) ::_exit(127);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  ::sigaction(SIGPIPE, &dfl, nullptr);
  rlim_t bytes = static_cast<rlim_t>(child.memoryMegabytes) * 1024 * 1024;
  struct rlimit memory {
    bytes, bytes
  };
  ::setrlimit(RLIMIT_AS, &memory);
  ::dup2(child.input, 0);
  ::dup2(child.log, 1);
  ::dup2(child.log, 2);
  if (child.output >= 0) ::fcntl(child.output, F_SETFD, 0);
  ::execve(file, argv, envp);
  int error = errno;
  [[maybe_unused]] ssize_t written = ::write(report, &error, sizeof error);
  ::_exit(127);
}

struct Started {
  pid_t pid = -1;
  int error = 0;
};

Started start(const std::string& file, std::vector<std::string> args, std::vector<std::string> env,
              const Child& child) {
  std::vector<char*> argv = pointers(args), envp = pointers(env);
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return {-1, errno};
  Descriptor reportRead{report[0]}, reportWrite{report[1]};
  pid_t parent = ::getpid();
  pid_t pid = ::fork();
  if (pid < 0) return {-1, errno};
  if (pid == 0) becomeGhostscript(child, parent, file.c_str(), argv.data(), envp.data(), report[1]);
  ::setpgid(pid, pid);
  reportWrite.reset();
  int error = 0;
  ssize_t n;
  while ((n = ::read(reportRead.fd, &error, sizeof error)) < 0 && errno == EINTR) {
  }
  if (n == sizeof error) {
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return {-1, error};
  }
  return {pid, 0};
}

// Ghostscript's output as it comes: the page marks counted, the units of
// pages reported, the rest kept (up to a bound) for the messages.
struct Messages {
  std::string kept, tail;
  int pages = 0;
  int nextUnit = 1;  // of the page whose end is reported next
  std::vector<PageUnit> units;
  void take(std::string_view bytes, PageProgress* progress) {
    tail.append(bytes);
    for (;;) {
      std::size_t page = tail.find(kPageMark), unit = tail.find(kUnitMark);
      if (unit != std::string::npos && unit < page) {
        std::size_t end = tail.find('\n', unit);
        if (end == std::string::npos) break;  // the rest of it still to come
        keep(std::string_view(tail).substr(0, unit));
        nextUnit = std::atoi(tail.c_str() + unit + kUnitMark.size());
        tail.erase(0, end + 1);
      } else if (page != std::string::npos) {
        keep(std::string_view(tail).substr(0, page));
        tail.erase(0, page + kPageMark.size());
        ++pages;
        if (nextUnit > 1) units.push_back({pages, nextUnit});
        nextUnit = 1;
        if (progress != nullptr) progress->pageFinished();
      } else {
        break;
      }
    }
    // What cannot be the start of a mark is kept now; a unit's mark is held
    // whole until its line ends.
    std::size_t unit = tail.find(kUnitMark);
    std::size_t hold = unit != std::string::npos && tail.size() - unit < 64
                           ? tail.size() - unit
                           : std::min(tail.size(), std::max(kPageMark.size(), kUnitMark.size()) - 1);
    keep(std::string_view(tail).substr(0, tail.size() - hold));
    tail.erase(0, tail.size() - hold);
  }
  void keep(std::string_view bytes) {
    if (kept.size() < kKeptMessages) kept.append(bytes.substr(0, kKeptMessages - kept.size()));
  }
};

enum class Ending { finished, timedOut, stopped };

struct Waited {
  Ending ending = Ending::finished;
  int status = 0;
  int signal = 0;
};

void stopAndReap(pid_t pid, int& status) {
  ::kill(-pid, SIGKILL);
  ::kill(pid, SIGKILL);
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// The job's bytes a piece at a time: its texts as they are, its file
// pieces read as they are wanted.
class JobReader {
 public:
  explicit JobReader(const Job& job) : job_(job) {}
  // The bytes still to write of the current piece; empty at the end (or
  // when a file cannot be read: failed()).
  std::string_view pending() {
    while (at_ >= buffer_.size() && part_ < job_.size()) fill();
    return std::string_view(buffer_).substr(at_);
  }
  void written(std::size_t n) { at_ += n; }
  bool failed() const { return failed_; }

 private:
  void fill() {
    const JobPart& part = job_[part_];
    at_ = 0;
    buffer_.clear();
    if (part.file == nullptr) {
      buffer_ = part.text;
      ++part_;
      return;
    }
    if (read_ == 0) {
      part.file->clear();
      part.file->seekg(static_cast<std::streamoff>(part.offset));
    }
    std::uint64_t left = part.length - read_;
    buffer_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(left, 1 << 16)));
    part.file->read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    auto got = static_cast<std::size_t>(std::max<std::streamsize>(part.file->gcount(), 0));
    buffer_.resize(got);
    read_ += got;
    if (got == 0 && left > 0) failed_ = true;
    if (read_ >= part.length || got == 0) {
      ++part_;
      read_ = 0;
    }
  }

  const Job& job_;
  std::size_t part_ = 0;
  std::uint64_t read_ = 0;
  std::string buffer_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

// Feeds the job to Ghostscript, reads what it says and waits for it to end:
// by the deadline at the latest (PostScript can loop), or at once when a
// stop signal comes.
Waited feedAndWait(pid_t pid, Descriptor& input, JobReader& job, Descriptor& log, Messages& messages,
                   Clock::time_point deadline, PageProgress* progress) {
  if (input.fd >= 0) ::fcntl(input.fd, F_SETFL, O_NONBLOCK);
  ::fcntl(log.fd, F_SETFL, O_NONBLOCK);
  Waited waited;
  for (;;) {
    if (int sig = stopSignalWaiting()) {
      stopAndReap(pid, waited.status);
      return {Ending::stopped, waited.status, sig};
    }
    if (Clock::now() > deadline) {
      stopAndReap(pid, waited.status);
      return {Ending::timedOut, waited.status, 0};
    }
    pollfd fds[2] = {{log.fd, POLLIN, 0}, {input.fd, POLLOUT, 0}};
    ::poll(fds, input.fd >= 0 ? 2 : 1, 20);
    char buffer[8192];
    ssize_t got;
    while ((got = ::read(log.fd, buffer, sizeof buffer)) > 0)
      messages.take(std::string_view(buffer, static_cast<std::size_t>(got)), progress);
    if (input.fd >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      std::string_view bytes = job.pending();
      ssize_t n = bytes.empty() ? 0 : ::write(input.fd, bytes.data(), bytes.size());
      if (n > 0) job.written(static_cast<std::size_t>(n));
      // All written, or Ghostscript stopped reading (its status tells why):
      // the end of its input.
      if (job.pending().empty() || (n < 0 && errno != EAGAIN && errno != EINTR)) input.reset();
    }
    if (::waitpid(pid, &waited.status, WNOHANG) == pid) {
      // What it wrote last, after the pipe was read.
      while ((got = ::read(log.fd, buffer, sizeof buffer)) > 0)
        messages.take(std::string_view(buffer, static_cast<std::size_t>(got)), progress);
      return waited;
    }
  }
}

PdfResult failure(const std::string& message) { return {false, message, 0, 0, {}}; }

// Whether the file has grown to the process's file-size limit.
bool atFileSizeLimit(int fd) {
  rlimit limit{};
  struct stat written {};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
  return ::fstat(fd, &written) == 0 && static_cast<rlim_t>(written.st_size) >= limit.rlim_cur;
}

std::string memoryMessage(const Ghostscript& gs) {
  return "Ghostscript ran out of memory: it may take " + std::to_string(gs.memoryMegabytes) +
         " MB (--memory sets another bound)";
}

// Ghostscript with the switches and then the inputs (the page counting
// between them), the job on its standard input.
PdfResult runGhostscript(Ghostscript& gs, const std::vector<std::string>& switches,
                         const std::vector<std::string>& inputs, const Job& job, bool withInput, int output) {
  std::string file = programFile(gs.program);
  if (file.empty())
    return failure("Ghostscript (the program " + gs.program +
                   ") is not installed; install it (on Debian: apt-get install ghostscript) and try again");
  if (!gs.deadline) gs.deadline = Clock::now() + gs.timeLimit;
  // clang-format off
  std::vector<std::string> args = {gs.program, "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pdfwrite",
                                   "-sOutputFile=" + descriptorPath(output).string()};
  // clang-format on
  args.insert(args.end(), switches.begin(), switches.end());
  args.insert(args.end(), {"-c", kCountPages, "-f"});
  args.insert(args.end(), inputs.begin(), inputs.end());

  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0)
    return failure(std::string("cannot start Ghostscript: ") + std::strerror(errno));
  Descriptor inputRead{ends[0]}, inputWrite{ends[1]};
  if (!withInput) {
    inputWrite.reset();
    inputRead.reset();
    inputRead.fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  }
  if (::pipe2(ends, O_CLOEXEC) != 0)
    return failure(std::string("cannot start Ghostscript: ") + std::strerror(errno));
  Descriptor logRead{ends[0]}, logWrite{ends[1]};

  Started started = start(file, std::move(args), environmentWithTempDir(gs.tempDir),
                          Child{inputRead.fd, logWrite.fd, output, gs.memoryMegabytes});
  inputRead.reset();
  logWrite.reset();
  if (started.error != 0)
    return failure("cannot start Ghostscript: " + std::string(std::strerror(started.error)));
  Messages messages;
  Waited waited;
  JobReader reader(job);
  {
    PipeSignalIgnored quietPipe;
    waited = feedAndWait(started.pid, inputWrite, reader, logRead, messages, *gs.deadline, gs.progress);
  }
  if (reader.failed()) return failure("cannot read the printer file");
  if (waited.ending == Ending::stopped) return {false, "stopped", 0, waited.signal, {}};
  if (waited.ending == Ending::timedOut)
    return failure("Ghostscript had not finished after " + std::to_string(gs.timeLimit.count()) +
                   " s and was stopped (--time-limit sets another limit)");
  bool finished = WIFEXITED(waited.status) && WEXITSTATUS(waited.status) == 0;
  if (messages.kept.find("VMerror") != std::string::npos) return failure(memoryMessage(gs));
  if (!finished || messages.kept.find("Error") != std::string::npos) {
    // A PDF that reached the file-size limit is said as such, however
    // Ghostscript took the failed write (an ioerror, or the signal).
    if (atFileSizeLimit(output) || (WIFSIGNALED(waited.status) && WTERMSIG(waited.status) == SIGXFSZ))
      return failure("cannot write the PDF: " + writeFailureText(EFBIG));
    if (WIFSIGNALED(waited.status) && messages.kept.find("Error") == std::string::npos)
      return failure("Ghostscript ended by signal " + std::to_string(WTERMSIG(waited.status)) +
                     " (it may take " + std::to_string(gs.memoryMegabytes) +
                     " MB; --memory sets another bound)");
    return failure("Ghostscript could not make a PDF of it:\n" + errorLines(messages.kept));
  }
  struct stat written {};
  if (::fstat(output, &written) != 0 || written.st_size == 0) return failure("Ghostscript wrote no PDF");
  return {true, {}, messages.pages, 0, std::move(messages.units)};
}

}  // namespace

std::chrono::seconds timeLimitFor(std::uintmax_t inputBytes) {
  constexpr std::uintmax_t megabyte = 1024 * 1024;
  auto megabytes = static_cast<std::chrono::seconds::rep>((inputBytes + megabyte - 1) / megabyte);
  return kBaseTimeLimit + kTimePerMegabyte * megabytes;
}

PdfResult writePdfFromJob(Ghostscript& gs, const Job& job, int output) {
  return runGhostscript(gs, {"-dAutoRotatePages=/PageByPage"}, {"-"}, job, true, output);
}

PdfResult writePdfFromJob(Ghostscript& gs, std::string_view job, int output) {
  return writePdfFromJob(gs, Job{JobPart{std::string(job)}}, output);
}

PdfResult joinPdfs(Ghostscript& gs, const std::vector<fs::path>& pdfs, const std::vector<PageUnit>& units,
                   std::string_view statements, int output) {
  // The pieces' pages stay as they were turned.
  std::vector<std::string> switches = {"-dAutoRotatePages=/None"}, inputs;
  std::string last(statements);
  if (!units.empty()) {
    // The pages of larger units read in those units and given them again.
    switches.push_back("-dNoUserUnit");
    for (const PageUnit& unit : units)
      last += "[ {Page" + std::to_string(unit.page) + "} << /UserUnit " + std::to_string(unit.unit) +
              " >> /PUT pdfmark\n";
  }
  for (const auto& pdf : pdfs) inputs.push_back(pdf.string());
  inputs.insert(inputs.end(), {"-c", last});
  return runGhostscript(gs, switches, inputs, Job{}, false, output);
}

PdfResult writePdf(std::string_view job, const fs::path& target, Ghostscript gs) {
  std::error_code ec;
  fs::path absolute = fs::absolute(target, ec);
  if (ec || !fs::is_directory(absolute.parent_path(), ec))
    return failure("the folder of " + target.string() + " does not exist");
  StagedFile fresh(absolute);
  if (!fresh.ok()) return failure(fresh.error());
  WorkFolder work(kWorkFolderName);
  if (work.path().empty())
    return failure(std::string("cannot make a temporary folder: ") + std::strerror(errno));
  if (gs.tempDir.empty()) gs.tempDir = work.path();
  PdfResult result = writePdfFromJob(gs, job, fresh.fd());
  if (!result.ok) return result;
  if (!fresh.commit()) return failure(fresh.error());
  return result;
}

}  // namespace grv
