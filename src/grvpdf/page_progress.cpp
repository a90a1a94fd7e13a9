/*
 * Limits how often the page count is written; update and finish share onScreen_, which tells
 * whether a line is there to erase.
 */
#include "grvpdf/page_progress.h"

#include <unistd.h>

#include <ostream>
#include <string>

namespace grv {
namespace {

// Often enough to show life, seldom enough to cost nothing.
constexpr auto kInterval = std::chrono::milliseconds(100);

}  // namespace

PageProgress::~PageProgress() { finish(); }

void PageProgress::update(int done, int total) {
  if (!shown_) return;
  auto now = std::chrono::steady_clock::now();
  // The first count and the last skip the wait: 5 of 40 coming 30 ms after a written 4 is dropped,
  // 40 of 40 is not.
  if (onScreen_ && done < total && now - last_ < kInterval) return;
  last_ = now;
  err_ << "\rgrvpdf: page " << done << " of " << total << std::flush;
  onScreen_ = true;
}

void PageProgress::finish() {
  if (!onScreen_) return;
  err_ << "\r\x1b[K" << std::flush;
  // Lets the destructor run after an explicit finish without writing again.
  onScreen_ = false;
}

bool stderrIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

}  // namespace grv
