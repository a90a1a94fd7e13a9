/*
 * Starts a program with posix_spawn, gathers its standard output and error through two pipes, and
 * turns its end into one status number. runProgram describes the child's descriptors and signals
 * in a SpawnSetup, spawns it, then calls readBoth before waitFor. That order matters: a program
 * blocked on a full pipe cannot exit, so waiting first could hang. When the spawn call reports an
 * error, status stays -1 and startError gets the text.
 */
#include "host/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace grv {
namespace {

// Both ends closed on every way out.
struct Pipe {
  // -1 marks an end that is not open, so the destructor does not close again a number that may
  // have been reused since an early closeWrite().
  int read = -1, write = -1;
  Pipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) == 0) read = fds[0], write = fds[1];
  }
  ~Pipe() {
    closeRead();
    closeWrite();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  bool ok() const { return read >= 0; }
  void closeRead() {
    if (read >= 0) ::close(read);
    read = -1;
  }
  void closeWrite() {
    if (write >= 0) ::close(write);
    write = -1;
  }
};

struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

// Reads both pipes to their ends, whichever the program fills first, so
// that neither can fill up while the other is waited on.
void readBoth(Pipe& out, Pipe& err, ProgramRun& run) {
  std::array<pollfd, 2> fds{{{out.read, POLLIN, 0}, {err.read, POLLIN, 0}}};
  std::array<std::string*, 2> into{&run.out, &run.err};
  int open = 2;
  char buffer[8192];
  while (open > 0) {
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      // poll ignores negative descriptors, so a finished pipe stays in its slot as -1. Any event
      // leads to a read, because a hang-up can arrive without POLLIN; the read then returns 0.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        into[i]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        fds[i].fd = -1;
        --open;
      }
    }
  }
}

// Waits again when a signal interrupts it. A program ended by SIGTERM (15) gives 128 + 15 = 143.
int waitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args) {
  ProgramRun run;
  Pipe out, err;
  if (!out.ok() || !err.ok()) {
    run.startError = std::strerror(errno);
    return run;
  }
  SpawnSetup setup;
  posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
  // The pipe ends are close-on-exec but their copies at 1 and 2 are not, so just the copies
  // survive into the program.
  posix_spawn_file_actions_adddup2(&setup.actions, out.write, 1);
  posix_spawn_file_actions_adddup2(&setup.actions, err.write, 2);
  sigset_t none, usual;
  sigemptyset(&none);
  sigemptyset(&usual);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGCHLD, SIGTSTP, SIGTTIN, SIGTTOU})
    sigaddset(&usual, signal);
  posix_spawnattr_setsigmask(&setup.attributes, &none);
  posix_spawnattr_setsigdefault(&setup.attributes, &usual);
  posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned =
      program.find('/') == std::string::npos
          ? ::posix_spawnp(&pid, program.c_str(), &setup.actions, &setup.attributes, argv.data(), environ)
          : ::posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attributes, argv.data(), environ);
  // While the caller still held a write end, readBoth would never see the end of that pipe.
  out.closeWrite();
  err.closeWrite();
  // posix_spawn returns its error number instead of setting errno.
  if (spawned != 0) {
    run.startError = std::strerror(spawned);
    return run;
  }
  readBoth(out, err, run);
  run.status = waitFor(pid);
  return run;
}

}  // namespace grv
