// Repeated timing of one action: the best and the median run.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace grv::bench {

struct Timing {
  double best = 0, median = 0;  // milliseconds
};

template <typename Action>
Timing timed(int repetitions, Action&& action) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> ms;
  for (int i = 0; i < repetitions; ++i) {
    auto start = Clock::now();
    action();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return {ms.front(), ms[ms.size() / 2]};
}

}  // namespace grv::bench
