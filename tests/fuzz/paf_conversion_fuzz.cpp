// PAF's INDIV2.DAT and MARR2.DAT through the whole conversion: the person
// file has the size the counts give, every link names a record of the file,
// spouses name each other, and the bytes are those of the plain
// record-by-record conversion.
#include "formats/paf_data.h"
#include "fuzz_input.h"
#include "grvprep/conversion.h"
#include "grvprep/literal_conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grv;
  using namespace grv::prep;
  fuzz::FuzzInput in(data, size);
  auto individuals = in.bytes(static_cast<std::size_t>(in.word()));
  auto marriages = in.bytes(size);
  const paf::PafData paf(std::move(individuals), std::move(marriages));
  const RecordCounts counts = countRecords(paf);
  if (!counts.fits()) return 0;

  const PersonRecords records = convertPaf(paf);
  const std::vector<std::uint8_t> bytes = records.bytes();
  fuzz::require(bytes.size() == static_cast<std::size_t>(counts.lastRecord) * kPersonRecordSize,
                "the person file's size is not the counted records");
  const int last = records.last();
  for (int n = 1; n <= last; ++n) {
    const Person p = records.read(n);
    for (int link : {p.spouse, p.parent, p.headRecord, p.nextRecord, p.nextSibling, p.firstChild})
      fuzz::require(link >= 0 && link <= last, "a link outside the person file");
    if (p.spouse != 0)
      fuzz::require(records.read(p.spouse).spouse == n, "spouses that do not name each other");
  }
  fuzz::require(bytes == literalConversion(paf), "not the bytes of the record-by-record conversion");
  return 0;
}
