#include "support/paf_builder.h"

#include <fstream>
#include <stdexcept>

namespace grv::fixtures {
namespace {

constexpr int kIndividualSize = 92;
constexpr int kMarriageSize = 28;
constexpr int kNameEntrySize = 21;
constexpr int kNameTextLength = 16;

void putWord(std::vector<std::uint8_t>& out, std::size_t at, int value) {
  auto u = static_cast<std::uint16_t>(value);
  out[at] = static_cast<std::uint8_t>(u & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>(u >> 8);
}

template <std::size_t N>
void putBytes(std::vector<std::uint8_t>& out, std::size_t at, const std::array<std::uint8_t, N>& b) {
  for (std::size_t i = 0; i < N; ++i) out[at + i] = b[i];
}

// The marriage after m in which individual h is a partner, 0 when none.
int nextMarriageOf(const std::vector<PafCouple>& couples, std::size_t m, int h) {
  if (h == 0) return 0;
  for (std::size_t k = m + 1; k < couples.size(); ++k)
    if (couples[k].husband == h || couples[k].wife == h) return static_cast<int>(k + 1);
  return 0;
}

}  // namespace

int PafBuilder::add(const PafPerson& person) {
  people_.push_back(person);
  // Names are entered when the person is, so entry numbers follow the order
  // the family was described in.
  for (const auto* text : {&person.surname, &person.given1, &person.given2, &person.extra1, &person.extra2})
    nameNumber(*text);
  for (const auto* e : {&person.birth, &person.christening, &person.death, &person.burial}) placeRef(e->place);
  return static_cast<int>(people_.size());
}

void PafBuilder::addBlank(int count) { people_.resize(people_.size() + static_cast<std::size_t>(count), PafPerson{.sex = 'M'}); }

int PafBuilder::marry(const PafCouple& couple) {
  couples_.push_back(couple);
  placeRef(couple.marriage.place);
  return static_cast<int>(couples_.size());
}

int PafBuilder::nameNumber(const std::string& text) {
  if (text.empty()) return 0;
  std::string entry = text.substr(0, kNameTextLength);
  auto [it, fresh] = nameIndex_.try_emplace(entry, static_cast<int>(nameEntries_.size()));
  if (fresh) nameEntries_.push_back(entry);
  return it->second;
}

int PafBuilder::addRawName(const std::string& bytes) {
  nameEntries_.push_back(bytes.substr(0, kNameTextLength));
  return static_cast<int>(nameEntries_.size()) - 1;
}

PlaceRef PafBuilder::placeRef(const Place& place) {
  if (place.size() > 4) throw std::invalid_argument("a place has at most four levels");
  PlaceRef ref;
  for (std::size_t i = 0; i < place.size(); ++i) ref.levels[i] = static_cast<std::int16_t>(nameNumber(place[i]));
  return ref;
}

Event PafBuilder::event(const PafEvent& e) {
  return Event{packDate(e.date.year, e.date.month, e.date.day), placeRef(e.place)};
}

std::vector<std::uint8_t> PafBuilder::individualFile() {
  std::vector<int> nextSibling(people_.size() + 1, 0);
  std::vector<int> parents(people_.size() + 1, 0);
  auto known = [&](int h) { return h >= 1 && h <= static_cast<int>(people_.size()); };
  for (std::size_t m = 0; m < couples_.size(); ++m) {
    const auto& kids = couples_[m].children;
    for (std::size_t i = 0; i < kids.size(); ++i) {
      if (!known(kids[i])) continue;
      nextSibling[kids[i]] = i + 1 < kids.size() ? kids[i + 1] : 0;
      parents[kids[i]] = static_cast<int>(m + 1);
    }
  }

  std::vector<std::uint8_t> out((people_.size() + 1) * kIndividualSize, 0);
  for (std::size_t k = 0; k < people_.size(); ++k) {
    const PafPerson& p = people_[k];
    const int h = static_cast<int>(k + 1);
    const std::size_t at = static_cast<std::size_t>(h) * kIndividualSize;
    int word = 0;
    for (const auto* text : {&p.surname, &p.given1, &p.given2, &p.extra1, &p.extra2})
      putWord(out, at + 2 * word++, nameNumber(*text));
    out[at + 10] = static_cast<std::uint8_t>(p.deleted ? 'D' : p.sex);
    int slot = 0;
    for (const auto* e : {&p.birth, &p.christening, &p.death, &p.burial})
      encodeEvent(event(*e), out.data() + at + 11 + kEventSize * slot++);
    putBytes(out, at + 59, p.pafBytes3);
    putBytes(out, at + 64, p.pafBytes5A);
    putBytes(out, at + 69, p.pafBytes5B);
    putWord(out, at + 74, p.nextSibling.value_or(nextSibling[h]));
    putWord(out, at + 78, p.parentsMarriage.value_or(parents[h]));
    putWord(out, at + 90, p.pafWord);
  }
  return out;
}

std::vector<std::uint8_t> PafBuilder::marriageFile() {
  std::vector<std::uint8_t> out((couples_.size() + 1) * kMarriageSize, 0);
  for (std::size_t k = 0; k < couples_.size(); ++k) {
    const PafCouple& c = couples_[k];
    const std::size_t at = (k + 1) * kMarriageSize;
    putWord(out, at + 0, c.husband);
    putWord(out, at + 2, c.wife);
    putWord(out, at + 4, c.firstChild.value_or(c.children.empty() ? 0 : c.children.front()));
    PackedDate date = packDate(c.marriage.date.year, c.marriage.date.month, c.marriage.date.day);
    for (int i = 0; i < 4; ++i) out[at + 6 + i] = date.bytes[i];
    PlaceRef place = placeRef(c.marriage.place);
    for (int i = 0; i < 4; ++i) putWord(out, at + 10 + 2 * i, place.levels[i]);
    putBytes(out, at + 18, c.bytes5);
    putWord(out, at + 23, c.word23.value_or(nextMarriageOf(couples_, k, c.husband)));
    putWord(out, at + 25, c.word25.value_or(nextMarriageOf(couples_, k, c.wife)));
    out[at + 27] = static_cast<std::uint8_t>(c.deleted ? c.deletedLetter : 0);
  }
  return out;
}

std::vector<std::uint8_t> PafBuilder::nameFile() const {
  std::vector<std::uint8_t> out(nameEntries_.size() * kNameEntrySize, 0);
  for (std::size_t n = 1; n < nameEntries_.size(); ++n) {
    const std::string& text = nameEntries_[n];
    for (std::size_t i = 0; i < text.size(); ++i)
      out[n * kNameEntrySize + 2 + i] = static_cast<std::uint8_t>(text[i]);
  }
  return out;
}

void PafBuilder::write(const std::filesystem::path& dir, const PafFileNames& names) {
  writeBytes(dir / names.individuals, individualFile());
  writeBytes(dir / names.marriages, marriageFile());
  writeBytes(dir / names.names, nameFile());
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void pokeWord(const std::filesystem::path& file, std::int64_t offset, int value) {
  std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
  auto u = static_cast<std::uint16_t>(value);
  char bytes[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
  f.seekp(offset);
  f.write(bytes, 2);
  if (!f) throw std::runtime_error("cannot change " + file.string());
}

}  // namespace grv::fixtures
