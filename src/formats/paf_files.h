// Writing PAF 2.1's three data files, the inverse of what grvprep reads:
// INDIV2.DAT and MARR2.DAT from their records, NAME2.DAT from its texts.
// The first record of INDIV2.DAT and of MARR2.DAT is a header of zeros, so
// individual h lies at byte h × 92 and marriage m at byte m × 28; name entry
// n lies at byte n × 21 (entry 0 unused).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "formats/name_file.h"
#include "formats/paf_data.h"

namespace grv::paf {

// individuals[0] is individual 1.
std::vector<std::uint8_t> individualFileBytes(const std::vector<paf::PafIndividual>& individuals);
// marriages[0] is marriage 1.
std::vector<std::uint8_t> marriageFileBytes(const std::vector<paf::PafMarriage>& marriages);

// The marriage after marriage m (from 1) in which individual h is a partner,
// 0 when none: what PAF keeps at offsets 23 and 25 for the husband and the
// wife, and what sizes the records grvprep adds.
std::vector<std::pair<int, int>> nextMarriagesOfPartners(const std::vector<paf::PafMarriage>& marriages);
void setNextMarriageWords(std::vector<paf::PafMarriage>& marriages);

// NAME2.DAT's entries: each distinct text once, in the order first asked for.
class NameFileWriter {
 public:
  // The entry holding text, made on first use; "" is 0. A longer text keeps
  // its first 16 characters.
  int number(const std::string& text);
  // An entry of exactly these bytes (at most 16), never shared.
  int addRaw(const std::string& bytes);
  // The text of entry n, "" for 0 or an entry not made.
  std::string text(int n) const {
    return n > 0 && n < static_cast<int>(entries_.size()) ? entries_[static_cast<std::size_t>(n)]
                                                          : std::string();
  }
  // Entries made so far, entry 0 not counted.
  int entryCount() const { return static_cast<int>(entries_.size()) - 1; }
  // Entry 0 gets the family mark: the texts keep the accented letters of
  // code page 437, and the dates may carry the date mark.
  void markFamily() { marked_ = true; }
  std::vector<std::uint8_t> bytes() const;

 private:
  bool marked_ = false;
  std::vector<std::string> entries_{""};  // entry 0 unused
  std::map<std::string, int, std::less<>> index_;
};

}  // namespace grv::paf
