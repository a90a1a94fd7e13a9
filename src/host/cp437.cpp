/*
 * Converts text between UTF-8 and the one-byte characters of code page 437. Towards the code page,
 * cp437 decodes one sequence at a time and looks the code point up in a reverse table; the other
 * way, toUtf8 takes each byte through kCp437ToUnicode and appendUtf8. Input that cannot be
 * converted is replaced and does not stop the conversion.
 */
#include "host/cp437.h"

#include <unordered_map>

namespace grv {
namespace {

const std::unordered_map<char32_t, std::uint8_t>& reverseTable() {
  // Built on the first call and shared by later ones.
  static const std::unordered_map<char32_t, std::uint8_t> table = [] {
    std::unordered_map<char32_t, std::uint8_t> t;
    // Counts down so that the lowest byte wins if two bytes share a code point.
    for (int b = 255; b >= 1; --b) t[kCp437ToUnicode[b]] = static_cast<std::uint8_t>(b);
    // Runs after the loop above, so code points below 128 lead to themselves whatever the table
    // gave them, 0 included.
    for (int b = 0; b < 128; ++b) t[static_cast<char32_t>(b)] = static_cast<std::uint8_t>(b);
    t[0x00A6] = 0x7C;  // broken bar reads as a bar
    return t;
  }();
  return table;
}

// Decodes one UTF-8 sequence at s[i]; advances i. Malformed bytes give U+FFFD.
char32_t decode(std::string_view s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or three
  // bytes to follow.
  char32_t cp = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size()) return 0xFFFD;
    auto c = static_cast<unsigned char>(s[i]);
    // The byte that does not fit is left unread, so the next call starts on it and a valid
    // character after a broken one survives.
    if ((c & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (c & 0x3F);
    ++i;
  }
  return cp;
}

}  // namespace

// U+2500 takes the three-byte branch: 0xE0 with 2, 0x80 with 0x14 and 0x80 with 0 give E2 94 80.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string cp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  const auto& table = reverseTable();
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = decode(utf8, i);
    auto it = table.find(cp);
    // A sequence without an entry becomes one question mark, whatever its length in UTF-8.
    out += it == table.end() ? '?' : static_cast<char>(it->second);
  }
  return out;
}

std::string utf8Of(std::uint8_t cp437Byte) {
  std::string out;
  // Byte 0 shows as a blank, so no zero byte gets into the text.
  appendUtf8(out, cp437Byte == 0 ? U' ' : kCp437ToUnicode[cp437Byte]);
  return out;
}

std::string repeated(std::string_view piece, int times) {
  std::string out;
  for (int k = 0; k < times; ++k) out += piece;
  return out;
}

std::string toUtf8(std::string_view cp437Text) {
  std::string out;
  out.reserve(cp437Text.size());
  for (char c : cp437Text) out += utf8Of(static_cast<std::uint8_t>(c));
  return out;
}

}  // namespace grv
