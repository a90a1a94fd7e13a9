// The words that follow a surname to tell people of one name apart:
// generation and regnal numbers ("Jr.", "Snr", "III", "2nd"), "Esq." and
// their like, each with or without its full stop and comma.
#pragma once

#include <string>

namespace grv::gedcom {

bool isSuffixWord(const std::string& word);

// A roman numeral from I to XXXIX in capitals: the number of a king or a
// pope, which names someone without a family name ("/William/ I"). Small
// letters never count, so that given names such as "Liv" or "Vi" stay
// given names.
bool isRomanNumeral(const std::string& word);

// "the" before "Elder" or "Younger".
bool isArticleOfSuffix(const std::string& word, const std::string& next);

}  // namespace grv::gedcom
