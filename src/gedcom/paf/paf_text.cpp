#include "gedcom/paf/paf_text.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <stdexcept>

#include "host/cp437.h"
#include "host/cp437_letters.h"

namespace grv::gedcom {
namespace {

// Much longer texts are cut before they are transliterated: only 16
// characters are kept in the end, and a line of a megabyte must not cost
// seconds.
constexpr std::size_t kLongestConsidered = 256;

bool isSpace(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Blank runs collapsed to one blank, control codes to blanks, none at the ends.
std::string tidied(std::string_view s) {
  std::string out;
  bool blank = false;
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    if (isSpace(c) || c < 0x20 || c == 0x7F) {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += ch;
  }
  return out;
}

bool allAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The first n code points of UTF-8 text.
std::string_view firstCodePoints(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t count = 0; i < s.size() && count < n; ++count) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return s.substr(0, i);
}

// A capital that becomes two Latin letters is one capital and one small
// letter before small letters: "Þórður" is Thordur, "Æsa" Aesa; in a word
// of capitals it stays two capitals (THORDUR).
void titleCaseDoubleCapitals(icu::UnicodeString& text, bool keepLetters) {
  struct Double {
    UChar32 capital;
    const char16_t* titleCase;
  };
  static constexpr Double kDoubles[] = {
      {0x00DE, u"Th"},  // Þ
      {0x00C6, u"Ae"},  // Æ
      {0x0152, u"Oe"},  // Œ
  };
  for (std::int32_t i = text.length() - 2; i >= 0; --i) {
    if (!u_islower(text.char32At(i + 1))) continue;
    for (const Double& d : kDoubles)
      if (text.charAt(i) == d.capital &&
          !(keepLetters && cp437LetterOf(static_cast<char32_t>(d.capital)) != 0))
        text.replace(i, 1, icu::UnicodeString(d.titleCase));
  }
}

// A script without capitals (Chinese, Japanese, Arabic ...) comes out in
// small letters; a name starts each word with a capital: "Ze Dong".
bool hasLettersButNoCase(const icu::UnicodeString& text) {
  bool letters = false;
  for (std::int32_t i = 0; i < text.length();) {
    const UChar32 c = text.char32At(i);
    i += U16_LENGTH(c);
    if (u_hasBinaryProperty(c, UCHAR_CASED)) return false;
    letters = letters || u_isalpha(c);
  }
  return letters;
}

void capitaliseWords(std::string& s) {
  bool start = true;
  for (char& c : s) {
    if (start && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    start = c == ' ';
  }
}

constexpr const char* kToAscii = "NFC; Any-Latin; Latin-ASCII; NFD; [:Nonspacing Mark:] Remove";

// The same rules with code page 437's accented letters left alone: a
// filter of every other character in front of them.
std::string keepingLettersRules() {
  std::string set = "[^";
  for (int b = 128; b < 256; ++b) {
    if (!isCp437Letter(static_cast<unsigned char>(b))) continue;
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04X",
                  static_cast<unsigned>(kCp437ToUnicode[static_cast<std::size_t>(b)]));
    set += escape;
  }
  return set + "]; " + kToAscii;
}

icu::Transliterator* makeTransliterator(const std::string& rules) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Transliterator* t =
      icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(rules), UTRANS_FORWARD, status);
  if (U_FAILURE(status) || t == nullptr)
    throw std::runtime_error("ICU has no Any-Latin; Latin-ASCII transliterator");
  return t;
}

// The accented letters are compared in their composed form: "e" and a
// combining acute are é.
void compose(icu::UnicodeString& text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status) || nfc == nullptr) return;
  icu::UnicodeString composed = nfc->normalize(text, status);
  if (U_SUCCESS(status)) text = composed;
}

bool onlyLettersKept(std::string_view utf8) {
  icu::UnicodeString text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
  compose(text);
  for (std::int32_t i = 0; i < text.length();) {
    const UChar32 c = text.char32At(i);
    i += U16_LENGTH(c);
    if (c >= 0x80 && cp437LetterOf(static_cast<char32_t>(c)) == 0) return false;
  }
  return true;
}

}  // namespace

AsciiTransliterator::AsciiTransliterator() = default;

AsciiTransliterator::~AsciiTransliterator() = default;

std::string AsciiTransliterator::transliterate(std::string_view utf8, bool keepLetters) {
  auto& done = keepLetters ? doneKeepingLetters_ : done_;
  auto found = done.find(std::string(utf8));
  if (found != done.end()) return found->second;
  // Made at the first text that needs it: building the rules takes a good
  // part of a second, which a file in plain ASCII need not wait for.
  auto& rules = keepLetters ? toLatinKeepingLetters_ : toLatin_;
  if (!rules) rules.reset(makeTransliterator(keepLetters ? keepingLettersRules() : kToAscii));
  icu::UnicodeString text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
  if (keepLetters) compose(text);
  const bool caseless = hasLettersButNoCase(text);
  titleCaseDoubleCapitals(text, keepLetters);
  rules->transliterate(text);
  std::string out;
  for (std::int32_t i = 0; i < text.length();) {
    UChar32 c = text.char32At(i);
    i += U16_LENGTH(c);
    const std::uint8_t letter = keepLetters ? cp437LetterOf(static_cast<char32_t>(c)) : 0;
    out += c < 0x80 ? static_cast<char>(c) : letter != 0 ? static_cast<char>(letter) : '?';
  }
  if (caseless) capitaliseWords(out);
  done.emplace(std::string(utf8), out);
  return out;
}

AsciiText AsciiTransliterator::ascii(std::string_view utf8) {
  std::string text = tidied(firstCodePoints(utf8, kLongestConsidered));
  if (allAscii(text)) return {std::move(text), false};
  return {tidied(transliterate(text, false)), true};
}

AsciiText AsciiTransliterator::letters(std::string_view utf8) {
  std::string text = tidied(firstCodePoints(utf8, kLongestConsidered));
  if (allAscii(text)) return {std::move(text), false};
  return {tidied(transliterate(text, true)), !onlyLettersKept(text)};
}

}  // namespace grv::gedcom
