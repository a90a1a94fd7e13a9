/*
 * Grows a random family in a PafBuilder, marriage by marriage, until it holds the number of
 * individuals asked for. Founders fill two waiting queues, one of men and one of women; each
 * marriage takes from the front of both and puts its children at the back, so later couples come
 * from earlier ones. One random engine feeds every choice, so the order of the draws is part of
 * the result: adding or moving one changes everything after it for the same seed.
 */
#include "synthetic_family.h"

#include <array>
#include <deque>
#include <random>
#include <string>

namespace grv::bench {
namespace {

constexpr std::array<const char*, 24> kSurnames = {
    "Thornbury", "Ashgrove", "Pellingham", "Quenby",      "Rainsford", "Huxtable",
    "Kettleby",  "Ormsby",   "Whitcombe",  "Ashcroft",    "Maybury",   "Sharrow",
    "Pomfrey",   "Tilbury",  "Aldous",     "Fairweather", "McKinnon",  "Penrose",
    "van Loon",  "DuBois",   "Lindqvist",  "Okafor",      "Castellan", "Wolstenholme-Ash"};
constexpr std::array<const char*, 16> kMen = {"Amos",    "Bertram", "Cyril", "Desmond", "Edgar", "Felix",
                                              "Godfrey", "Hector",  "Ivo",   "Jasper",  "Linus", "Magnus",
                                              "Nils",    "Otto",    "Rufus", "Silas"};
constexpr std::array<const char*, 16> kWomen = {
    "Agatha", "Blanche", "Cordelia", "Delphine", "Edith", "Freya",  "Greta", "Hester",
    "Ingrid", "Juno",    "Leonora",  "Mirabel",  "Nell",  "Odette", "Rhoda", "Sabine"};
const std::array<fixtures::Place, 6> kPlaces = {fixtures::Place{"Millbrook", "Kent", "England"},
                                                fixtures::Place{"Boston", "Suffolk", "Massachusetts", "USA"},
                                                fixtures::Place{"Cork", "Ireland"},
                                                fixtures::Place{"Dunedin", "Otago", "New Zealand"},
                                                fixtures::Place{"Liverpool"},
                                                fixtures::Place{"Halifax", "", "Nova Scotia", "Canada"}};

class Generator {
 public:
  Generator(int target, unsigned seed) : target_(target), random_(seed) {}

  fixtures::PafBuilder run() {
    // The 300 founders are added whatever the target, so a smaller target still gives 300 people.
    for (int i = 0; i < 150; ++i) {
      men_.push_back(person('M', 1800));
      women_.push_back(person('F', 1800));
    }
    while (paf_.individualCount() < target_) marryNext();
    return std::move(paf_);
  }

 private:
  // Gives 0 to n - 1; n must be above zero. The standard fixes mt19937's sequence but not that of
  // uniform_int_distribution, so the plain remainder repeats on any library.
  int roll(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  int person(char sex, int born) {
    const char* given = sex == 'M' ? kMen[roll(16)] : kWomen[roll(16)];
    // The braces evaluate their rolls from left to right, which keeps the draws in a fixed order.
    // The literal bounds 24, 16 and 6 must match the table sizes. Days stop at 28, so they fit any
    // month, and one death in four gets year 0.
    return paf_.add(
        {.surname = kSurnames[roll(24)],
         .given1 = given,
         .given2 = roll(3) ? "" : kWomen[roll(16)],
         .sex = sex,
         .birth = {{born + roll(20), roll(13), roll(29)}, kPlaces[roll(6)]},
         .death = {{roll(4) ? born + 40 + roll(50) : 0}, roll(2) ? kPlaces[roll(6)] : fixtures::Place{}},
         .deleted = roll(100) == 0});
  }

  // The next man and woman waiting marry, unless one of them is unknown to
  // PAF; the man sometimes marries again later.
  void marryNext() {
    int h = take(men_, 'M');
    int w = take(women_, 'F');
    const int missing = roll(100);
    // Whoever is left out returns to the front and is taken first next time. The 0 left behind
    // also keeps the remarriage test below from queueing a man who isn't there.
    if (missing == 0) men_.push_front(h), h = 0;
    if (missing == 1) women_.push_front(w), w = 0;
    if (h != 0 && roll(20) == 0) men_.push_back(h);

    fixtures::PafCouple couple{.husband = h,
                               .wife = w,
                               .marriage = {{1820 + generation_ * 25, roll(13), 0}, kPlaces[roll(6)]},
                               .deleted = roll(200) == 0};
    const int children = roll(7);
    for (int i = 0; i < children && paf_.individualCount() < target_; ++i) {
      const char sex = roll(2) ? 'M' : 'F';
      int child = person(sex, 1820 + generation_ * 25);
      couple.children.push_back(child);
      (sex == 'M' ? men_ : women_).push_back(child);
    }
    paf_.marry(couple);
    // The 400th marriage is still dated 1820; the 401st is dated 1845, with children born from
    // 1845 to 1864.
    if (++marriages_ % 400 == 0) ++generation_;
  }

  int take(std::deque<int>& waiting, char sex) {
    // An empty queue is met with a newcomer, born 1 to 20 years before the current marriage year.
    if (waiting.empty()) return person(sex, 1800 + generation_ * 25);
    int n = waiting.front();
    waiting.pop_front();
    return n;
  }

  int target_;
  std::mt19937 random_;
  fixtures::PafBuilder paf_;
  std::deque<int> men_, women_;
  int marriages_ = 0;
  int generation_ = 0;
};

}  // namespace

fixtures::PafBuilder syntheticFamily(int individuals, unsigned seed) {
  return Generator(individuals, seed).run();
}

}  // namespace grv::bench
