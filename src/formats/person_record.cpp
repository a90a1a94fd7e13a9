/*
 * Converts person records and events between structs and their byte layout, and packs, reads and
 * marks dates. A writer and a reader each keep a running position, so the order of calls is the
 * layout, and encodePerson and decodePerson must list the same fields in the same order. Dates
 * pass through records as raw bytes; only the date functions interpret them.
 */
#include "formats/person_record.h"

namespace grv {
namespace {

// Walks a 105-byte record in field order so every offset follows from the
// widths alone.
class RecordWriter {
 public:
  // Nothing checks the length: the buffer must have room for whatever is written, 105 bytes for a
  // person and 12 for an event.
  explicit RecordWriter(std::uint8_t* out) : out_(out) {}
  void word(std::int16_t v) {
    auto u = static_cast<std::uint16_t>(v);
    out_[pos_++] = static_cast<std::uint8_t>(u & 0xFF);
    out_[pos_++] = static_cast<std::uint8_t>(u >> 8);
  }
  template <std::size_t N>
  void bytes(const std::array<std::uint8_t, N>& b) {
    for (auto x : b) out_[pos_++] = x;
  }
  void byte(std::uint8_t b) { out_[pos_++] = b; }
  void place(const PlaceRef& p) {
    for (auto level : p.levels) word(level);
  }
  void event(const Event& e) {
    bytes(e.date.bytes);
    place(e.place);
  }

 private:
  std::uint8_t* out_;
  int pos_ = 0;
};

class RecordReader {
 public:
  explicit RecordReader(const std::uint8_t* in) : in_(in) {}
  std::int16_t word() {
    auto u = static_cast<std::uint16_t>(in_[pos_] | (in_[pos_ + 1] << 8));
    pos_ += 2;
    return static_cast<std::int16_t>(u);
  }
  template <std::size_t N>
  void bytes(std::array<std::uint8_t, N>& b) {
    for (auto& x : b) x = in_[pos_++];
  }
  std::uint8_t byte() { return in_[pos_++]; }
  void place(PlaceRef& p) {
    for (auto& level : p.levels) level = word();
  }
  void event(Event& e) {
    bytes(e.date.bytes);
    place(e.place);
  }

 private:
  const std::uint8_t* in_;
  int pos_ = 0;
};

}  // namespace

// The widths add up to 105: 11 for names and sex, 48 for four events, 2 for parent, 12 for the
// marriage date and place, 14 for seven words and 18 for the raw bytes. Inserting or moving a
// field shifts everything after it and makes existing files unreadable.
void encodePerson(const Person& p, std::uint8_t* out) {
  RecordWriter w(out);
  w.word(p.surname);
  w.word(p.givenName1);
  w.word(p.givenName2);
  w.word(p.extraName1);
  w.word(p.extraName2);
  w.byte(p.sex);
  w.event(p.birth);
  w.event(p.christening);
  w.event(p.death);
  w.event(p.burial);
  w.word(p.parent);
  w.bytes(p.marriageDate.bytes);
  w.place(p.marriagePlace);
  w.word(p.spouse);
  w.word(p.headRecord);
  w.word(p.nextRecord);
  w.word(p.nextSibling);
  w.word(p.firstChild);
  w.word(p.changeRef);
  w.word(p.pafWord);
  w.bytes(p.pafBytes3);
  w.bytes(p.pafBytes5A);
  w.bytes(p.pafBytes5B);
  w.bytes(p.marriageBytes5);
}

Person decodePerson(const std::uint8_t* in) {
  Person p;
  RecordReader r(in);
  p.surname = r.word();
  p.givenName1 = r.word();
  p.givenName2 = r.word();
  p.extraName1 = r.word();
  p.extraName2 = r.word();
  p.sex = r.byte();
  r.event(p.birth);
  r.event(p.christening);
  r.event(p.death);
  r.event(p.burial);
  p.parent = r.word();
  r.bytes(p.marriageDate.bytes);
  r.place(p.marriagePlace);
  p.spouse = r.word();
  p.headRecord = r.word();
  p.nextRecord = r.word();
  p.nextSibling = r.word();
  p.firstChild = r.word();
  p.changeRef = r.word();
  p.pafWord = r.word();
  r.bytes(p.pafBytes3);
  r.bytes(p.pafBytes5A);
  r.bytes(p.pafBytes5B);
  r.bytes(p.marriageBytes5);
  return p;
}

void encodeEvent(const Event& event, std::uint8_t* out) { RecordWriter(out).event(event); }

Event decodeEvent(const std::uint8_t* in) {
  Event e;
  RecordReader(in).event(e);
  return e;
}

// The month straddles two bytes: its upper four bits end byte 1 and its lowest bit starts byte 2.
// 5 March 1850 becomes 73 A1 94 00 in hex. A year above 4095 loses its high bits.
PackedDate packDate(int year, int month, int day) {
  PackedDate d;
  d.bytes[0] = static_cast<std::uint8_t>((year >> 4) & 0xFF);
  d.bytes[1] = static_cast<std::uint8_t>(((year & 15) << 4) | ((month >> 1) & 15));
  d.bytes[2] = static_cast<std::uint8_t>(((month & 1) << 7) | ((day & 31) << 2));
  return d;
}

DateParts readDate(const PackedDate& date, bool markedFamily) {
  const int b0 = date.bytes[0], b1 = date.bytes[1], b2 = date.bytes[2], b3 = date.bytes[3];
  DateParts parts;
  parts.year = b0 * 16 + b1 / 16;
  parts.month = (b1 & 15) * 2 + b2 / 128;
  parts.day = (b2 & 127) / 4;
  // The mask drops the two qualifier bits before comparing, so A0 to A3 all count as marked; A2
  // gives before.
  if (markedFamily && (b3 & kDateMarkMask) == kDateMark) {
    parts.qualifier = static_cast<DateQualifier>(b3 & 3);
  } else if (parts.year <= 1000) {
    parts.year = 0;
  }
  return parts;
}

PackedDate packMarkedDate(int year, int month, int day, DateQualifier qualifier) {
  return withDateMark(packDate(year, month, day), qualifier);
}

// A year of 850 gets A0 and 1850 with about gets A1, while 1850 without a qualifier keeps its
// fourth byte as it was. An empty date stays empty even when a qualifier is given.
PackedDate withDateMark(PackedDate date, DateQualifier qualifier) {
  const int year = date.bytes[0] * 16 + date.bytes[1] / 16;
  if (date != PackedDate{} && (year <= 1000 || qualifier != DateQualifier::none))
    date.bytes[3] = static_cast<std::uint8_t>(kDateMark | static_cast<std::uint8_t>(qualifier));
  return date;
}

std::int64_t roundedRecordCount(std::int64_t fileLength, int recordSize) {
  if (fileLength <= 0 || recordSize <= 0) return 0;
  std::int64_t whole = fileLength / recordSize;
  // The remainder is doubled to compare with half a record without fractions. With 92-byte
  // records, 138 bytes (1.5) give 2 and 230 bytes (2.5) also give 2.
  std::int64_t twiceRest = 2 * (fileLength % recordSize);
  if (twiceRest > recordSize || (twiceRest == recordSize && whole % 2 == 1)) ++whole;
  return whole;
}

}  // namespace grv
