#include "grvpdf/ghostscript.h"

#include "grvpdf/private_temp_dir.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

extern char** environ;

namespace grv {
namespace {

namespace fs = std::filesystem;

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

std::string readAll(int fd) {
  std::string text;
  ::lseek(fd, 0, SEEK_SET);
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

// The lines of Ghostscript's messages worth showing: its errors, without the
// stacks it dumps after them.
std::string errorLines(const std::string& log) {
  std::istringstream in(log);
  std::string line, shown;
  while (std::getline(in, line))
    if (line.find("Error") != std::string::npos) shown += "  " + line + "\n";
  return shown.empty() ? "  (Ghostscript gave no message)\n" : shown;
}

struct Spawned {
  pid_t pid = -1;
  int error = 0;
};

// The environment for Ghostscript: this one, with TMPDIR naming a folder of
// its own. Under -dSAFER Ghostscript still lets the PostScript it runs
// write and delete files in its temporary folder; a private one, emptied
// afterwards, keeps the shared /tmp out of the job's reach.
std::vector<std::string> environmentWithTempDir(const fs::path& tempDir) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (!std::string_view(*entry).starts_with("TMPDIR=")) env.emplace_back(*entry);
  env.push_back("TMPDIR=" + tempDir.string());
  return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

Spawned spawnGhostscript(const std::string& program, std::vector<std::string> args,
                         std::vector<std::string> env, int input, int log) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, 0);
  posix_spawn_file_actions_adddup2(&actions, log, 1);
  posix_spawn_file_actions_adddup2(&actions, log, 2);
  std::vector<char*> argv = pointers(args), envp = pointers(env);
  Spawned spawned;
  spawned.error = posix_spawnp(&spawned.pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned;
}

// The new file beside the target, removed unless it was renamed over it.
struct FreshFile {
  fs::path path;
  bool renamed = false;
  ~FreshFile() {
    std::error_code ec;
    if (!renamed) fs::remove(path, ec);
  }
};

// Feeds the job to Ghostscript and waits for it to end, for at most the
// time limit: a job that never ends (PostScript can loop) is stopped then.
// The wait status, or nothing when Ghostscript was stopped.
std::optional<int> feedAndWait(pid_t pid, Descriptor& input, const std::string& job,
                               std::chrono::milliseconds timeLimit) {
  auto deadline = std::chrono::steady_clock::now() + timeLimit;
  ::fcntl(input.fd, F_SETFL, O_NONBLOCK);
  std::size_t done = 0;
  for (;;) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return status;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      return std::nullopt;
    }
    pollfd writable{input.fd, POLLOUT, 0};
    if (input.fd < 0 || ::poll(&writable, 1, 20) <= 0) {
      if (input.fd < 0) ::poll(nullptr, 0, 20);
      continue;
    }
    ssize_t n = ::write(input.fd, job.data() + done, job.size() - done);
    if (n > 0) done += static_cast<std::size_t>(n);
    // All written, or Ghostscript stopped reading (its status tells why):
    // the end of its input.
    if (done == job.size() || (n < 0 && errno != EAGAIN && errno != EINTR)) input.reset();
  }
}
}  // namespace

std::string ghostscriptOutputName(const std::string& path) {
  std::string out;
  for (char c : path) {
    out += c;
    if (c == '%') out += '%';
  }
  return out;
}

PdfResult writePdf(const std::string& job, const fs::path& target, const std::string& ghostscript,
                   std::chrono::milliseconds timeLimit) {
  std::error_code ec;
  // An absolute name never starts with "|", which Ghostscript would take as
  // a command to pipe the output into.
  fs::path absolute = fs::absolute(target, ec);
  if (ec || !fs::is_directory(absolute.parent_path(), ec))
    return {false, "the folder of " + target.string() + " does not exist"};
  std::string freshName = ".";
  freshName += absolute.filename().string();
  freshName += ".grvpdf-" + std::to_string(::getpid());
  fs::path fresh = absolute.parent_path() / freshName;

  // Made here first, so that a folder without room or permission is named
  // as such rather than in Ghostscript's words.
  {
    Descriptor probe{::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
    if (probe.fd < 0) return {false, "cannot write in the folder of " + target.string() + ": " + std::strerror(errno)};
  }
  FreshFile leftover{fresh};
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return {false, std::string("cannot start Ghostscript: ") + std::strerror(errno)};
  Descriptor readEnd{pipeEnds[0]}, writeEnd{pipeEnds[1]};
  std::FILE* logFile = std::tmpfile();
  if (logFile == nullptr) return {false, std::string("cannot start Ghostscript: ") + std::strerror(errno)};
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> logCloser(logFile, std::fclose);
  int log = fileno(logFile);

  std::vector<std::string> args = {ghostscript, "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pdfwrite",
                                   "-dAutoRotatePages=/PageByPage",
                                   "-sOutputFile=" + ghostscriptOutputName(fresh.string()), "-"};
  PrivateTempDir tempDir;
  if (tempDir.path.empty()) return {false, std::string("cannot make a temporary folder: ") + std::strerror(errno)};
  Spawned gs = spawnGhostscript(ghostscript, std::move(args), environmentWithTempDir(tempDir.path), readEnd.fd, log);
  readEnd.reset();
  if (gs.error == ENOENT)
    return {false, "Ghostscript (the program " + ghostscript +
                       ") is not installed; install it (on Debian: apt-get install ghostscript) and try again"};
  if (gs.error != 0) return {false, "cannot start Ghostscript: " + std::string(std::strerror(gs.error))};
  std::optional<int> status;
  {
    PipeSignalIgnored quietPipe;
    status = feedAndWait(gs.pid, writeEnd, job, timeLimit);
  }
  if (!status)
    return {false, "Ghostscript had not finished after " + std::to_string(timeLimit.count() / 1000) +
                       " s and was stopped"};
  std::string messages = readAll(log);
  bool finished = WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
  if (!finished || messages.find("Error") != std::string::npos)
    return {false, "Ghostscript could not make a PDF of it:\n" + errorLines(messages)};
  if (!fs::is_regular_file(fresh, ec) || fs::file_size(fresh, ec) == 0) return {false, "Ghostscript wrote no PDF"};
  fs::rename(fresh, absolute, ec);
  if (ec) return {false, "cannot write " + target.string() + ": " + ec.message()};
  leftover.renamed = true;
  return {true, {}};
}

}  // namespace grv
