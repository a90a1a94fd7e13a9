// Small families for the index tests.
#pragma once

#include <string>

#include "harness/family_file.h"

namespace grv::test {

// Three spellings of Smith, a person without given names under a known
// surname, nameless records, a second marriage of one individual, a child
// of an unmarried parent and a surname after "ZZZ":
//   page 1: John Henry smith (1) and Mary Ann Jones (2)
//   page 2: William Smith  (3) and Elizabeth Brown (4), parents of 1 and 6
//   page 3: George SMITH (8) and Ruth Green (9)
//   page 4: George SMITH again (10, the same individual as 8) and Ann Cole (11)
// 5 has no given names (a child of 1), 6 Alice SMITH has no birth year, 7
// has no names at all, 12 Peter has no surname, 13 Olaf [X] is the child of
// Alice, who is on no chart page.
inline FamilyFile indexFamily() {
  FamilyFile f;
  f.person(1, "John", "Henry", "smith", 'M', 1900);
  f.person(2, "Mary", "Ann", "Jones", 'F', 1902);
  f.person(3, "William", "", "Smith ", 'M', 1870);
  f.person(4, "Elizabeth", "", "Brown", 'F', 1872);
  f.person(5, "", "", "SMITH", 'M', 1926);
  f.person(6, "Alice", "", "SMITH", 'F');
  f.person(7, "", "", "", 'F');
  f.person(8, "George", "", "SMITH", 'M', 1880);
  f.person(9, "Ruth", "", "Green", 'F', 1881);
  f.person(10, "George", "", "SMITH", 'M', 1880).headRecord = 8;
  f.person(11, "Ann", "", "Cole", 'F', 1885);
  f.person(12, "Peter", "", "", 'M', 1950);
  f.person(13, "Olaf", "", "[X]", 'M', 1930).parent = 6;
  f.marry(1, 2, {5});
  f.marry(3, 4, {1, 6});
  f.marry(8, 9);
  f.marry(10, 11);
  return f;
}

// count people of one surname, given names Name001, Name002, ... born
// from 1801 on, none on a chart page.
inline FamilyFile oneSurname(const std::string& surname, int count, int firstRecord = 1, FamilyFile f = {}) {
  for (int k = 1; k <= count; ++k) {
    std::string number = std::to_string(k);
    f.person(firstRecord + k - 1,
             "Name" + std::string(3 - std::min<std::size_t>(3, number.size()), '0') + number, "", surname,
             'M', 1800 + k % 200 + 1);
  }
  return f;
}

}  // namespace grv::test
