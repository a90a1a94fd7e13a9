// The words a person is found by, and the words typed to find one: letters
// in capitals with their accents taken off, so that "stu" finds STUART and
// "jose" finds José.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grv {

// A code page 437 text in capitals without accents: é gives E, ß gives SS,
// æ gives AE; apostrophes go, so O'Brien reads OBRIEN. Other characters
// stay as they are.
std::string foldedText(std::string_view cp437Text);

// The words of a name, folded, each after a separator byte, ready for a
// prefix search: a hyphenated name counts whole and by each of its parts.
inline constexpr char kWordStart = '\x01';
std::string nameWords(std::string_view cp437Names);

// What is typed: every word must begin a word of the person's names, in any
// order; a word of digits begins the birth or the death year instead.
struct FindQuery {
  std::vector<std::string> nameWords;  // folded, each with kWordStart in front
  std::vector<std::string> yearWords;  // digits only
  bool empty() const { return nameWords.empty() && yearWords.empty(); }
};
FindQuery findQuery(std::string_view typed);

// True when every word of the query is found: the name words in words (as
// nameWords makes them), the year words at the start of born or died.
bool matchesQuery(const FindQuery& query, std::string_view words, std::string_view born,
                  std::string_view died);

}  // namespace grv
