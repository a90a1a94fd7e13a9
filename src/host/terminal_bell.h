// The terminal has one sound, the bell. A run of tones played one after
// another (the five tones of the error beep) rings it once.
#pragma once

#include <chrono>
#include <optional>

namespace grv::term {

class BellGate {
 public:
  using Time = std::chrono::steady_clock::time_point;
  // Tones less than this apart belong to one run.
  static constexpr std::chrono::milliseconds kRunGap{300};

  // Whether a tone of that length starting now should ring the bell.
  bool ring(Time now, double seconds) {
    const bool newRun = !runEnd_ || now > *runEnd_ + kRunGap;
    auto end = now + std::chrono::duration_cast<Time::duration>(std::chrono::duration<double>(seconds));
    if (!runEnd_ || end > *runEnd_) runEnd_ = end;
    return newRun;
  }

 private:
  std::optional<Time> runEnd_;
};

}  // namespace grv::term
