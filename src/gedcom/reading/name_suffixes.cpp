/*
 * Recognises suffix words by stripping the punctuation around them, then trying numerals, ordinals
 * and a fixed word list. Numerals are compared in the case written, the rest in lower case.
 */
#include "gedcom/reading/name_suffixes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace grv::gedcom {
namespace {

std::string lower(std::string s) {
  // The cast matters: tolower() is undefined for negative values other than EOF, which bytes of
  // UTF-8 letters can be.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string withoutStops(std::string w) {
  while (!w.empty() && (w.back() == '.' || w.back() == ',')) w.pop_back();
  while (!w.empty() && w.front() == ',') w.erase(w.begin());
  return w;
}

// Tens, then units: X, XX, XXX and I to IX, in that order and only once.
bool isNumeral(std::string_view w) {
  std::size_t tens = 0;
  while (tens < w.size() && tens < 3 && w[tens] == 'X') ++tens;
  static constexpr std::array<std::string_view, 10> kUnits = {"",  "I",  "II",  "III",  "IV",
                                                              "V", "VI", "VII", "VIII", "IX"};
  // The empty unit lets plain tens through. "XIV" leaves "IV" and passes; "XXXX" leaves a fourth
  // "X" and fails.
  return !w.empty() && std::find(kUnits.begin(), kUnits.end(), w.substr(tens)) != kUnits.end();
}

// "1st", "2nd", "3rd", "4th" ...
bool isOrdinal(const std::string& w) {
  std::size_t digits = 0;
  while (digits < w.size() && std::isdigit(static_cast<unsigned char>(w[digits]))) ++digits;
  const std::string rest = lower(w.substr(digits));
  return digits > 0 && digits <= 2 && (rest == "st" || rest == "nd" || rest == "rd" || rest == "th");
}

}  // namespace

bool isRomanNumeral(const std::string& word) { return isNumeral(withoutStops(word)); }

bool isSuffixWord(const std::string& word) {
  const std::string w = withoutStops(word);
  // A word of stops and commas alone is no suffix.
  if (w.empty()) return false;
  if (isNumeral(w) || isOrdinal(w)) return true;
  static constexpr std::array<const char*, 21> kWords = {
      "jr",      "jnr",  "junior", "sr",   "snr",   "senior", "jun",      "sen",    "esq", "esquire", "elder",
      "younger", "fils", "pere",   "père", "filho", "neto",   "sobrinho", "júnior", "phd", "md"};
  return std::find(kWords.begin(), kWords.end(), lower(w)) != kWords.end();
}

bool isArticleOfSuffix(const std::string& word, const std::string& next) {
  const std::string n = lower(withoutStops(next));
  // Only the following word loses its punctuation, so "the Elder," matches. "the" needs this look
  // ahead because isSuffixWord() rejects it.
  return lower(word) == "the" && (n == "elder" || n == "younger");
}

}  // namespace grv::gedcom
