// ANSEL (ANSI Z39.47), the character set of older GEDCOM files, with the
// GEDCOM additions. No system library carries it, so its table is ours.
// A combining mark stands before the letter it belongs to; in Unicode it
// follows the letter.
#pragma once

#include <string>
#include <string_view>

namespace grv::gedcom {

// The text as UTF-8, each combining mark after its letter. A byte the table
// does not know becomes U+FFFD and is counted in undecodable.
std::string anselToUtf8(std::string_view bytes, int& undecodable);

}  // namespace grv::gedcom
