// The accented letters of code page 437 (128 to 154, 160 to 165 and the
// sharp s, 225): what a family's names may hold besides ASCII, and their
// plain, capital and folded forms. Greek letters, signs and box characters
// are not among them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace grv {

// True for an accented letter of code page 437.
bool isCp437Letter(unsigned char c);

// The code page 437 byte of a Unicode letter it has, 0 for any other code
// point (ASCII included).
std::uint8_t cp437LetterOf(char32_t codePoint);

// The letter without its accent, one letter for one so that columns stay:
// é gives e, É gives E, ß gives s, æ gives a. Other bytes stay as they are.
char plainLetter(unsigned char c);

// Capitals: a to z, and each accented letter to the capital code page 437
// has for it (é to É, ü to Ü), else to the plain capital (è to E); ß stays.
// Other bytes stay as they are.
std::string capitalLetters(std::string_view text);

// For ordering and matching: capitals without accents, ß as SS, æ as AE.
// Other bytes stay as they are (a to z in capitals).
std::string foldedLetters(std::string_view text);
void appendFoldedLetter(std::string& out, unsigned char c);

}  // namespace grv
