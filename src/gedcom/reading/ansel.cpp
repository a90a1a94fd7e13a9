#include "gedcom/reading/ansel.h"

#include <array>
#include <vector>

#include "host/cp437.h"

namespace grv::gedcom {
namespace {

constexpr char32_t kUnknown = 0xFFFD;
constexpr char32_t kNothing = 0;  // a format mark with nothing to show

// Bytes 0x80 to 0xFF; kUnknown where ANSEL defines nothing.
// clang-format off
constexpr std::array<char32_t, 128> kAnselHigh = {
    // 0x80-0x8F: only the non-sorting marks and the joiners, shown as nothing
    kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown,
    kNothing, kNothing, kUnknown, kUnknown, kUnknown, kNothing, kNothing, kUnknown,
    // 0x90-0x9F: unused
    kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown,
    kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown,
    // 0xA0-0xAF: capital special letters, soft sign, middle dot, flat, marks
    kUnknown, U'\u0141', U'\u00D8', U'\u0110', U'\u00DE', U'\u00C6', U'\u0152', U'\u02B9',
    U'\u00B7', U'\u266D', U'\u00AE', U'\u00B1', U'\u01A0', U'\u01AF', U'\u02BC', kUnknown,
    // 0xB0-0xBF: ayn, small special letters, hard sign, dotless i, pound, eth,
    // the hooked o and u, and GEDCOM's empty and black boxes
    U'\u02BB', U'\u0142', U'\u00F8', U'\u0111', U'\u00FE', U'\u00E6', U'\u0153', U'\u02BA',
    U'\u0131', U'\u00A3', U'\u00F0', kUnknown, U'\u01A1', U'\u01B0', U'\u25A1', U'\u25A0',
    // 0xC0-0xCF: degree, litre, phonogram copyright, copyright, sharp,
    // inverted question and exclamation marks, eszett, euro; GEDCOM's eszett
    U'\u00B0', U'\u2113', U'\u2117', U'\u00A9', U'\u266F', U'\u00BF', U'\u00A1', U'\u00DF',
    U'\u20AC', kUnknown, kUnknown, kUnknown, kUnknown, U'\u0065', U'\u006F', U'\u00DF',
    // 0xD0-0xDF: unused
    kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown,
    kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown,
    // 0xE0-0xEF: combining marks above: hook, grave, acute, circumflex,
    // tilde, macron, breve, dot, diaeresis, caron, ring, ligature halves,
    // high comma off centre, double acute, candrabindu
    U'\u0309', U'\u0300', U'\u0301', U'\u0302', U'\u0303', U'\u0304', U'\u0306', U'\u0307',
    U'\u0308', U'\u030C', U'\u030A', U'\uFE20', U'\uFE21', U'\u0315', U'\u030B', U'\u0310',
    // 0xF0-0xFF: combining marks below: cedilla, ogonek, dot, double dot,
    // ring, double and single underline, left hook, right cedilla, half
    // circle, double tilde halves; high comma centred
    U'\u0327', U'\u0328', U'\u0323', U'\u0324', U'\u0325', U'\u0333', U'\u0332', U'\u0326',
    U'\u031C', U'\u032E', U'\uFE22', U'\uFE23', kUnknown, kUnknown, U'\u0313', kUnknown,
};
// clang-format on

bool isCombining(std::uint8_t b) { return b >= 0xE0 && kAnselHigh[b - 0x80] != kUnknown; }

}  // namespace

std::string anselToUtf8(std::string_view bytes, int& undecodable) {
  std::string out;
  out.reserve(bytes.size());
  std::vector<char32_t> marks;  // waiting for their letter
  auto flushMarks = [&] {
    for (char32_t m : marks) appendUtf8(out, m);
    marks.clear();
  };
  for (char ch : bytes) {
    const auto b = static_cast<std::uint8_t>(ch);
    if (isCombining(b)) {
      marks.push_back(kAnselHigh[b - 0x80]);
      continue;
    }
    const char32_t c = b < 0x80 ? char32_t{b} : kAnselHigh[b - 0x80];
    if (c == kUnknown) ++undecodable;
    // A mark before a line end has no letter: it is kept, standing alone.
    if (c == '\r' || c == '\n') flushMarks();
    if (c != kNothing || b == 0) appendUtf8(out, c);
    flushMarks();
  }
  flushMarks();
  return out;
}

}  // namespace grv::gedcom
