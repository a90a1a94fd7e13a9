// A PAF family built in code, converted into a person file on disk, and the
// records the conversion is expected to give, built from the same description.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/person_record.h"
#include "grvprep/grvprep_run.h"
#include "support/paf_builder.h"
#include "support/person_file.h"
#include "support/scratch_dir.h"

namespace grv::prep {

class ConversionTest : public ::testing::Test {
 protected:
  PafFileSet files() const { return {dir / "INDIV2.DAT", dir / "MARR2.DAT", dir / "INDIV2.GRV"}; }

  // Writes the PAF files and converts them; records[n] is record n.
  std::vector<Person> convert() {
    paf.write(dir.path());
    EXPECT_EQ(convertPafFiles(files()), "");
    return fixtures::readPersonFile(dir / "INDIV2.GRV");
  }

  // The data of individual h as every one of its records carries it, with
  // no links but its head record.
  Person individual(int h) {
    const fixtures::PafPerson& p = paf.person(h);
    Person r;
    r.surname = static_cast<std::int16_t>(paf.nameNumber(p.surname));
    r.givenName1 = static_cast<std::int16_t>(paf.nameNumber(p.given1));
    r.givenName2 = static_cast<std::int16_t>(paf.nameNumber(p.given2));
    r.extraName1 = static_cast<std::int16_t>(paf.nameNumber(p.extra1));
    r.extraName2 = static_cast<std::int16_t>(paf.nameNumber(p.extra2));
    r.sex = static_cast<std::uint8_t>(p.sex >= 'a' && p.sex <= 'z' ? p.sex - 'a' + 'A' : p.sex);
    r.birth = paf.event(p.birth);
    r.christening = paf.event(p.christening);
    r.death = paf.event(p.death);
    r.burial = paf.event(p.burial);
    r.pafWord = static_cast<std::int16_t>(p.pafWord);
    r.pafBytes3 = p.pafBytes3;
    r.pafBytes5A = p.pafBytes5A;
    r.pafBytes5B = p.pafBytes5B;
    r.headRecord = static_cast<std::int16_t>(h);
    return r;
  }

  // A record with marriage m's date, place and carried-over bytes.
  Person inMarriage(Person r, int m) {
    const fixtures::PafCouple& c = paf.couple(m);
    r.marriageDate = packDate(c.marriage.date.year, c.marriage.date.month, c.marriage.date.day);
    r.marriagePlace = paf.placeRef(c.marriage.place);
    r.marriageBytes5 = c.bytes5;
    return r;
  }

  // Compares every record, field by field, and the number of records.
  static void expectRecords(const std::vector<Person>& expected, const std::vector<Person>& actual) {
    ASSERT_EQ(actual.size(), expected.size()) << "records in the person file, plus one";
    for (std::size_t n = 1; n < expected.size(); ++n)
      EXPECT_EQ(fixtures::personDifferences(expected[n], actual[n]), "") << "record " << n;
  }

  fixtures::ScratchDir dir;
  fixtures::PafBuilder paf;
};

// Link values are written as plain numbers in the expectations.
inline std::int16_t rec(int n) { return static_cast<std::int16_t>(n); }

}  // namespace grv::prep
