// A generated family of a few thousand people, converted from PAF files by
// the converter, as the wall chart's larger tests use it.
#pragma once

#include <gtest/gtest.h>

#include "grvprep/grvprep_run.h"
#include "support/scratch_dir.h"
#include "synthetic_family.h"

namespace grv::test {

inline void writeGeneratedFamily(const std::filesystem::path& dir, int individuals, unsigned seed) {
  bench::syntheticFamily(individuals, seed).write(dir);
  ASSERT_EQ(prep::convertPafFiles({dir / "INDIV2.DAT", dir / "MARR2.DAT", dir / "INDIV2.GRV"}), "");
}

}  // namespace grv::test

#include <random>
#include <vector>

#include "harness/family_file.h"

namespace grv::test {

// A family of many generations grown from three founder couples: children
// marry cousins of the other founders' lines or newcomers, some marry twice,
// so the charts of every type run deep and wide.
inline FamilyFile deepFamily(int records, unsigned seed) {
  FamilyFile f;
  std::mt19937 random(seed);
  auto roll = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  int next = 1;
  auto add = [&](char sex, int head = 0) {
    const int n = next++;
    f.person(n, sex == 'M' ? "Son" : "Daughter", "", "Deep", sex);
    if (head) f.at(n).headRecord = static_cast<std::int16_t>(head);
    return n;
  };
  std::vector<std::pair<int, int>> couples;
  for (int k = 0; k < 3; ++k) {
    const int h = add('M');
    couples.push_back({h, add('F')});
  }
  std::vector<int> single;
  for (std::size_t q = 0; q < couples.size() && next < records - 12; ++q) {
    const auto [husband, wife] = couples[q];
    std::vector<int> kids;
    for (int k = (q < 30 ? 2 : 0) + roll(4); k > 0; --k) kids.push_back(add(roll(2) ? 'M' : 'F'));
    f.marry(husband, wife, kids);
    for (int c : kids) {
      if (roll(4) == 0) {
        single.push_back(c);
        continue;
      }
      const char other = f.at(c).sex == 'M' ? 'F' : 'M';
      int partner = 0;
      for (std::size_t i = 0; i < single.size() && partner == 0; ++i) {
        if (f.at(single[i]).sex == other && f.at(single[i]).parent != f.at(c).parent && roll(2)) {
          partner = single[i];
          single.erase(single.begin() + static_cast<std::ptrdiff_t>(i));
        }
      }
      if (partner == 0) partner = add(other);
      couples.push_back(f.at(c).sex == 'M' ? std::pair{c, partner} : std::pair{partner, c});
      if (roll(6) == 0) {  // a second marriage of the same person
        const int again = add(f.at(c).sex, c);
        f.at(c).nextRecord = static_cast<std::int16_t>(again);
        f.at(again).parent = f.at(c).parent;
        const int partner2 = add(other);
        couples.push_back(f.at(c).sex == 'M' ? std::pair{again, partner2} : std::pair{partner2, again});
      }
    }
  }
  for (std::size_t q = 0; q < couples.size(); ++q)
    if (f.at(couples[q].first).spouse == 0) f.marry(couples[q].first, couples[q].second);
  return f;
}

}  // namespace grv::test
