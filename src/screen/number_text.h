// Reading a number from typed text the way the old BASIC did: the longest
// decimal number at the start (sign, digits, a point, an exponent written
// with E or D), no digits giving 0.
#pragma once

#include <string_view>

namespace grv {

double leadingNumber(std::string_view text);

}  // namespace grv
