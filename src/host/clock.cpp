#include "host/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace grv {

DateTime SystemClock::now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void SystemClock::wait(double seconds) {
  // A steady clock, so a wait across midnight (or a clock change) still
  // lasts exactly as long as asked.
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace grv
