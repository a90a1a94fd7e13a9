// What a conversion tells as it goes: every page it finishes (Ghostscript's
// pages as it reports them). The progress line on the terminal is one.
#pragma once

namespace grv {

class PageProgress {
 public:
  virtual void pageFinished() = 0;

 protected:
  ~PageProgress() = default;
};

}  // namespace grv
