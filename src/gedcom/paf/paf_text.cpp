#include "gedcom/paf/paf_text.h"

#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <stdexcept>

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
void titleCaseDoubleCapitals(icu::UnicodeString& text) {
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
      if (text.charAt(i) == d.capital) text.replace(i, 1, icu::UnicodeString(d.titleCase));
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

}  // namespace

AsciiTransliterator::AsciiTransliterator() = default;

AsciiTransliterator::~AsciiTransliterator() = default;

std::string AsciiTransliterator::transliterate(std::string_view utf8) {
  auto found = done_.find(std::string(utf8));
  if (found != done_.end()) return found->second;
  // Made at the first text that needs it: building the rules takes a good
  // part of a second, which a file in plain ASCII need not wait for.
  if (!toLatin_) {
    UErrorCode status = U_ZERO_ERROR;
    toLatin_.reset(icu::Transliterator::createInstance(
        "NFC; Any-Latin; Latin-ASCII; NFD; [:Nonspacing Mark:] Remove", UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !toLatin_)
      throw std::runtime_error("ICU has no Any-Latin; Latin-ASCII transliterator");
  }
  icu::UnicodeString text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
  const bool caseless = hasLettersButNoCase(text);
  titleCaseDoubleCapitals(text);
  toLatin_->transliterate(text);
  std::string out;
  for (std::int32_t i = 0; i < text.length();) {
    UChar32 c = text.char32At(i);
    i += U16_LENGTH(c);
    out += c < 0x80 ? static_cast<char>(c) : '?';
  }
  if (caseless) capitaliseWords(out);
  done_.emplace(std::string(utf8), out);
  return out;
}

AsciiText AsciiTransliterator::ascii(std::string_view utf8) {
  std::string text = tidied(firstCodePoints(utf8, kLongestConsidered));
  if (allAscii(text)) return {std::move(text), false};
  return {tidied(transliterate(text)), true};
}

}  // namespace grv::gedcom
