/*
 * Converts between person files and vectors of records, and puts records into words for failure
 * messages. Comparing and describing both run through eachField, which hands a visitor the same
 * field of two records; the text overload for the field's type then renders it. In the vectors the
 * index equals the record number, so the offset in the file is always one record less.
 */
#include "support/person_file.h"

#include <ostream>
#include <sstream>

#include "support/paf_builder.h"

namespace grv::fixtures {
namespace {

std::string text(const PackedDate& d) {
  std::ostringstream s;
  s << "date(" << int(d.bytes[0]) << "," << int(d.bytes[1]) << "," << int(d.bytes[2]) << ","
    << int(d.bytes[3]) << ")";
  return s.str();
}

std::string text(const PlaceRef& p) {
  std::ostringstream s;
  s << "place(" << p.levels[0] << "," << p.levels[1] << "," << p.levels[2] << "," << p.levels[3] << ")";
  return s.str();
}

std::string text(const Event& e) { return text(e.date) + " " + text(e.place); }
std::string text(std::int16_t v) { return std::to_string(v); }

// Printable ASCII is quoted and the rest is shown as a number: 77 gives 'M', while 0 gives 0.
std::string text(std::uint8_t c) {
  if (c >= 32 && c < 127) return std::string("'") + static_cast<char>(c) + "'";
  return std::to_string(int(c));
}

template <std::size_t N>
std::string text(const std::array<std::uint8_t, N>& b) {
  std::string s = "bytes(";
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) s += ',';
    s += std::to_string(int(b[i]));
  }
  return s + ")";
}

// Calls visit(name, expected field, actual field) for every field in record order.
template <typename Visit>
void eachField(const Person& a, const Person& b, Visit&& visit) {
// One token supplies both the printed name and the member that is read. A field of Person not
// listed below is neither compared nor described.
#define GRV_FIELD(f) visit(#f, a.f, b.f)
  GRV_FIELD(surname);
  GRV_FIELD(givenName1);
  GRV_FIELD(givenName2);
  GRV_FIELD(extraName1);
  GRV_FIELD(extraName2);
  GRV_FIELD(sex);
  GRV_FIELD(birth);
  GRV_FIELD(christening);
  GRV_FIELD(death);
  GRV_FIELD(burial);
  GRV_FIELD(parent);
  GRV_FIELD(marriageDate);
  GRV_FIELD(marriagePlace);
  GRV_FIELD(spouse);
  GRV_FIELD(headRecord);
  GRV_FIELD(nextRecord);
  GRV_FIELD(nextSibling);
  GRV_FIELD(firstChild);
  GRV_FIELD(changeRef);
  GRV_FIELD(pafWord);
  GRV_FIELD(pafBytes3);
  GRV_FIELD(pafBytes5A);
  GRV_FIELD(pafBytes5B);
  GRV_FIELD(marriageBytes5);
#undef GRV_FIELD
}

}  // namespace

std::vector<Person> readPersonFile(const std::filesystem::path& file) {
  auto bytes = readBytes(file);
  // Brings the length to a whole number of records, filling added bytes with zeros, so that each
  // step of the loop below has a full record to decode.
  bytes.resize(
      roundedRecordCount(static_cast<std::int64_t>(bytes.size()), kPersonRecordSize) * kPersonRecordSize, 0);
  std::vector<Person> records(1);
  for (std::size_t at = 0; at < bytes.size(); at += kPersonRecordSize)
    records.push_back(decodePerson(bytes.data() + at));
  return records;
}

void writePersonFile(const std::filesystem::path& file, const std::vector<Person>& records) {
  // The test for an empty vector keeps size() - 1 from wrapping around to a huge number. Record 3
  // goes to offset 2 * kPersonRecordSize.
  std::vector<std::uint8_t> bytes(records.empty() ? 0 : (records.size() - 1) * kPersonRecordSize);
  for (std::size_t n = 1; n < records.size(); ++n)
    encodePerson(records[n], bytes.data() + (n - 1) * kPersonRecordSize);
  writeBytes(file, bytes);
}

std::string personDifferences(const Person& expected, const Person& actual) {
  std::string out;
  eachField(expected, actual, [&](const char* name, const auto& e, const auto& a) {
    if (!(e == a)) out += std::string(name) + ": " + text(e) + " != " + text(a) + "\n";
  });
  return out;
}

std::string describePerson(const Person& person) {
  std::string out;
  const Person blank;
  // The default-constructed Person supplies the values to leave out, so a blank record gives {}
  // and one with two links set gives, say, {parent=3 spouse=7}.
  eachField(person, blank, [&](const char* name, const auto& v, const auto& zero) {
    if (!(v == zero)) out += std::string(out.empty() ? "" : " ") + name + "=" + text(v);
  });
  return "{" + out + "}";
}

}  // namespace grv::fixtures

namespace grv {
// Placed in grv and not in fixtures because GoogleTest finds PrintTo by argument-dependent lookup,
// in the namespace of the printed type.
void PrintTo(const Person& person, std::ostream* out) { *out << fixtures::describePerson(person); }
}  // namespace grv
