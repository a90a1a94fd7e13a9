// How a code page 437 character shows on the terminal: the matching Unicode
// character where the terminal speaks UTF-8, a plain ASCII stand-in where it
// does not.
#pragma once

#include <cstdint>

namespace grv::term {

// The ASCII character that stands in for a CP437 character: lines and
// corners become - | +, shades and blocks #, middle dots '.', accented
// letters their plain letter, and anything without an obvious stand-in '?'.
char asciiStandIn(std::uint8_t cp437Byte);

// The character painted for a CP437 character (code 0 paints as a blank).
// Without Unicode, or where the locale would not give the Unicode character
// exactly one column, it is the ASCII stand-in.
wchar_t glyphOf(std::uint8_t cp437Byte, bool unicode);

}  // namespace grv::term
