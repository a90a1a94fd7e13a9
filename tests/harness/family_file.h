// Writes a person file and a name file straight from records described in a
// test, for screens that need exact links (a wife with the lower number, a
// parent without a spouse) rather than what the converter would make.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "formats/name_file.h"
#include "formats/person_record.h"

namespace grv::test {

inline PackedDate date(int year, int month = 0, int day = 0) {
  PackedDate d;
  d.bytes[0] = static_cast<std::uint8_t>(year >> 4);
  d.bytes[1] = static_cast<std::uint8_t>(((year & 15) << 4) | (month >> 1));
  d.bytes[2] = static_cast<std::uint8_t>(((month & 1) << 7) | (day << 2));
  return d;
}

struct FamilyFile {
  // A text number for the name, one entry per distinct text.
  std::int16_t name(const std::string& text) {
    if (text.empty()) return 0;
    auto it = index.find(text);
    if (it != index.end()) return it->second;
    texts.push_back(text);
    auto n = static_cast<std::int16_t>(texts.size() - 1);
    index[text] = n;
    return n;
  }

  // Record n (from 1) with names, sex and years; links are set by the test.
  Person& person(int n, const std::string& given1, const std::string& given2, const std::string& surname,
                 char sex, int born = 0, int died = 0) {
    if (static_cast<int>(records.size()) < n) records.resize(static_cast<std::size_t>(n));
    Person& p = records[static_cast<std::size_t>(n - 1)];
    p.givenName1 = name(given1);
    p.givenName2 = name(given2);
    p.surname = name(surname);
    p.sex = static_cast<std::uint8_t>(sex);
    p.headRecord = static_cast<std::int16_t>(n);
    if (born) p.birth.date = date(born);
    if (died) p.death.date = date(died);
    return p;
  }
  Person& at(int n) { return records.at(static_cast<std::size_t>(n - 1)); }

  // Records a and b become a couple, with the children chain given.
  void marry(int a, int b, std::vector<int> children = {}, PackedDate when = {}) {
    at(a).spouse = static_cast<std::int16_t>(b);
    at(b).spouse = static_cast<std::int16_t>(a);
    at(a).marriageDate = at(b).marriageDate = when;
    int first = children.empty() ? 0 : children.front();
    at(a).firstChild = at(b).firstChild = static_cast<std::int16_t>(first);
    int fatherRecord = at(a).sex == 'F' ? b : a;
    for (std::size_t k = 0; k < children.size(); ++k) {
      Person& c = at(children[k]);
      c.nextSibling = static_cast<std::int16_t>(k + 1 < children.size() ? children[k + 1] : 0);
      c.parent = static_cast<std::int16_t>(fatherRecord);
    }
  }

  void write(const std::filesystem::path& dir, const std::string& personFile = "INDIV2.GRV",
             const std::string& nameFile = "NAME2.DAT") const {
    std::ofstream grv(dir / personFile, std::ios::binary);
    for (const Person& p : records) {
      std::uint8_t bytes[kPersonRecordSize];
      encodePerson(p, bytes);
      grv.write(reinterpret_cast<const char*>(bytes), kPersonRecordSize);
    }
    std::ofstream names(dir / nameFile, std::ios::binary);
    if (marked) names.write(kFamilyMark.data(), static_cast<std::streamsize>(kFamilyMark.size()));
    for (const std::string& t : texts) {
      if (marked && &t == &texts.front()) continue;  // entry 0 is the mark
      std::string entry(21, '\0');
      for (std::size_t k = 0; k < t.size() && k < 16; ++k) entry[2 + k] = t[k];
      names.write(entry.data(), 21);
    }
  }

  std::vector<Person> records;
  std::vector<std::string> texts{""};  // entry 0 is never read
  // Entry 0 holds the family mark: the texts may hold code page 437's
  // accented letters, the dates the date mark.
  bool marked = false;
  std::map<std::string, std::int16_t> index;
};

}  // namespace grv::test
