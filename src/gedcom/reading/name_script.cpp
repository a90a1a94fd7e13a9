/*
 * Chooses between a name and its variants by the scripts of their letters. A quick ASCII test
 * settles the common case; otherwise ICU classifies the letters of the value, given names and
 * surname together.
 */
#include "gedcom/reading/name_script.h"

#include <cstdint>
#include <string_view>

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

namespace grv::gedcom {
namespace {

struct Letters {
  bool latin = false;  // a letter of the Latin script
  bool other = false;  // a letter of another script
};

Letters lettersOf(std::string_view utf8) {
  Letters out;
  const auto* s = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto length = static_cast<std::int32_t>(utf8.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 c = 0;
    U8_NEXT(s, i, length, c);
    // U8_NEXT has already moved i on, and gives a negative c for malformed bytes; these, digits
    // and punctuation count for neither script.
    if (c < 0 || !u_isalpha(c)) continue;
    UErrorCode status = U_ZERO_ERROR;
    if (uscript_getScript(c, &status) == USCRIPT_LATIN) out.latin = true;
    else out.other = true;
  }
  return out;
}

Letters lettersOfName(const GedcomName& n) {
  Letters out;
  for (const std::string* part : {&n.value, &n.given, &n.surname}) {
    const Letters l = lettersOf(*part);
    out.latin = out.latin || l.latin;
    out.other = out.other || l.other;
  }
  return out;
}

// Nearly every name has an ASCII letter: no need to ask ICU.
bool hasAsciiLetter(const GedcomName& n) {
  for (const std::string* part : {&n.value, &n.given, &n.surname})
    for (char c : *part)
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return false;
}

}  // namespace

// The result refers to the argument or an element of its variants, so it lives no longer than they
// do.
const GedcomName& nameToRead(const GedcomName& name) {
  if (name.variants.empty() || hasAsciiLetter(name)) return name;
  const Letters own = lettersOfName(name);
  if (own.latin || !own.other) return name;
  for (const GedcomName& v : name.variants) {
    const Letters l = lettersOfName(v);
    // A variant of mixed script is passed over; the first purely Latin one wins.
    if (l.latin && !l.other) return v;
  }
  return name;
}

}  // namespace grv::gedcom
