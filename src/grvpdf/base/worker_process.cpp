/*
 * Forks a child that runs the work and reports through a pipe, while the parent looks in turn for
 * a stop signal, the deadline, report bytes and the child's end. A stop signal is seen here only
 * while it is pending, so the caller must keep those signals blocked. Each way out of the loop
 * reaps the child.
 */
#include "grvpdf/base/worker_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "grvpdf/base/memory_limit.h"
#include "grvpdf/base/stop_signals.h"

namespace grv {
namespace {

// The group goes first, for whatever the work started; the second kill reaches the child even when
// its group does not exist yet.
void stopAndReap(pid_t pid, int& status) {
  ::kill(-pid, SIGKILL);
  ::kill(pid, SIGKILL);
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

WorkerEnd runWorker(const std::function<int(int report)>& work, unsigned memoryMegabytes,
                    std::chrono::steady_clock::time_point deadline) {
  WorkerEnd end;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return end;
  pid_t parent = ::getpid();
  pid_t pid = ::fork();
  if (pid < 0) {
    ::close(ends[0]);
    ::close(ends[1]);
    return end;
  }
  if (pid == 0) {
    ::close(ends[0]);
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The death signal is not sent for a parent that was gone before prctl, so a changed parent
    // ends the child here.
    if (::getppid() != parent) ::_exit(127);
    if (processMemoryCanBeBounded()) {
      rlim_t bytes = static_cast<rlim_t>(memoryMegabytes) << 20;
      rlimit memory{bytes, bytes};
      ::setrlimit(RLIMIT_AS, &memory);
    }
    int status = work(ends[1]);
    ::_exit(status);
  }
  ::setpgid(pid, pid);
  ::close(ends[1]);
  ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
  int status = 0;
  for (;;) {
    if (int sig = stopSignalWaiting()) {
      stopAndReap(pid, status);
      end.stopSignal = sig;
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      stopAndReap(pid, status);
      end.timedOut = true;
      break;
    }
    pollfd fd{ends[0], POLLIN, 0};
    ::poll(&fd, 1, 20);
    char buffer[4096];
    ssize_t got;
    // Bytes beyond about 64 KB are read and dropped, as a full pipe would block the child.
    while ((got = ::read(ends[0], buffer, sizeof buffer)) > 0)
      if (end.report.size() < (1 << 16)) end.report.append(buffer, static_cast<std::size_t>(got));
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      // The child may have written between the last read and its exit, so the pipe is emptied once
      // more.
      while ((got = ::read(ends[0], buffer, sizeof buffer)) > 0)
        if (end.report.size() < (1 << 16)) end.report.append(buffer, static_cast<std::size_t>(got));
      if (WIFEXITED(status)) {
        end.finished = true;
        end.status = WEXITSTATUS(status);
      } else if (WIFSIGNALED(status)) {
        end.killedBy = WTERMSIG(status);
      }
      break;
    }
  }
  ::close(ends[0]);
  return end;
}

}  // namespace grv
