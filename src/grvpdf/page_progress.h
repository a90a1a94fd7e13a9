// Pages done and the total, shown on a terminal while a long PDF is made:
// one line, rewritten in place, gone at the end. Nothing at all when the
// stream is not a terminal, so logs and pipes get only the result.
#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>

namespace grv {

// Called with the pages done so far and the total.
using PageProgressFn = std::function<void(int done, int total)>;

class PageProgress {
 public:
  // shown: whether err is a terminal (see stderrIsTerminal).
  PageProgress(std::ostream& err, bool shown) : err_(err), shown_(shown) {}
  ~PageProgress();
  PageProgress(const PageProgress&) = delete;
  PageProgress& operator=(const PageProgress&) = delete;

  void update(int done, int total);
  // Clears the line.
  void finish();
  PageProgressFn callback() {
    return [this](int done, int total) { update(done, total); };
  }

 private:
  std::ostream& err_;
  bool shown_;
  bool onScreen_ = false;
  std::chrono::steady_clock::time_point last_{};
};

bool stderrIsTerminal();

}  // namespace grv
