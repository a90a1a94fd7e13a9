// Writes PAF 2.1 data files (INDIV2.DAT, MARR2.DAT, NAME2.DAT) from a family
// described in code, for the tests, the sample family and the benchmark.
//
//   PafBuilder paf;
//   int john = paf.add({.surname = "Smith", .given1 = "John", .sex = 'M'});
//   int mary = paf.add({.surname = "Jones", .given1 = "Mary", .sex = 'F'});
//   paf.marry({.husband = john, .wife = mary, .children = {ann, bob}});
//   paf.write(dir);
//
// The files are written by the product's PAF writer (formats/paf_files.h),
// which ged2paf uses too. As PAF does, each child's next-sibling field
// carries the children chain from the first child a marriage names, and each
// individual names the marriage it was born into.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "formats/paf_files.h"
#include "formats/person_record.h"
#include "support/test_files.h"

namespace grv::fixtures {

struct Date {
  int year = 0;  // 0 for each missing part
  int month = 0;
  int day = 0;
};

// Up to four levels in the order they are written out; "" leaves a level empty.
using Place = std::vector<std::string>;

struct PafEvent {
  Date date;
  Place place;
};

struct PafPerson {
  std::string surname;
  std::string given1;
  std::string given2;
  char sex = 'M';  // PAF's letter as it is stored, any case
  PafEvent birth;
  PafEvent christening;
  PafEvent death;
  PafEvent burial;
  bool deleted = false;  // stored as the sex letter 'D'
  std::string extra1;
  std::string extra2;
  int pafWord = 0;
  std::array<std::uint8_t, 3> pafBytes3{};
  std::array<std::uint8_t, 5> pafBytes5A{};
  std::array<std::uint8_t, 5> pafBytes5B{};
  // Stored instead of what the marriages give, for damaged data.
  std::optional<int> nextSibling;
  std::optional<int> parentsMarriage;
};

struct PafCouple {
  int husband = 0;  // individual numbers; 0 for none (any number may be given)
  int wife = 0;
  std::vector<int> children;  // in PAF's order
  PafEvent marriage;
  bool deleted = false;  // stored as 'D' in the deleted flag
  char deletedLetter = 'D';
  std::array<std::uint8_t, 5> bytes5{};
  // Stored instead of the first of children, for damaged data.
  std::optional<int> firstChild;
  // The two words PAF keeps at offsets 23 and 25. By default the builder
  // puts there the husband's and the wife's next marriage, its reading of
  // what PAF holds; the converter only counts them.
  std::optional<int> word23;
  std::optional<int> word25;
};

struct PafFileNames {
  std::string individuals = "INDIV2.DAT";
  std::string marriages = "MARR2.DAT";
  std::string names = "NAME2.DAT";
};

class PafBuilder {
 public:
  // The individual's number, from 1 in the order added.
  int add(const PafPerson& person);
  // Individuals that are nothing but a blank entry, for large files.
  void addBlank(int count);
  // The marriage's number, from 1 in the order added.
  int marry(const PafCouple& couple);

  PafPerson& person(int h) { return people_.at(h - 1); }
  PafCouple& couple(int m) { return couples_.at(m - 1); }
  int individualCount() const { return static_cast<int>(people_.size()); }
  int marriageCount() const { return static_cast<int>(couples_.size()); }

  // The name file entry holding text (made on first use; "" is 0). Texts
  // longer than an entry keep their first 16 characters.
  int nameNumber(const std::string& text);
  // An entry of exactly these bytes (at most 16), never shared.
  int addRawName(const std::string& bytes);
  // The name file's entry 0 gets the family mark, as ged2paf writes it.
  void markFamily() { names_.markFamily(); }
  PlaceRef placeRef(const Place& place);
  Event event(const PafEvent& event);

  std::vector<std::uint8_t> individualFile();
  std::vector<std::uint8_t> marriageFile();
  std::vector<std::uint8_t> nameFile() const;
  void write(const std::filesystem::path& dir, const PafFileNames& names = {});

 private:
  std::vector<PafPerson> people_;
  std::vector<PafCouple> couples_;
  paf::NameFileWriter names_;
};

}  // namespace grv::fixtures
