#include "host/cp437_letters.h"

#include <array>

#include "host/cp437.h"
#include "host/upper_case.h"

namespace grv {
namespace {

constexpr unsigned char kSharpS = 225;

struct Letter {
  char plain;  // without its accent, in its own case
  unsigned char capital;  // the capital code page 437 has, or the plain capital
  std::string_view folded;  // capitals without accents
};

// clang-format off
constexpr std::array<Letter, 38> kLetters = {{
    {'C', 128, "C"},   // 128 Ç
    {'u', 154, "U"},   // 129 ü
    {'e', 144, "E"},   // 130 é
    {'a', 'A', "A"},   // 131 â
    {'a', 142, "A"},   // 132 ä
    {'a', 'A', "A"},   // 133 à
    {'a', 143, "A"},   // 134 å
    {'c', 128, "C"},   // 135 ç
    {'e', 'E', "E"},   // 136 ê
    {'e', 'E', "E"},   // 137 ë
    {'e', 'E', "E"},   // 138 è
    {'i', 'I', "I"},   // 139 ï
    {'i', 'I', "I"},   // 140 î
    {'i', 'I', "I"},   // 141 ì
    {'A', 142, "A"},   // 142 Ä
    {'A', 143, "A"},   // 143 Å
    {'E', 144, "E"},   // 144 É
    {'a', 146, "AE"},  // 145 æ
    {'A', 146, "AE"},  // 146 Æ
    {'o', 'O', "O"},   // 147 ô
    {'o', 153, "O"},   // 148 ö
    {'o', 'O', "O"},   // 149 ò
    {'u', 'U', "U"},   // 150 û
    {'u', 'U', "U"},   // 151 ù
    {'y', 'Y', "Y"},   // 152 ÿ
    {'O', 153, "O"},   // 153 Ö
    {'U', 154, "U"},   // 154 Ü
    {0, 0, ""},        // 155 ¢, not a letter
    {0, 0, ""},        // 156 £
    {0, 0, ""},        // 157 ¥
    {0, 0, ""},        // 158 ₧
    {0, 0, ""},        // 159 ƒ
    {'a', 'A', "A"},   // 160 á
    {'i', 'I', "I"},   // 161 í
    {'o', 'O', "O"},   // 162 ó
    {'u', 'U', "U"},   // 163 ú
    {'n', 165, "N"},   // 164 ñ
    {'N', 165, "N"},   // 165 Ñ
}};
// clang-format on

const Letter* letterOf(unsigned char c) {
  if (c >= 128 && c < 128 + kLetters.size() && kLetters[c - 128].plain != 0) return &kLetters[c - 128];
  return nullptr;
}

}  // namespace

bool isCp437Letter(unsigned char c) { return letterOf(c) != nullptr || c == kSharpS; }

std::uint8_t cp437LetterOf(char32_t codePoint) {
  if (codePoint < 0x80) return 0;
  for (int b = 128; b < 256; ++b)
    if (kCp437ToUnicode[static_cast<std::size_t>(b)] == codePoint &&
        isCp437Letter(static_cast<unsigned char>(b)))
      return static_cast<std::uint8_t>(b);
  return 0;
}

char plainLetter(unsigned char c) {
  if (const Letter* l = letterOf(c)) return l->plain;
  if (c == kSharpS) return 's';
  return static_cast<char>(c);
}

std::string capitalLetters(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    const auto c = static_cast<unsigned char>(ch);
    // ß has no capital of its own and stays as it is, as in GROß.
    if (const Letter* l = letterOf(c)) ch = static_cast<char>(l->capital);
    else ch = upperCase(ch);
  }
  return out;
}

void appendFoldedLetter(std::string& out, unsigned char c) {
  if (const Letter* l = letterOf(c)) out += l->folded;
  else if (c == kSharpS) out += "SS";
  else out += upperCase(static_cast<char>(c));
}

std::string foldedLetters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) appendFoldedLetter(out, static_cast<unsigned char>(c));
  return out;
}

}  // namespace grv
