// The real terminal (ncursesw): paints the video memory, reads keys, rings
// the bell for the speaker and waits with the screen painted. The only place
// that knows about the terminal.
#pragma once

#include <memory>
#include <string>

#include "host/clock.h"
#include "host/keyboard.h"
#include "host/speaker.h"
#include "host/video_memory.h"

namespace grv {

class Terminal : public Keyboard, public Speaker, public Clock {
 public:
  // Takes over the terminal. Fails (nullptr and a reason) when standard
  // input or output is not a terminal.
  static std::unique_ptr<Terminal> open(VideoMemory& video, std::string& whyNot);
  ~Terminal() override;

  // Paints the buffer now (keys and waits paint by themselves).
  virtual void paint() = 0;
  // Leaves the terminal as it was, with the last screen still on display.
  virtual void close() = 0;
  // Whether the terminal can show colours (decides colour or monochrome
  // when no switch says).
  virtual bool hasColors() const = 0;

 protected:
  Terminal() = default;
};

}  // namespace grv
