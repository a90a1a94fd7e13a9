/*
 * Holds both files as raw bytes and decodes a record anew each time it is asked for. The
 * constructor derives the two counts from the lengths, and individual and marriage use them to
 * refuse a number out of range and to turn links that point outside into 0. Each record is first
 * copied by recordAt into a full-size buffer, so the fixed offsets can be read even where the file
 * ends early.
 */
#include "formats/paf_data.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>

namespace grv::paf {
namespace {

std::int16_t wordAt(const std::uint8_t* r, int offset) {
  // Low byte first: 34 12 in hex reads as 0x1234. FF FF reads as -1, which the range checks treat
  // as none.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(r[offset] | (r[offset + 1] << 8)));
}

template <std::size_t N>
std::array<std::uint8_t, N> bytesAt(const std::uint8_t* r, int offset) {
  std::array<std::uint8_t, N> out{};
  std::memcpy(out.data(), r + offset, N);
  return out;
}

// Record k of a file of fixed-size records; a partial record reads as if
// padded with zero bytes.
template <int Size>
std::array<std::uint8_t, Size> recordAt(const std::vector<std::uint8_t>& file, int k) {
  std::array<std::uint8_t, Size> out{};
  std::size_t start = static_cast<std::size_t>(k) * Size;
  // The test also keeps file.size() - start from wrapping round, as both are unsigned.
  if (start < file.size())
    std::memcpy(out.data(), file.data() + start, std::min<std::size_t>(Size, file.size() - start));
  return out;
}

int countLessHeader(std::int64_t records) {
  // An empty file would give -1 without the lower bound; 11 records give 10.
  auto n = std::max<std::int64_t>(0, records - 1);
  return static_cast<int>(std::min<std::int64_t>(n, std::numeric_limits<int>::max()));
}

}  // namespace

std::int64_t individualCountOfLength(std::int64_t fileLength) {
  return countLessHeader(roundedRecordCount(fileLength, kIndividualSize));
}

std::int64_t marriageCountOfLength(std::int64_t fileLength) {
  return countLessHeader(roundedRecordCount(fileLength, kMarriageSize));
}

PafData::PafData(std::vector<std::uint8_t> individuals, std::vector<std::uint8_t> marriages)
    : individuals_(std::move(individuals)), marriages_(std::move(marriages)) {
  // Measured on the members, since the parameters have already been moved from.
  individualCount_ =
      static_cast<int>(individualCountOfLength(static_cast<std::int64_t>(individuals_.size())));
  marriageCount_ = static_cast<int>(marriageCountOfLength(static_cast<std::int64_t>(marriages_.size())));
}

PafIndividual PafData::individual(int h) const {
  PafIndividual ind;
  // The blank record has sex 0, so deleted() is false for it; a caller cannot tell a missing
  // individual that way.
  if (!isIndividual(h)) return ind;
  const auto raw = recordAt<kIndividualSize>(individuals_, h);
  const std::uint8_t* r = raw.data();
  for (int i = 0; i < 5; ++i) ind.names[i] = wordAt(r, 2 * i);
  ind.sex = r[10];
  for (int i = 0; i < 4; ++i) ind.events[i] = decodeEvent(r + 11 + kEventSize * i);
  ind.pafBytes3 = bytesAt<3>(r, 59);
  ind.pafBytes5A = bytesAt<5>(r, 64);
  ind.pafBytes5B = bytesAt<5>(r, 69);
  ind.nextSibling = individualOrNone(wordAt(r, 74));
  std::int16_t parents = wordAt(r, 78);
  // Checked against the marriage file's count, not this file's, as the number names a marriage.
  ind.parentsMarriage = isMarriage(parents) ? parents : 0;
  ind.pafWord = wordAt(r, 90);
  return ind;
}

PafMarriage PafData::marriage(int m) const {
  PafMarriage mar;
  if (!isMarriage(m)) return mar;
  const auto raw = recordAt<kMarriageSize>(marriages_, m);
  const std::uint8_t* r = raw.data();
  mar.husband = individualOrNone(wordAt(r, 0));
  mar.wife = individualOrNone(wordAt(r, 2));
  mar.firstChild = individualOrNone(wordAt(r, 4));
  // The date stays in its four packed bytes here.
  std::memcpy(mar.date.bytes.data(), r + 6, 4);
  for (int i = 0; i < 4; ++i) mar.place.levels[i] = wordAt(r, 10 + 2 * i);
  mar.bytes5 = bytesAt<5>(r, 18);
  mar.word23 = wordAt(r, 23);
  mar.word25 = wordAt(r, 25);
  mar.deletedFlag = r[27];
  return mar;
}

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& file,
                                                       std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string();
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  char buffer[1 << 16];
  // The last block usually comes up short, which makes read fail although bytes arrived; gcount
  // still lets them in. A file of 70000 bytes gives 65536, then 4464, then 0 ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
  // Reaching the end also sets the fail state, so only bad() tells a real read error from a normal
  // finish.
  if (in.bad()) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  return bytes;
}

}  // namespace grv::paf
