// Upper-casing as DOS programs do it: only the letters a to z change, so
// code page 437 letters above 127 are left as they are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace grv {

constexpr char upperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string upperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upperCase(c);
  return out;
}

}  // namespace grv
