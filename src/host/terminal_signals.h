// Every way out of the program puts the terminal back: a normal exit, an
// orderly stop (SIGTERM, SIGHUP), Ctrl-C and the fatal signals.
#pragma once

#include <csignal>
#include <memory>
#include <vector>

namespace grv::term {

// What puts the terminal back at once. Called from a signal handler or at
// exit, so it does no more than the terminal library's own ending.
class Restorer {
 public:
  virtual void restoreNow() noexcept = 0;

 protected:
  ~Restorer() = default;
};

// While a guard lives, SIGINT, SIGTERM and SIGHUP restore the terminal and
// end the program with 128 + the signal number; SIGSEGV, SIGBUS, SIGFPE,
// SIGABRT and SIGQUIT restore it and then take their default action; exit()
// restores it too. Only one guard can live at a time.
class SignalGuard {
 public:
  // Installs the handlers; nullptr while another guard lives.
  static std::unique_ptr<SignalGuard> install();
  ~SignalGuard();
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

  // From now on the signals restore through this one.
  void arm(Restorer& restorer);
  // The terminal is back in order by other means: the signals no longer
  // touch it.
  void disarm();

 private:
  SignalGuard() = default;
  struct Saved {
    int signal;
    struct sigaction action;
  };
  std::vector<Saved> previous_;
};

}  // namespace grv::term
