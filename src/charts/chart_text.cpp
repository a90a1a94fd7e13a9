// The small text forms of the chart pages.
#include <string>

#include "charts/chart_page.h"

namespace grv {

// Text of 15 characters or more comes back uncut. An odd spare blank goes to the right: six
// letters get four before and five after.
std::string centerName(std::string_view text) {
  if (text.size() >= 15) return std::string(text);
  std::size_t before = (15 - text.size()) / 2;
  std::string out(before, ' ');
  out += text;
  out.resize(15, ' ');
  return out;
}

// A number too long for the width is returned whole: at width 3, 7 gets two blanks but 1234 stays.
std::string rightAligned(int n, int width) {
  std::string digits = std::to_string(n);
  const auto columns = static_cast<std::size_t>(width);
  if (digits.size() >= columns) return digits;
  return std::string(columns - digits.size(), ' ') + digits;
}

std::string rightAligned3(int n) { return rightAligned(n, 3); }

// Past four digits the field grows leftwards, so its last column stays put.
int pageFieldColumn(int column, int digits) { return digits > 4 ? column - (digits - 4) : column; }

std::string pageReference(int page) { return "{" + rightAligned3(page) + "}"; }

std::string ChartPages::fullNameField(int givenName1, int givenName2, int surname, int width) const {
  std::string out;
  std::string g1 = names_.nameText(givenName1);
  if (!g1.empty()) out += g1 + " ";
  std::string g2 = names_.nameText(givenName2);
  if (!g2.empty()) out += g2 + " ";
  out += capitalLetters(names_.nameText(surname));
  // Pads a short name and cuts a long one.
  out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

}  // namespace grv
