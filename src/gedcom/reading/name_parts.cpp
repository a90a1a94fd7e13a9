#include "gedcom/reading/name_parts.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace grv::gedcom {
namespace {

std::string trimmed(const std::string& s) {
  auto first = s.find_first_not_of(" \t\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\n") - first + 1);
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool isRomanNumeral(const std::string& w) {
  static constexpr std::array<const char*, 20> kNumerals = {
      "I",  "II",  "III",  "IV",  "V",  "VI",  "VII",  "VIII",  "IX",  "X",
      "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX"};
  return std::find(kNumerals.begin(), kNumerals.end(), w) != kNumerals.end();
}

// "1st", "2nd", "3rd", "4th" ...
bool isOrdinal(const std::string& w) {
  std::size_t digits = 0;
  while (digits < w.size() && std::isdigit(static_cast<unsigned char>(w[digits]))) ++digits;
  const std::string rest = lower(w.substr(digits));
  return digits > 0 && digits <= 2 && (rest == "st" || rest == "nd" || rest == "rd" || rest == "th");
}

// A word of a name suffix, its full stop and comma aside. Roman numerals
// count only in capitals, so that given names such as "Liv" or "Vi" stay
// given names.
bool isSuffixWord(const std::string& word) {
  std::string w = word;
  while (!w.empty() && (w.back() == '.' || w.back() == ',')) w.pop_back();
  if (w.empty()) return false;
  if (isRomanNumeral(w) || isOrdinal(w)) return true;
  static constexpr std::array<const char*, 21> kWords = {
      "jr",      "jnr",  "junior", "sr",   "snr",   "senior", "jun",      "sen",    "esq", "esquire", "elder",
      "younger", "fils", "pere",   "père", "filho", "neto",   "sobrinho", "júnior", "phd", "md"};
  return std::find(kWords.begin(), kWords.end(), lower(w)) != kWords.end();
}

struct Tail {
  std::vector<std::string> given;
  std::string suffix;
};

// The words after the surname: suffix words ("the" with "Elder" or
// "Younger") make the suffix, the others are given names.
Tail tailOf(const std::string& text) {
  Tail out;
  const std::vector<std::string> words = splitNames(text);
  std::vector<std::string> suffix;
  for (std::size_t k = 0; k < words.size(); ++k) {
    const bool theElder = lower(words[k]) == "the" && k + 1 < words.size() &&
                          (lower(words[k + 1]) == "elder" || lower(words[k + 1]) == "younger");
    if (theElder || isSuffixWord(words[k])) suffix.push_back(words[k]);
    else out.given.push_back(words[k]);
  }
  // The suffix as written, commas between its words kept ("Jr., MD").
  if (!suffix.empty() && out.given.empty()) {
    out.suffix = trimmed(text);
  } else {
    out.suffix = joined(suffix, 0, " ");
  }
  return out;
}

// SURN without its articles ("van", "de, la") where SPFX holds them, as
// some programs write it; the articles belong in front of the surname.
std::string withPrefix(const std::string& prefix, const std::string& surname) {
  const std::string articles = joined(splitNames(prefix), 0, " ");
  const std::string s = trimmed(surname);
  if (articles.empty() || s.rfind(articles + " ", 0) == 0) return surname;
  return articles + " " + s;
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

NameParts nameParts(const GedcomName& name) {
  NameParts p;
  const std::string& v = name.value;
  auto open = v.find('/');
  std::string given;
  Tail tail;
  if (open == std::string::npos) {
    given = v;
  } else {
    given = v.substr(0, open);
    auto close = v.find('/', open + 1);
    p.surname = v.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    if (close != std::string::npos) tail = tailOf(v.substr(close + 1));
  }
  p.given = name.hasGiven ? splitNames(name.given) : splitNames(given);
  if (!name.hasGiven) p.given.insert(p.given.end(), tail.given.begin(), tail.given.end());
  if (name.hasSurname) p.surname = withPrefix(name.surnamePrefix, name.surname);
  p.suffix = name.hasSuffix ? trimmed(name.suffix) : tail.suffix;
  return p;
}

}  // namespace grv::gedcom
