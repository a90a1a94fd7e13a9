/*
 * Rewrites one line on a stream as pages finish, silent until the delay has passed and redrawn
 * sparingly after that. Both ways of counting end in pagesDone, which remembers the widest line so
 * far so that the destructor can blank it.
 */
#include "grvpdf/base/progress_line.h"

#include <ostream>

namespace grv {
namespace {

// Often enough to see it move, seldom enough to cost nothing.
constexpr std::chrono::milliseconds kRedrawEvery{200};

}  // namespace

ProgressLine::ProgressLine(std::ostream& err, std::string what, int total, std::chrono::milliseconds delay,
                           std::string unit)
    : err_(err), what_(std::move(what)), unit_(std::move(unit)), total_(total), start_(Clock::now()),
      delay_(delay) {}

ProgressLine::~ProgressLine() {
  if (shownWidth_ > 0) err_ << '\r' << std::string(shownWidth_, ' ') << '\r' << std::flush;
}

void ProgressLine::pageFinished() { pagesDone(done_ + 1, total_); }

void ProgressLine::pagesDone(int done, int total) {
  done_ = done;
  total_ = total;
  auto now = Clock::now();
  if (now - start_ < delay_) return;
  // The last page is drawn even within 200 ms of the one before, so the count ends on its total.
  if (shownWidth_ > 0 && now - lastShown_ < kRedrawEvery && done_ != total_) return;
  lastShown_ = now;
  std::string line =
      "grvpdf: " + what_ + unit_ + " " + std::to_string(done_) + " of " + std::to_string(total_);
  err_ << '\r' << line;
  // The carriage return erases nothing: without these spaces the tail of a longer line would stay
  // visible.
  if (line.size() < shownWidth_) err_ << std::string(shownWidth_ - line.size(), ' ');
  err_ << std::flush;
  shownWidth_ = std::max(shownWidth_, line.size());
}

}  // namespace grv
