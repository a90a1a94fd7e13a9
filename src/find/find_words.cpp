/*
 * Brings names and typed text to the same folded form, so that finding a person is a plain
 * substring search. nameWords and findQuery both put kWordStart before each word, which lets
 * matchesQuery hit only where a word begins. Both must go on folding through foldedText, or they
 * would stop agreeing.
 */
#include "find/find_words.h"

#include <array>

#include "host/cp437_letters.h"

namespace grv {
namespace {

void appendFolded(std::string& out, unsigned char c) {
  if (c == '\'') return;
  appendFoldedLetter(out, c);
}

std::vector<std::string_view> split(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    if (end > pos) words.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return words;
}

bool allDigits(std::string_view word) {
  for (char c : word)
    if (c < '0' || c > '9') return false;
  return !word.empty();
}

}  // namespace

std::string foldedText(std::string_view cp437Text) {
  std::string out;
  out.reserve(cp437Text.size());
  for (char c : cp437Text) appendFolded(out, static_cast<unsigned char>(c));
  return out;
}

std::string nameWords(std::string_view cp437Names) {
  const std::string folded = foldedText(cp437Names);
  std::string words;
  for (std::string_view word : split(folded)) {
    words += kWordStart;
    words += word;
    // SMITH-JONES is stored whole, then as SMITH and as JONES, each behind its own kWordStart, so
    // typing "jones" finds it too. Empty parts, as from a doubled hyphen, are skipped.
    if (word.find('-') == std::string_view::npos) continue;
    std::size_t pos = 0;
    while (pos <= word.size()) {
      std::size_t end = word.find('-', pos);
      if (end == std::string_view::npos) end = word.size();
      if (end > pos && !(pos == 0 && end == word.size())) {
        words += kWordStart;
        words += word.substr(pos, end - pos);
      }
      pos = end + 1;
    }
  }
  return words;
}

FindQuery findQuery(std::string_view typed) {
  FindQuery q;
  const std::string folded = foldedText(typed);
  for (std::string_view word : split(folded)) {
    if (allDigits(word)) q.yearWords.emplace_back(word);
    else q.nameWords.push_back(kWordStart + std::string(word));
  }
  return q;
}

bool matchesQuery(const FindQuery& query, std::string_view words, std::string_view born,
                  std::string_view died) {
  // An empty query passes both loops and so matches everyone. An unknown year is "", which no year
  // word can begin.
  for (const std::string& w : query.nameWords)
    if (words.find(w) == std::string_view::npos) return false;
  for (const std::string& y : query.yearWords)
    if (!born.starts_with(y) && !died.starts_with(y)) return false;
  return true;
}

}  // namespace grv
