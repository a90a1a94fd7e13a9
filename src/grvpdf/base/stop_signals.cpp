/*
 * Blocks the stop signals for an object's lifetime and looks at the pending ones without taking
 * them.
 */
#include "grvpdf/base/stop_signals.h"

namespace grv {
namespace {

sigset_t stopSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kStopSignals) sigaddset(&set, sig);
  return set;
}

}  // namespace

StopSignalsHeld::StopSignalsHeld() {
  sigset_t set = stopSet();
  sigprocmask(SIG_BLOCK, &set, &previous_);
}

// A pending signal is delivered as the old mask comes back, unless that mask blocks it too.
StopSignalsHeld::~StopSignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

int stopSignalWaiting() {
  sigset_t waiting;
  if (sigpending(&waiting) != 0) return 0;
  for (int sig : kStopSignals)
    if (sigismember(&waiting, sig) == 1) return sig;
  return 0;
}

}  // namespace grv
