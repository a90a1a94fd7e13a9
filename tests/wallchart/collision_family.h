// The shape that puts two records on one cell of an All People chart, in
// ten people: George and Sophia's granddaughter-in-law is their daughter.
// Their son Frederick's son George marries his aunt Amelia, so from record 1
// William's cell falls on his sister-in-law Augusta's, and his son Henry's
// on his aunt Amelia's.
#pragma once

#include "harness/family_file.h"

namespace grv::test {

inline FamilyFile hanoverFamily() {
  FamilyFile f;
  f.person(1, "George", "", "Hanover", 'M', 1660, 1727);
  f.person(2, "Sophia", "", "Celle", 'F', 1666, 1726);
  f.person(3, "Frederick", "", "Hanover", 'M', 1687, 1751);
  f.person(4, "Amelia", "Sophia", "Hanover", 'F', 1711, 1786);
  f.person(5, "William", "", "Hanover", 'M', 1690, 1765);
  f.person(6, "Augusta", "", "Gotha", 'F', 1689, 1772);
  f.person(7, "George", "", "Hanover", 'M', 1708, 1780);
  f.person(8, "Edward", "", "Hanover", 'M', 1712, 1767);
  f.person(9, "Mary", "", "Hesse", 'F', 1692, 1772);
  f.person(10, "Henry", "", "Hanover", 'M', 1715, 1790);
  f.marry(1, 2, {3, 4, 5});
  f.marry(3, 6, {7, 8});
  f.marry(7, 4);
  f.marry(5, 9, {10});
  return f;
}

}  // namespace grv::test
