// Two small PAF families in which people marry more than once, so that the
// parent links of further marriages and of mothers' added records show: the
// converter's tests read their records, the chart tests their pages.
#pragma once

#include "support/paf_builder.h"

namespace grv::fixtures {

// Dad marries Ann, then Bea; Kid, Bea's daughter, marries Xan, then Yul.
// Records: the six individuals, Dad's second marriage 7, Kid's second 8.
struct SecondWifesDaughter {
  int dad, ann, bea, kid, xan, yul;
  int m1, m2, m3, m4;
};

inline SecondWifesDaughter addSecondWifesDaughter(PafBuilder& paf) {
  SecondWifesDaughter f{};
  f.dad = paf.add({.given1 = "Dad", .sex = 'M'});
  f.ann = paf.add({.given1 = "Ann", .sex = 'F'});
  f.bea = paf.add({.given1 = "Bea", .sex = 'F'});
  f.kid = paf.add({.given1 = "Kid", .sex = 'F'});
  f.xan = paf.add({.given1 = "Xan", .sex = 'M'});
  f.yul = paf.add({.given1 = "Yul", .sex = 'M'});
  f.m1 = paf.marry({.husband = f.dad, .wife = f.ann});
  f.m2 = paf.marry({.husband = f.dad, .wife = f.bea, .children = {f.kid}});
  f.m3 = paf.marry({.husband = f.xan, .wife = f.kid});
  f.m4 = paf.marry({.husband = f.yul, .wife = f.kid});
  return f;
}

// Bea married Zed before Dad, and Gwen Ulf before Pat, so Son (Dad and
// Bea's) and Sue (Pat and Gwen's) were born to an added record of their
// mother's, which the parent pass names. Son marries Sue, then Uma.
// Records: the nine individuals, Bea's second marriage 10, Gwen's 11,
// Son's 12.
struct MothersRecordsNamed {
  int dad, bea, zed, son, sue, pat, gwen, ulf, uma;
  int beasSecond = 10, gwensSecond = 11, sonsSecond = 12;
};

inline MothersRecordsNamed addMothersRecordsNamed(PafBuilder& paf) {
  MothersRecordsNamed f{};
  f.dad = paf.add({.given1 = "Dad", .sex = 'M'});
  f.bea = paf.add({.given1 = "Bea", .sex = 'F'});
  f.zed = paf.add({.given1 = "Zed", .sex = 'M'});
  f.son = paf.add({.given1 = "Son", .sex = 'M'});
  f.sue = paf.add({.given1 = "Sue", .sex = 'F'});
  f.pat = paf.add({.given1 = "Pat", .sex = 'M'});
  f.gwen = paf.add({.given1 = "Gwen", .sex = 'F'});
  f.ulf = paf.add({.given1 = "Ulf", .sex = 'M'});
  f.uma = paf.add({.given1 = "Uma", .sex = 'F'});
  paf.marry({.husband = f.zed, .wife = f.bea});
  paf.marry({.husband = f.ulf, .wife = f.gwen});
  paf.marry({.husband = f.dad, .wife = f.bea, .children = {f.son}});
  paf.marry({.husband = f.pat, .wife = f.gwen, .children = {f.sue}});
  paf.marry({.husband = f.son, .wife = f.sue});
  paf.marry({.husband = f.son, .wife = f.uma});
  return f;
}

}  // namespace grv::fixtures
