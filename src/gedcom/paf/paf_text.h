// Text in PAF's form: 7-bit ASCII with no control codes. Letters of other
// scripts are transliterated (é → e, ß → ss, Ł → L, Cyrillic and Greek to
// Latin letters) through ICU, never dropped. Text of a script without
// capitals starts each word with one ("Ze Dong"); Þ, Æ and Œ before small
// letters give "Th", "Ae" and "Oe".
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

 private:
  std::string transliterate(std::string_view utf8);

  std::unique_ptr<icu::Transliterator> toLatin_;
  std::unordered_map<std::string, std::string> done_;  // the same texts recur
};

}  // namespace grv::gedcom
