#include "gedcom/reading/name_parts.h"

#include <algorithm>

#include "gedcom/reading/name_suffixes.h"

namespace grv::gedcom {
namespace {

std::string trimmed(const std::string& s) {
  auto first = s.find_first_not_of(" \t\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\n") - first + 1);
}

// Blanks and commas off both ends: "John /Smith/, Jr." has the suffix "Jr.".
std::string trimmedOfCommas(const std::string& s) {
  auto first = s.find_first_not_of(" \t\n,");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\n,") - first + 1);
}

// GEDCOM's name pieces list their words with commas ("de, la"); shown,
// the words stand side by side.
std::string pieceText(const std::string& piece) { return joined(splitNames(piece), 0, " "); }

// The name with its underscores as blanks; the name itself when it has none.
const GedcomName& withBlanksForUnderscores(const GedcomName& name, GedcomName& copy, bool& changed) {
  auto has = [](const std::string& s) { return s.find('_') != std::string::npos; };
  changed =
      has(name.value) || has(name.given) || has(name.surname) || has(name.suffix) || has(name.surnamePrefix);
  if (!changed) return name;
  copy = name;
  for (std::string* s : {&copy.value, &copy.given, &copy.surname, &copy.suffix, &copy.surnamePrefix})
    std::replace(s->begin(), s->end(), '_', ' ');
  return copy;
}

struct Tail {
  std::vector<std::string> suffixWords, otherWords;
  std::string suffix;  // as written, when it is the whole tail
};

// The words after the surname: suffix words ("the" with "Elder" or
// "Younger") make the suffix, the others are given names or a title.
Tail tailOf(const std::string& text) {
  Tail out;
  const std::vector<std::string> words = splitNames(text);
  for (std::size_t k = 0; k < words.size(); ++k) {
    const bool article = k + 1 < words.size() && isArticleOfSuffix(words[k], words[k + 1]);
    (article || isSuffixWord(words[k]) ? out.suffixWords : out.otherWords).push_back(words[k]);
  }
  // The suffix as written, commas between its words kept ("Jr., MD").
  out.suffix = out.otherWords.empty() ? trimmedOfCommas(text) : joined(out.suffixWords, 0, " ");
  return out;
}

// SURN without its articles ("van", "de, la") where SPFX holds them, as
// some programs write it; the articles belong in front of the surname.
std::string withPrefix(const std::string& prefix, const std::string& surname) {
  const std::string articles = pieceText(prefix);
  const std::string s = pieceText(surname);
  if (articles.empty() || s.rfind(articles + " ", 0) == 0) return s;
  return articles + " " + s;
}

// The NAME value in its pieces: before the first slash, the slashed parts
// (and any text between them), and what follows the last.
struct Slashed {
  std::string before, after;
  std::vector<std::string> surnames;
  bool slashes = false;
};

Slashed slashedParts(const std::string& v) {
  Slashed out;
  std::size_t open = v.find('/');
  if (open == std::string::npos) {
    out.before = v;
    return out;
  }
  out.slashes = true;
  out.before = v.substr(0, open);
  for (;;) {
    const std::size_t close = v.find('/', open + 1);
    const std::string part =
        trimmed(v.substr(open + 1, close == std::string::npos ? close : close - open - 1));
    if (!part.empty()) out.surnames.push_back(part);
    if (close == std::string::npos) return out;
    const std::size_t next = v.find('/', close + 1);
    if (next == std::string::npos) {
      out.after = v.substr(close + 1);
      return out;
    }
    // "Juan /García/ y /López/": the text between joins the surname too.
    const std::string between = trimmed(v.substr(close + 1, next - close - 1));
    if (!between.empty()) out.surnames.push_back(between);
    open = next;
  }
}

}  // namespace

std::vector<std::string> splitNames(const std::string& s) {
  std::vector<std::string> out;
  std::string w;
  for (char c : s) {
    if (c == ' ' || c == '\t' || c == '\n' || c == ',') {
      if (!w.empty()) out.push_back(std::move(w));
      w.clear();
    } else {
      w += c;
    }
  }
  if (!w.empty()) out.push_back(std::move(w));
  return out;
}

std::string joined(const std::vector<std::string>& v, std::size_t from, const char* between) {
  std::string out;
  for (std::size_t k = from; k < v.size(); ++k) out += (k > from ? between : "") + v[k];
  return out;
}

NameParts nameParts(const GedcomName& written) {
  NameParts p;
  GedcomName copy;
  const GedcomName& name = withBlanksForUnderscores(written, copy, p.underscores);
  const Slashed s = slashedParts(name.value);

  const std::vector<std::string> before = splitNames(s.before);
  const Tail tail = tailOf(s.after);
  p.surname = joined(s.surnames, 0, " ");
  if (s.surnames.size() > 1 && !name.hasSurname) p.joinedSurname = p.surname;
  p.given = name.hasGiven ? splitNames(name.given) : before;

  const bool regnal = !tail.suffixWords.empty() &&
                      std::all_of(tail.suffixWords.begin(), tail.suffixWords.end(), isRomanNumeral);
  if (before.empty() && !name.hasGiven && tail.otherWords.empty() && regnal && !p.surname.empty()) {
    // "/William/ I": the slashed words are his names.
    p.given = splitNames(p.surname);
    p.surname.clear();
    p.joinedSurname.clear();
    p.withoutFamilyName = true;
  } else if (!tail.otherWords.empty() && !before.empty()) {
    p.title = joined(tail.otherWords, 0, " ");
  } else if (!tail.otherWords.empty() && !name.hasGiven) {
    p.given = tail.otherWords;
    p.givenAfterSurname = joined(tail.otherWords, 0, " ");
  }
  if (name.hasSurname && !p.withoutFamilyName) p.surname = withPrefix(name.surnamePrefix, name.surname);
  if (name.hasSuffix) {
    p.suffix = pieceText(name.suffix);
  } else {
    p.suffix = tail.suffix;
    if (!p.withoutFamilyName) p.suffixRead = tail.suffix;
  }
  return p;
}

}  // namespace grv::gedcom
