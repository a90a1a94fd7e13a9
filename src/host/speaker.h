// The PC speaker.
#pragma once

namespace grv {

class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void tone(int frequencyHz, double seconds) = 0;
};

}  // namespace grv
