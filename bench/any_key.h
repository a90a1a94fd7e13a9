// A keyboard for the wall chart benchmarks: the keys given first, then a
// blank for every further key the program waits for (a collision message);
// nothing is pressed while it prints.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "host/keyboard.h"

namespace grv::bench {

struct AnyKey : Keyboard {
  std::string waitKey() override {
    ++keys;
    if (first.empty()) return " ";
    std::string key = first.front();
    first.pop_front();
    return key;
  }
  std::optional<std::string> pollKey() override { return std::nullopt; }
  std::deque<std::string> first;
  long keys = 0;
};

}  // namespace grv::bench
