// The character set of a GEDCOM file, from its byte order mark or its
// header's CHAR line, and its text as UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace grv::gedcom {

struct DecodedText {
  std::string utf8;
  std::string encoding;  // as the summary names it: "UTF-8", "ANSEL", ...
  int undecodable = 0;  // characters that could not be read (become U+FFFD)
  int readAsAnsi = 0;  // bytes that were not UTF-8, read as Windows-1252
  std::string unknownCharset;  // a CHAR value no converter knows, else ""
};

DecodedText decodeGedcom(const std::vector<std::uint8_t>& bytes);

// The value of the header's CHAR line, read from the bytes as ASCII; "" when
// there is none.
std::string declaredCharset(const std::vector<std::uint8_t>& bytes);

}  // namespace grv::gedcom
