/*
 * Copies the numeric start of a text into a string of its own and has strtod convert that, so
 * strtod never meets a D exponent or trailing text.
 */
#include "screen/number_text.h"

#include <cstdlib>
#include <string>

namespace grv {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double leadingNumber(std::string_view text) {
  std::size_t i = 0;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool digits = false;
  while (i < text.size() && isDigit(text[i])) number += text[i++], digits = true;
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && isDigit(text[i])) number += text[i++], digits = true;
  }
  // A lone sign or point ends here as 0.
  if (!digits) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::string exponent = "e";
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    bool exponentDigits = false;
    while (j < text.size() && isDigit(text[j])) exponent += text[j++], exponentDigits = true;
    // An exponent mark without digits is dropped: "12E" gives 12, while "1D3" becomes "1e3" and
    // gives 1000.
    if (exponentDigits) number += exponent;
  }
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace grv
