// The small family the Find tests search:
//   page 1  Henry James STUART (1545-1567) and Mary STEWART (1542-1587),
//           with their unmarried son James STUART (1566-1625)
//   page 2  Anne SMITH-JONES (1900) and Peter BROWN (1898)
//   pages 3-5  Thomas WELLER (1800-1870), married three times (records 6,
//           20 and 21), to Jane ASH, Ruth ASH and Kate ASH
//   no page Henry (1491-1547), without a surname, nobody's child or spouse,
//           and Person01 .. Person25 LANG, born 1901 to 1925
#pragma once

#include <string>

#include "harness/family_file.h"

namespace grv::test {

inline FamilyFile findFamily() {
  FamilyFile f;
  f.person(1, "Henry", "James", "Stuart", 'M', 1545, 1567);
  f.person(2, "Mary", "", "Stewart", 'F', 1542, 1587);
  f.person(3, "James", "", "Stuart", 'M', 1566, 1625);
  f.marry(1, 2, {3});
  f.person(4, "Anne", "", "Smith-Jones", 'F', 1900);
  f.person(5, "Peter", "", "Brown", 'M', 1898);
  f.marry(4, 5);
  f.person(6, "Thomas", "", "Weller", 'M', 1800, 1870);
  f.person(7, "Jane", "", "Ash", 'F');
  f.person(8, "Ruth", "", "Ash", 'F');
  f.person(9, "Kate", "", "Ash", 'F');
  f.person(10, "Henry", "", "", 'M', 1491, 1547);
  for (int n : {20, 21}) {
    f.person(n, "Thomas", "", "Weller", 'M', 1800, 1870).headRecord = 6;
  }
  f.at(6).nextRecord = 20;
  f.at(20).nextRecord = 21;
  f.marry(6, 7);
  f.marry(20, 8);
  f.marry(21, 9);
  for (int k = 1; k <= 25; ++k) {
    std::string number = (k < 10 ? "0" : "") + std::to_string(k);
    f.person(21 + k, "Person" + number, "", "Lang", 'F', 1900 + k);
  }
  return f;
}

}  // namespace grv::test
