// Work done in a process of its own, as grvpdf does what only a library
// that cannot be bounded does (poppler drawing Ghostscript's pages for the
// tiles): forked, in a process group of its own, its address space bounded
// (where no sanitizer runs), ended with grvpdf (by the kernel when grvpdf is
// killed outright), by the deadline, or at once when a stop signal comes.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace grv {

struct WorkerEnd {
  bool finished = false;  // ended by itself: status is its exit status
  int status = 0;
  int killedBy = 0;  // the signal that ended it by itself (a crash, memory)
  bool timedOut = false;
  int stopSignal = 0;  // the stop signal that came, when it stopped it
  std::string report;  // what the work wrote to its report
};

// work runs in the new process with a descriptor to report on; its return
// value is the process's exit status.
WorkerEnd runWorker(const std::function<int(int report)>& work, unsigned memoryMegabytes,
                    std::chrono::steady_clock::time_point deadline);

}  // namespace grv
