// The person record: one individual in one marriage, 105 bytes in the person
// file INDIV2.GRV, the only thing grvprep and grv share.
#pragma once

#include <array>
#include <cstdint>

namespace grv {

inline constexpr int kPersonRecordSize = 105;

// Year in 12 bits, month and day in 5 bits each; four zero bytes are an
// empty date.
struct PackedDate {
  std::array<std::uint8_t, 4> bytes{};
  bool operator==(const PackedDate&) const = default;
};

// The four levels of a place as text numbers of the name file, in the order
// they are written out; 0 leaves a level empty.
struct PlaceRef {
  std::array<std::int16_t, 4> levels{};
  bool operator==(const PlaceRef&) const = default;
};

struct Event {
  PackedDate date;
  PlaceRef place;
  bool operator==(const Event&) const = default;
};

// Default-initialised it is the blank record: 105 zero bytes. Text numbers
// and record numbers are 16-bit; 0 in a link means none.
struct Person {
  std::int16_t surname = 0;
  std::int16_t givenName1 = 0;
  std::int16_t givenName2 = 0;
  std::int16_t extraName1 = 0;
  std::int16_t extraName2 = 0;
  std::uint8_t sex = 0;  // 'M', 'F', other capitals as PAF holds them, 0 when blank
  Event birth;
  Event christening;
  Event death;
  Event burial;
  std::int16_t parent = 0;
  PackedDate marriageDate;
  PlaceRef marriagePlace;
  std::int16_t spouse = 0;
  std::int16_t headRecord = 0;
  std::int16_t nextRecord = 0;
  std::int16_t nextSibling = 0;
  std::int16_t firstChild = 0;
  std::int16_t changeRef = 0;
  std::int16_t pafWord = 0;
  std::array<std::uint8_t, 3> pafBytes3{};
  std::array<std::uint8_t, 5> pafBytes5A{};
  std::array<std::uint8_t, 5> pafBytes5B{};
  std::array<std::uint8_t, 5> marriageBytes5{};

  bool operator==(const Person&) const = default;
};

// The record as it lies on disk: integers little-endian whatever the host.
void encodePerson(const Person& person, std::uint8_t* out105);
Person decodePerson(const std::uint8_t* in105);

// Events come in PAF's records in the same 12-byte layout as in ours.
inline constexpr int kEventSize = 12;
void encodeEvent(const Event& event, std::uint8_t* out12);
Event decodeEvent(const std::uint8_t* in12);

// The date bytes for a year, month and day (0 for a missing part), the
// inverse of the field layout dateText reads.
PackedDate packDate(int year, int month, int day);

// A date's qualifier, as a marked family's dates carry it.
enum class DateQualifier : std::uint8_t { none = 0, about = 1, before = 2, after = 3 };

// The date mark: the fourth byte of a PackedDate, which PAF's readers leave
// unread, holds 0xA0 and the qualifier in its two low bits. In a marked
// family (the name file's mark, formats/name_file.h) a date with the mark
// has a real year from 1 on and its qualifier; every other date is read as
// PAF's, where a year of 1000 or less is no year.
inline constexpr std::uint8_t kDateMark = 0xA0;
inline constexpr std::uint8_t kDateMarkMask = 0xFC;

struct DateParts {
  int year = 0;  // 0: no year
  int month = 0;  // 1 to 12; 0 or above 12: no month
  int day = 0;  // 0: no day
  DateQualifier qualifier = DateQualifier::none;
};

// A date's day, month, year and qualifier as the family's files mean them: PAF's reading, or a
// marked family's, where the date mark gives years from 1 and qualifiers.
DateParts readDate(const PackedDate& date, bool markedFamily);

// A date as ged2paf writes it: the date mark only where it is needed (a
// year of 1000 or less, or a qualifier), so every other date keeps PAF's
// bytes exactly.
PackedDate packMarkedDate(int year, int month, int day, DateQualifier qualifier);
// The same for a date already packed.
PackedDate withDateMark(PackedDate date, DateQualifier qualifier);

// Whole records in a file of fixed-size records: the length divided by the
// record size, rounded to the nearest whole number, halves to the even
// neighbour, so a trailing part of more than half a record counts as one more.
std::int64_t roundedRecordCount(std::int64_t fileLength, int recordSize);

}  // namespace grv
