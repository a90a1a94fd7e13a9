// The pages of a long conversion counted on the terminal: "grvpdf: page 1200
// of 25000" on one line of stderr, rewritten as pages come and cleared at the
// end. Shown only on a terminal, and only once the conversion has taken a
// moment, so that quick ones and redirected output stay quiet. The same line
// for Ghostscript's pages and for those grvpdf writes itself.
#pragma once

#include <chrono>
#include <iosfwd>
#include <string>
#include <utility>

#include "grvpdf/base/page_progress.h"

namespace grv {

class ProgressLine final : public PageProgress {
 public:
  using Clock = std::chrono::steady_clock;
  // Counts pages, or another unit ("sheet").
  ProgressLine(std::ostream& err, std::string what, int total, std::chrono::milliseconds delay,
               std::string unit = "page");
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;
  void pageFinished() override;
  // For a conversion that learns its total as it goes (a text print is
  // counted before it is written).
  void pagesDone(int done, int total);
  // What the count is of, shown in front of it ("page 2 of 3: ").
  void setWhat(std::string what) { what_ = std::move(what); }

 private:
  std::ostream& err_;
  std::string what_, unit_;
  int total_, done_ = 0;
  std::size_t shownWidth_ = 0;
  Clock::time_point start_, lastShown_;
  std::chrono::milliseconds delay_;
};

}  // namespace grv
