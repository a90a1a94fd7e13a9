/*
 * Lays out PAF records as byte images in memory; writing them to disk is left to the caller. Each
 * image starts as zeros and fields are put at fixed offsets, so bytes that nothing writes stay
 * zero. marriageFileBytes copies word23 and word25 as they stand, so setNextMarriageWords has to
 * run first if they are to hold the next-marriage links. NameFileWriter gives out entry numbers
 * while texts are collected, and bytes() lays the entries out in that order.
 */
#include "formats/paf_files.h"

#include <algorithm>

namespace grv::paf {
namespace {

using paf::kIndividualSize;
using paf::kMarriageSize;

// Low byte first, whatever the host. The value is cut to 16 bits, so -1 is stored as FF FF; out
// must already reach at + 1.
void putWord(std::vector<std::uint8_t>& out, std::size_t at, int value) {
  auto u = static_cast<std::uint16_t>(value);
  out[at] = static_cast<std::uint8_t>(u & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>(u >> 8);
}

template <std::size_t N>
void putBytes(std::vector<std::uint8_t>& out, std::size_t at, const std::array<std::uint8_t, N>& b) {
  for (std::size_t i = 0; i < N; ++i) out[at + i] = b[i];
}

}  // namespace

std::vector<std::uint8_t> individualFileBytes(const std::vector<paf::PafIndividual>& individuals) {
  std::vector<std::uint8_t> out((individuals.size() + 1) * kIndividualSize, 0);
  for (std::size_t k = 0; k < individuals.size(); ++k) {
    const paf::PafIndividual& p = individuals[k];
    const std::size_t at = (k + 1) * kIndividualSize;
    for (std::size_t i = 0; i < p.names.size(); ++i) putWord(out, at + 2 * i, p.names[i]);
    out[at + 10] = p.sex;
    // Events lie end to end, 12 bytes each, so the second starts at 23 and four of them end just
    // before offset 59.
    for (std::size_t i = 0; i < p.events.size(); ++i)
      encodeEvent(p.events[i], out.data() + at + 11 + kEventSize * i);
    putBytes(out, at + 59, p.pafBytes3);
    putBytes(out, at + 64, p.pafBytes5A);
    putBytes(out, at + 69, p.pafBytes5B);
    putWord(out, at + 74, p.nextSibling);
    putWord(out, at + 78, p.parentsMarriage);
    // Bytes 76, 77 and 80 to 89 are never written and stay zero.
    putWord(out, at + 90, p.pafWord);
  }
  return out;
}

std::vector<std::uint8_t> marriageFileBytes(const std::vector<paf::PafMarriage>& marriages) {
  std::vector<std::uint8_t> out((marriages.size() + 1) * kMarriageSize, 0);
  for (std::size_t k = 0; k < marriages.size(); ++k) {
    const paf::PafMarriage& c = marriages[k];
    const std::size_t at = (k + 1) * kMarriageSize;
    putWord(out, at + 0, c.husband);
    putWord(out, at + 2, c.wife);
    putWord(out, at + 4, c.firstChild);
    putBytes(out, at + 6, c.date.bytes);
    for (std::size_t i = 0; i < c.place.levels.size(); ++i) putWord(out, at + 10 + 2 * i, c.place.levels[i]);
    putBytes(out, at + 18, c.bytes5);
    putWord(out, at + 23, c.word23);
    putWord(out, at + 25, c.word25);
    out[at + 27] = c.deletedFlag;
  }
  return out;
}

std::vector<std::pair<int, int>> nextMarriagesOfPartners(const std::vector<paf::PafMarriage>& marriages) {
  // Walked from the last marriage back, each individual's latest marriage so
  // far is the next one of the marriage in hand.
  std::map<int, int> later;
  std::vector<std::pair<int, int>> next(marriages.size());
  // The test comes before the decrement, so k runs from size - 1 down to 0 and an empty list skips
  // the loop.
  for (std::size_t k = marriages.size(); k-- > 0;) {
    auto nextOf = [&](int h) {
      if (h == 0) return 0;
      auto it = later.find(h);
      return it == later.end() ? 0 : it->second;
    };
    // Looked up before later is updated, or a marriage would find itself. With marriages (1,2) and
    // (1,3), marriage 2 gets {0, 0} and marriage 1 gets {2, 0}.
    next[k] = {nextOf(marriages[k].husband), nextOf(marriages[k].wife)};
    const int m = static_cast<int>(k + 1);
    if (marriages[k].husband != 0) later[marriages[k].husband] = m;
    if (marriages[k].wife != 0) later[marriages[k].wife] = m;
  }
  return next;
}

void setNextMarriageWords(std::vector<paf::PafMarriage>& marriages) {
  const auto next = nextMarriagesOfPartners(marriages);
  for (std::size_t k = 0; k < marriages.size(); ++k) {
    marriages[k].word23 = static_cast<std::int16_t>(next[k].first);
    marriages[k].word25 = static_cast<std::int16_t>(next[k].second);
  }
}

int NameFileWriter::number(const std::string& text) {
  if (text.empty()) return 0;
  // Cut before the lookup, so texts that differ only after the 16th character share one entry.
  std::string entry = text.substr(0, kNameTextLength);
  auto [it, fresh] = index_.try_emplace(entry, static_cast<int>(entries_.size()));
  if (fresh) entries_.push_back(entry);
  return it->second;
}

// The entry is not put in index_, so number() never returns it, even for the same text.
int NameFileWriter::addRaw(const std::string& bytes) {
  entries_.push_back(bytes.substr(0, kNameTextLength));
  return static_cast<int>(entries_.size()) - 1;
}

std::vector<std::uint8_t> NameFileWriter::bytes() const {
  std::vector<std::uint8_t> out(entries_.size() * kNameEntrySize, 0);
  if (marked_) std::copy(kFamilyMark.begin(), kFamilyMark.end(), out.begin());
  // Starts at 1 because entry 0 holds only the family mark or zeros. Shorter texts are padded with
  // zeros.
  for (std::size_t n = 1; n < entries_.size(); ++n) {
    const std::string& text = entries_[n];
    for (std::size_t i = 0; i < text.size(); ++i)
      out[n * kNameEntrySize + kNameTextOffset + i] = static_cast<std::uint8_t>(text[i]);
  }
  return out;
}

}  // namespace grv::paf
