// A chart page over a family written in the test: the person store, the name
// file and the colours, loaded as start-up leaves them.
#pragma once

#include <gtest/gtest.h>

#include "charts/chart_page.h"
#include "formats/name_file.h"
#include "harness/family_file.h"
#include "harness/harness.h"
#include "harness/scratch_dir.h"
#include "person/person_store.h"
#include "screen/colors.h"

namespace grv::test {

struct ChartFixture {
  void load(const FamilyFile& family) {
    family.write(dir.path());
    loadWritten();
  }
  // The person file and name file already in the folder.
  void loadWritten() {
    ASSERT_TRUE(persons.open(dir.path() / "INDIV2.GRV"));
    persons.loadPersons();
    ASSERT_TRUE(names.open(dir.path() / "NAME2.DAT"));
    chart.drawChartFrame(true);
  }

  ScratchDir dir;
  Harness h{dir.path()};
  PersonStore persons;
  NameFile names;
  ColorSettings colors = ColorSettings::forMode(-1);
  ChartPages chart{h.screen, persons, names, colors};
};

// A family of three generations: John SMITH and Mary JONES (page 1) with
// John's parents William and Elizabeth (page 2) and two children, Thomas
// married to Ruth GREEN (page 3) and Jane unmarried.
inline FamilyFile smithFamily() {
  FamilyFile f;
  f.person(1, "John", "Henry", "Smith", 'M', 1900, 1970);
  f.person(2, "Mary", "Ann", "Jones", 'F', 1902, 1980).birth.date = date(1902, 3, 5);
  f.person(3, "William", "", "Smith", 'M', 1870, 1940);
  f.person(4, "Elizabeth", "", "Brown", 'F', 1872, 1950);
  f.person(5, "Thomas", "", "Smith", 'M', 1926);
  f.person(6, "Alice", "", "Smith", 'F', 1905);
  f.person(7, "Jane", "", "Smith", 'F', 1928);
  f.person(8, "Ruth", "", "Green", 'F', 1927);
  f.marry(1, 2, {5, 7}, date(1925, 6, 12));
  f.marry(3, 4, {1, 6});
  f.marry(5, 8);
  return f;
}

// Hans and Eva VIK with children Child1 .. ChildN, born from 1901 on,
// alternately sons and daughters.
inline FamilyFile familyWithChildren(int count) {
  FamilyFile f;
  f.person(1, "Hans", "", "Vik", 'M');
  f.person(2, "Eva", "", "Vik", 'F');
  std::vector<int> kids;
  for (int k = 0; k < count; ++k) {
    f.person(3 + k, "Child" + std::to_string(k + 1), "", "Vik", k % 2 ? 'F' : 'M', 1901 + k);
    kids.push_back(3 + k);
  }
  f.marry(1, 2, kids);
  return f;
}

// Count couples, records 2k - 1 (Mank LANG) and 2k (Wifek LANG) on page k.
inline FamilyFile couples(int count) {
  FamilyFile fam;
  for (int k = 1; k <= count; ++k) {
    fam.person(2 * k - 1, "Man" + std::to_string(k), "", "Lang", 'M');
    fam.person(2 * k, "Wife" + std::to_string(k), "", "Lang", 'F');
    fam.marry(2 * k - 1, 2 * k);
  }
  return fam;
}

}  // namespace grv::test
