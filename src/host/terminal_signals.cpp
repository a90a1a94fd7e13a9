#include "host/terminal_signals.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace grv::term {
namespace {

// A signal handler gets nothing but the signal number, so the terminal to
// put back has to be reachable from here. This is the only state of the
// kind, a lock-free atomic so that a handler sees either no terminal or a
// whole one. Taking it (exchange) makes sure the terminal is put back once.
std::atomic<Restorer*> g_armed{nullptr};
static_assert(std::atomic<Restorer*>::is_always_lock_free);

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGQUIT};

void restoreArmed() noexcept {
  if (Restorer* r = g_armed.exchange(nullptr)) r->restoreNow();
}

extern "C" void onStopSignal(int sig) {
  restoreArmed();
  _exit(128 + sig);
}

extern "C" void onFatalSignal(int sig) {
  restoreArmed();
  // The handler was reset on entry (SA_RESETHAND): the signal raised again
  // (or the fault recurring on return) now takes its default action.
  raise(sig);
}

extern "C" void onExit() { restoreArmed(); }

bool installed() {
  struct sigaction current {};
  sigaction(SIGINT, nullptr, &current);
  return current.sa_handler == onStopSignal;
}

}  // namespace

std::unique_ptr<SignalGuard> SignalGuard::install() {
  // Whether a guard lives is read from the signal dispositions themselves,
  // so it needs no state of its own.
  if (installed()) return nullptr;
  static const bool exitHookRegistered = std::atexit(onExit) == 0;
  (void)exitHookRegistered;

  std::unique_ptr<SignalGuard> guard(new SignalGuard);
  auto add = [&](int sig, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // The stop signals are held off while one of them is handled, so the
    // terminal is put back by one handler only.
    for (int s : kStopSignals) sigaddset(&action.sa_mask, s);
    action.sa_flags = flags;
    Saved saved{sig, {}};
    if (sigaction(sig, &action, &saved.action) == 0) guard->previous_.push_back(saved);
  };
  for (int sig : kStopSignals) add(sig, onStopSignal, 0);
  for (int sig : kFatalSignals) add(sig, onFatalSignal, SA_RESETHAND);
  return guard;
}

SignalGuard::~SignalGuard() {
  disarm();
  for (const auto& saved : previous_) sigaction(saved.signal, &saved.action, nullptr);
}

void SignalGuard::arm(Restorer& restorer) { g_armed.store(&restorer); }

void SignalGuard::disarm() { g_armed.store(nullptr); }

}  // namespace grv::term
