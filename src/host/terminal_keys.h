// Key strings from what curses reads: an ordinary key is one character (its
// code page 437 code), an extended key code 0 and the PC scan code.
#pragma once

#include <optional>
#include <string>

namespace grv::term {

// code is what wget_wch gave: a curses key code when functionKey is set,
// otherwise a character (a Unicode code point). Keys the PC keyboard has
// no key string for give nothing.
std::optional<std::string> keyOf(int code, bool functionKey);

}  // namespace grv::term
