// Writes fail as on a full disk while the object lives: the process may
// write no file beyond a few bytes (its file size limit), which holds for
// every user, root included, unlike a folder without write permission.
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace grv::fixtures {

class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes = 16) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Past the limit write() fails with EFBIG; the signal it also raises
    // would end the test.
    oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldSignal_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit old_{};
  sighandler_t oldSignal_ = SIG_DFL;
};

}  // namespace grv::fixtures
