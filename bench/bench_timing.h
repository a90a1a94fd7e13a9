// What the benchmarks share: a timed action's best and median run, and
// shell commands that must succeed.
#pragma once

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace grv::bench {

// The single quotes keep the shell from splitting the path at spaces or expanding a $ in it.
inline std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

struct Timing {
  double best = 0, median = 0;  // milliseconds
};

// Needs at least one repetition, because the first sorted time is read unconditionally. For an
// even count the median is the upper of the two middle runs: 9 runs give ms[4], 4 runs give ms[2].
template <typename Action>
Timing timed(int repetitions, Action&& action) {
  std::vector<double> ms;
  for (int i = 0; i < repetitions; ++i) {
    auto start = std::chrono::steady_clock::now();
    action();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return {ms.front(), ms[ms.size() / 2]};
}

inline void runOrDie(const char* bench, const std::string& command) {
  int status = std::system(command.c_str());
  // std::system returns a wait status, not an exit code, so a normal exit must be established
  // before the code is read.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s: failed: %s\n", bench, command.c_str());
    std::exit(1);
  }
}

}  // namespace grv::bench
