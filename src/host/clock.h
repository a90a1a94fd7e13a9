// The system date and time, and a wait.
#pragma once

namespace grv {

struct DateTime {
  int year = 1990, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() = 0;
  virtual void wait(double seconds) = 0;
};

// The machine's own clock.
class SystemClock : public Clock {
 public:
  DateTime now() override;
  void wait(double seconds) override;
};

}  // namespace grv
