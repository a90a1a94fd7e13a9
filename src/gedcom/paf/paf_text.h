// Text in PAF's form: 7-bit ASCII with no control codes. Letters of other
// scripts are transliterated (é → e, ß → ss, Ł → L, Cyrillic and Greek to
// Latin letters) through ICU, never dropped. Text of a script without
// capitals starts each word with one ("Ze Dong"); Þ, Æ and Œ before small
// letters give "Th", "Ae" and "Oe". A marked family's names and places are
// code page 437: its accented letters (host/cp437_letters.h) are kept as
// its bytes, only the others transliterated.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Transliterator;
U_NAMESPACE_END

namespace grv::gedcom {

struct AsciiText {
  std::string text;
  bool transliterated = false;
};

class AsciiTransliterator {
 public:
  AsciiTransliterator();
  ~AsciiTransliterator();
  AsciiTransliterator(const AsciiTransliterator&) = delete;
  AsciiTransliterator& operator=(const AsciiTransliterator&) = delete;

  // White space runs (line breaks, tabs) become one blank, blanks at either
  // end go; a character with no Latin form becomes "?".
  AsciiText ascii(std::string_view utf8);
  // The same in code page 437, its accented letters kept: "transliterated"
  // only when another letter had to change.
  AsciiText letters(std::string_view utf8);

 private:
  std::string transliterate(std::string_view utf8, bool keepLetters);

  std::unique_ptr<icu::Transliterator> toLatin_, toLatinKeepingLetters_;
  // The same texts recur.
  std::unordered_map<std::string, std::string> done_, doneKeepingLetters_;
};

}  // namespace grv::gedcom
