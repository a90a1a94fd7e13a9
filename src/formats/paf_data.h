// PAF 2.1's individual and marriage files as the converter reads them. The
// first record of each file is PAF's header: individual h lies at byte
// h × 92 and marriage m at byte m × 28. A number that points outside its
// file reads as none, so damaged data can never lead a pass astray.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/person_record.h"

namespace grv::paf {

inline constexpr int kIndividualSize = 92;
inline constexpr int kMarriageSize = 28;

struct PafIndividual {
  std::array<std::int16_t, 5> names{};  // surname, two given names, two further entries
  std::uint8_t sex = 0;
  std::array<Event, 4> events{};  // birth, christening, death, burial
  std::array<std::uint8_t, 3> pafBytes3{};
  std::array<std::uint8_t, 5> pafBytes5A{};
  std::array<std::uint8_t, 5> pafBytes5B{};
  std::int16_t nextSibling = 0;  // next child of the same family
  std::int16_t parentsMarriage = 0;  // the marriage the individual was born into
  std::int16_t pafWord = 0;

  bool deleted() const { return sex == 'D' || sex == 'd'; }
};

struct PafMarriage {
  std::int16_t husband = 0;
  std::int16_t wife = 0;
  std::int16_t firstChild = 0;
  PackedDate date;
  PlaceRef place;
  std::array<std::uint8_t, 5> bytes5{};
  std::int16_t word23 = 0;  // only counted, to size the added records
  std::int16_t word25 = 0;
  std::uint8_t deletedFlag = 0;

  bool deleted() const { return deletedFlag == 'D' || deletedFlag == 'd'; }
};

class PafData {
 public:
  PafData(std::vector<std::uint8_t> individuals, std::vector<std::uint8_t> marriages);

  // N and M: the whole records of each file, less PAF's header record.
  int individualCount() const { return individualCount_; }
  int marriageCount() const { return marriageCount_; }

  // Outside 1..N (or 1..M) a blank individual (or an empty marriage).
  PafIndividual individual(int h) const;
  PafMarriage marriage(int m) const;

 private:
  bool isIndividual(int h) const { return h >= 1 && h <= individualCount_; }
  bool isMarriage(int m) const { return m >= 1 && m <= marriageCount_; }
  std::int16_t individualOrNone(std::int16_t h) const { return isIndividual(h) ? h : 0; }

  std::vector<std::uint8_t> individuals_;
  std::vector<std::uint8_t> marriages_;
  int individualCount_ = 0;
  int marriageCount_ = 0;
};

// N from the length of INDIV2.DAT alone, so an oversized file can be
// refused before it is read.
std::int64_t individualCountOfLength(std::int64_t fileLength);
std::int64_t marriageCountOfLength(std::int64_t fileLength);

// The whole file, or nothing with error set.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& file, std::string& error);

}  // namespace grv::paf
