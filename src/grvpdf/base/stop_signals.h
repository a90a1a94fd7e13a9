// Ctrl-C, TERM and HUP held back while grvpdf works, so that it can stop
// Ghostscript and remove its unfinished files first; the signal then ends
// the program as it would have at once.
#pragma once

#include <signal.h>

namespace grv {

inline constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// While one lives, the stop signals wait; when it goes, one that came
// meanwhile ends the program.
class StopSignalsHeld {
 public:
  StopSignalsHeld();
  ~StopSignalsHeld();
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// The stop signal that is waiting, or 0.
int stopSignalWaiting();

}  // namespace grv
