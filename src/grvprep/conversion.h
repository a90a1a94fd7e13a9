// The conversion of PAF's individuals and marriages into the person file:
// one record per individual per marriage, placeholder partners, a parent
// link on every child and each couple's children in reversed PAF order.
// The passes run in a fixed order because the record numbers and links a
// user's charts show depend on it.
#pragma once

#include <cstdint>
#include <vector>

#include "formats/paf_data.h"
#include "formats/person_record.h"

namespace grv::prep {

// Record numbers are 16-bit.
inline constexpr int kMaxRecordNumber = 32767;

struct RecordCounts {
  int individuals = 0;  // N
  int marriages = 0;  // M
  // X: the added records MARR2.DAT announces (further marriages of husband
  // and wife, missing husbands and wives), over every marriage.
  int announcedAdded = 0;
  // L: the last record the conversion will write.
  int lastRecord = 0;

  bool fits() const {
    return individuals + announcedAdded <= kMaxRecordNumber && lastRecord <= kMaxRecordNumber;
  }
};

RecordCounts countRecords(const paf::PafData& paf);

// The person file held in memory while the passes read and rewrite it:
// records 1 to last, each blank until written.
class PersonRecords {
 public:
  explicit PersonRecords(int last) : records_(static_cast<std::size_t>(last) + 1) {}
  int last() const { return static_cast<int>(records_.size()) - 1; }
  bool holds(int n) const { return n >= 1 && n <= last(); }
  // Outside 1..last a blank record; a write there is dropped.
  Person read(int n) const { return holds(n) ? records_[n] : Person{}; }
  void write(int n, const Person& p) {
    if (holds(n)) records_[n] = p;
  }
  // The file's bytes, record 1 first.
  std::vector<std::uint8_t> bytes() const;

 private:
  std::vector<Person> records_;
};

// Only for data that fits (countRecords(paf).fits()).
PersonRecords convertPaf(const paf::PafData& paf);

}  // namespace grv::prep
