/*
 * Keeps persons and couples as they were described and turns them into records only when a file's
 * bytes are asked for, so changes made through person() or couple() in between still count. Texts
 * go into one shared name table, and records refer to them by entry number. Building the
 * individual or marriage file can still add names, so nameFile() has to be called after both, as
 * write() does.
 */
#include "support/paf_builder.h"

#include <fstream>
#include <stdexcept>

namespace grv::fixtures {

int PafBuilder::add(const PafPerson& person) {
  people_.push_back(person);
  // Names are entered when the person is, so entry numbers follow the order
  // the family was described in.
  for (const auto* text : {&person.surname, &person.given1, &person.given2, &person.extra1, &person.extra2})
    nameNumber(*text);
  // The returned references are dropped: the calls are here only to enter the texts of the places,
  // after the person's own names.
  for (const auto* e : {&person.birth, &person.christening, &person.death, &person.burial})
    placeRef(e->place);
  return static_cast<int>(people_.size());
}

void PafBuilder::addBlank(int count) {
  // Blank entries take numbers like any other: with three persons present, addBlank(5) makes the
  // next add() return 9.
  people_.resize(people_.size() + static_cast<std::size_t>(count), PafPerson{.sex = 'M'});
}

int PafBuilder::marry(const PafCouple& couple) {
  couples_.push_back(couple);
  placeRef(couple.marriage.place);
  return static_cast<int>(couples_.size());
}

int PafBuilder::nameNumber(const std::string& text) { return names_.number(text); }

int PafBuilder::addRawName(const std::string& bytes) { return names_.addRaw(bytes); }

PlaceRef PafBuilder::placeRef(const Place& place) {
  // Checked before the loop, which would otherwise index past the four levels of ref.
  if (place.size() > 4) throw std::invalid_argument("a place has at most four levels");
  PlaceRef ref;
  for (std::size_t i = 0; i < place.size(); ++i)
    ref.levels[i] = static_cast<std::int16_t>(nameNumber(place[i]));
  return ref;
}

Event PafBuilder::event(const PafEvent& e) {
  return Event{packDate(e.date.year, e.date.month, e.date.day), placeRef(e.place)};
}

std::vector<std::uint8_t> PafBuilder::individualFile() {
  // Both lists are indexed by individual number, which starts at 1, so slot 0 stays unused.
  std::vector<int> nextSibling(people_.size() + 1, 0);
  std::vector<int> parents(people_.size() + 1, 0);
  auto known = [&](int h) { return h >= 1 && h <= static_cast<int>(people_.size()); };
  for (std::size_t m = 0; m < couples_.size(); ++m) {
    const auto& kids = couples_[m].children;
    for (std::size_t i = 0; i < kids.size(); ++i) {
      // An unknown number gets no links of its own, but the child before it still points to it:
      // with three people, children {2, 99, 3} give nextSibling[2] = 99 and nextSibling[3] = 0. A
      // child listed by two couples keeps the links of the later one.
      if (!known(kids[i])) continue;
      nextSibling[kids[i]] = i + 1 < kids.size() ? kids[i + 1] : 0;
      parents[kids[i]] = static_cast<int>(m + 1);
    }
  }

  std::vector<paf::PafIndividual> records(people_.size());
  for (std::size_t k = 0; k < people_.size(); ++k) {
    const PafPerson& p = people_[k];
    const int h = static_cast<int>(k + 1);
    paf::PafIndividual& r = records[k];
    int word = 0;
    for (const auto* text : {&p.surname, &p.given1, &p.given2, &p.extra1, &p.extra2})
      r.names[word++] = static_cast<std::int16_t>(nameNumber(*text));
    r.sex = static_cast<std::uint8_t>(p.deleted ? 'D' : p.sex);
    int slot = 0;
    for (const auto* e : {&p.birth, &p.christening, &p.death, &p.burial}) r.events[slot++] = event(*e);
    r.pafBytes3 = p.pafBytes3;
    r.pafBytes5A = p.pafBytes5A;
    r.pafBytes5B = p.pafBytes5B;
    // A value set on the person wins even when it is 0, and changes this record alone; the links
    // of the siblings stay as computed.
    r.nextSibling = static_cast<std::int16_t>(p.nextSibling.value_or(nextSibling[h]));
    r.parentsMarriage = static_cast<std::int16_t>(p.parentsMarriage.value_or(parents[h]));
    r.pafWord = static_cast<std::int16_t>(p.pafWord);
  }
  return paf::individualFileBytes(records);
}

std::vector<std::uint8_t> PafBuilder::marriageFile() {
  std::vector<paf::PafMarriage> records(couples_.size());
  for (std::size_t k = 0; k < couples_.size(); ++k) {
    const PafCouple& c = couples_[k];
    paf::PafMarriage& r = records[k];
    r.husband = static_cast<std::int16_t>(c.husband);
    r.wife = static_cast<std::int16_t>(c.wife);
    r.firstChild =
        static_cast<std::int16_t>(c.firstChild.value_or(c.children.empty() ? 0 : c.children.front()));
    r.date = packDate(c.marriage.date.year, c.marriage.date.month, c.marriage.date.day);
    r.place = placeRef(c.marriage.place);
    r.bytes5 = c.bytes5;
    r.deletedFlag = static_cast<std::uint8_t>(c.deleted ? c.deletedLetter : 0);
  }
  // The next marriages are worked out from the husbands and wives in the records, so this has to
  // follow the loop that fills them.
  const auto next = paf::nextMarriagesOfPartners(records);
  for (std::size_t k = 0; k < couples_.size(); ++k) {
    records[k].word23 = static_cast<std::int16_t>(couples_[k].word23.value_or(next[k].first));
    records[k].word25 = static_cast<std::int16_t>(couples_[k].word25.value_or(next[k].second));
  }
  return paf::marriageFileBytes(records);
}

std::vector<std::uint8_t> PafBuilder::nameFile() const { return names_.bytes(); }

void PafBuilder::write(const std::filesystem::path& dir, const PafFileNames& names) {
  // writeBytes throws on failure, so a failed step leaves the files before it already replaced and
  // those after it untouched.
  writeBytes(dir / names.individuals, individualFile());
  writeBytes(dir / names.marriages, marriageFile());
  writeBytes(dir / names.names, nameFile());
}

}  // namespace grv::fixtures
