/*
 * Builds an invented family of six generations in memory as PAF data, together with a map from
 * short text keys to the numbers the PAF data gave each person. Two constant tables drive it: one
 * lists the persons, the other the couples with their children, and the couples refer to persons
 * by key alone. The persons must all be added before the first couple is entered, because a couple
 * is stored with numbers, which are known only once each person has been added. A key that matches
 * no person stops the build with an exception rather than leaving a wrong link in the data.
 */
#include "sample_family.h"

#include <stdexcept>
#include <vector>

namespace grv::fixtures {
namespace {

// Place names run from the smallest part to the largest and vary in length on purpose of the data:
// Liverpool has one part, Leeds two, Millbrook three and Boston four. The tables below use these
// constants, so a place is spelled alike wherever it recurs; the one place written out in the
// table itself is the Somme, for Gilbert's death.
const Place kMillbrook = {"Millbrook", "Kent", "England"};
// The church takes the first part and moves Millbrook to the second, so a christening here and a
// birth in kMillbrook are different places, though both lie in the same village.
const Place kStMary = {"St Mary", "Millbrook", "Kent", "England"};
const Place kLeeds = {"Leeds", "England"};
const Place kYork = {"York", "Yorkshire", "England"};
const Place kLiverpool = {"Liverpool"};
const Place kCork = {"Cork", "Ireland"};
const Place kBoston = {"Boston", "Suffolk", "Massachusetts", "USA"};
const Place kHalifax = {"Halifax", "", "Nova Scotia", "Canada"};
const Place kToronto = {"Toronto", "Ontario", "Canada"};
const Place kDunedin = {"Dunedin", "Otago", "New Zealand"};

// One row of the person table, filled by position, so the order of the fields is part of the
// table's format: a field inserted in the middle would shift the values of the rows that reach it.
struct Member {
  // The key must be unique, since a second person with the same key would replace the first one's
  // number in the map. It need not match the given name: "tom" is Thomas Edward, because "thomas"
  // is already his father.
  std::string key, surname, given1, given2;
  char sex;
  PafEvent birth, death;
  // Placed after death so that a row without a christening can simply end there, as most do. An
  // event left out or written {} has neither date nor place.
  PafEvent christening;
  // Being last, it can be set only by a row that fills in everything before it: Obadiah's has {}
  // for death and for christening, then true. He is still added and gets a map entry like the
  // rest, but no couple refers to him.
  bool deleted = false;
};

// One marriage, or one pair of parents, by key. A person who married again appears in several of
// these: Ezra in two, Eliza in three.
struct Union {
  std::string husband, wife;  // "" for a partner PAF does not know
  // Left as {} when neither date nor place is known, as for Thomas and his unnamed partner; the
  // couple is entered all the same, so that the children have parents.
  PafEvent marriage;
  std::vector<std::string> children;  // in order of birth
};

// In PAF's numbering: generation by generation, spouses after the family.
const std::vector<Member>& members() {
  // Built on the first call and kept, so the reference returned stays valid. Dates are year,
  // month, day, and the later parts may be left out: {1824} is a year alone and {1851, 2} is
  // February 1851. A 0 marks an unknown part before a known one: Eliza's christening {0, 1, 6} is
  // 6 January with no year, and Ruth's birth {1878, 0, 12} has a day but no month. Moving a row
  // changes the order in which persons are added.
  static const std::vector<Member> list = {
      // The first generation
      {"ezra",
       "Thornbury",
       "Ezra",
       "Abel",
       'M',
       {{1821, 4, 12}, kMillbrook},
       {{1889, 11, 3}, kMillbrook},
       {{1821, 5, 6}, kStMary}},
      {"matilda", "Ashgrove", "Matilda", "", 'F', {{1824}, kLeeds}, {{1851, 2}, kMillbrook}},
      {"hannah", "Pellingham", "Hannah", "Rose", 'F', {{1830, 7, 22}, kYork}, {{1902}, kYork}},
      {"josiah", "Wolstenholme-Ash", "Josiah", "", 'M', {{1819, 1, 30}, kLiverpool}, {{1880}, {}}},
      {"clementine",
       "DuBois-Farrow",
       "Clementine",
       "",
       'F',
       {{1822, 9, 9}, kCork},
       {{1877, 3, 15}, kLiverpool}},
      // The second
      {"william",
       "Thornbury",
       "William",
       "Henry",
       'M',
       {{1844, 3, 1}, kMillbrook},
       {{1920, 12, 24}, kBoston},
       {{1844, 3, 10}, kStMary}},
      {"sarah",
       "Thornbury",
       "Sarah",
       "Jane",
       'F',
       {{1846, 5, 17}, kMillbrook},
       {{1911}, kCork},
       {{1846, 6}, kStMary}},
      {"thomas", "Thornbury", "Thomas", "", 'M', {{1848, 10}, kMillbrook}, {{1899, 6, 6}, kHalifax}},
      {"eliza",
       "Thornbury",
       "Eliza",
       "Mary",
       'F',
       {{1850, 12, 25}, kMillbrook},
       {{1931, 1, 9}, kToronto},
       {{0, 1, 6}, kStMary}},
      {"george", "Thornbury", "George", "Ezra", 'M', {{1854, 8, 8}, kYork}, {{1872, 4, 1}, kYork}},
      {"margaret", "Thornbury", "Margaret", "Ann", 'F', {{1856, 2, 29}, kYork}, {{1940}, {}}},
      {"edmund", "Wolstenholme-Ash", "Edmund", "", 'M', {{1846, 6, 1}, kLiverpool}, {{1915}, kDunedin}},
      {"lavinia",
       "Wolstenholme-Ash",
       "Lavinia",
       "Grace",
       'F',
       {{1848, 11, 11}, kLiverpool},
       {{1925, 5, 5}, kBoston}},
      {"cornelius", "Wolstenholme-Ash", "Cornelius", "", 'M', {{1851}, kLiverpool}, {{1853}, kLiverpool}},
      {"amos", "McKinnon", "Amos", "", 'M', {{1842, 1, 19}, kCork}, {}},
      {"robert", "Fairweather", "Robert", "", 'M', {{1845}, kLeeds}, {{1874, 8, 30}, kLeeds}},
      {"jonas", "O'Brien-Hale", "Jonas", "", 'M', {{1847, 3, 3}, kCork}, {{1883}, {}}},
      {"pieter", "van Loon", "Pieter", "", 'M', {{1840}, kHalifax}, {}},
      {"philippa", "DeLacey-Brown", "Philippa", "", 'F', {{1850, 4, 4}, kDunedin}, {}},
      {"obadiah", "Smithers", "Obadiah", "", 'M', {{1849}, kLeeds}, {}, {}, true},
      // The third: the twelve children of William and Lavinia first
      // clang-format off
      {"arthur", "Thornbury", "Arthur", "James", 'M', {{1868, 4, 2}, kBoston}, {{1944, 3}, kBoston}},
      {"beatrice", "Thornbury", "Beatrice", "Maud", 'F', {{1869, 7, 19}, kBoston}, {{1950}, kBoston}},
      {"charles", "Thornbury", "Charles", "Henry", 'M', {{1871, 1, 5}, kBoston}, {}},
      {"dorothea", "Thornbury", "Dorothea", "", 'F', {{1872, 9}, kBoston}, {{1873, 2}, kBoston}},
      {"edwin", "Thornbury", "Edwin", "Ezra", 'M', {{1874}, kBoston}, {}},
      {"frances", "Thornbury", "Frances", "Lily", 'F', {{1876, 3, 3}, kBoston}, {}},
      {"gilbert", "Thornbury", "Gilbert", "", 'M', {{1878, 8, 14}, kBoston}, {{1916, 7, 1}, {"Somme", "France"}}},
      {"harriet", "Thornbury", "Harriet", "Jane", 'F', {{1880}, kBoston}, {}},
      {"isaac", "Thornbury", "Isaac", "Bartholomew-John", 'M', {{1882, 5, 30}, kBoston}, {}},
      {"josephine", "Thornbury", "Josephine", "", 'F', {{1884, 12}, kBoston}, {}},
      {"kenelm", "Thornbury", "Kenelm", "", 'M', {{1887, 2, 2}, kBoston}, {}},
      {"lucy", "Thornbury", "Lucy", "May", 'F', {{1890, 10, 10}, kBoston}, {}},
      {"alfred", "McKinnon", "Alfred", "", 'M', {{1867}, kCork}, {{1938}, kToronto}},
      {"bridget", "McKinnon", "Bridget", "", 'F', {{1869, 3, 17}, kCork}, {}},
      {"callum", "McKinnon", "Callum", "", 'M', {{1872}, kCork}, {}},
      {"tom", "Thornbury", "Thomas", "Edward", 'M', {{1876, 5}, kHalifax}, {}},
      {"ruth", "Thornbury", "Ruth", "", 'F', {{1878, 0, 12}, kHalifax}, {}},
      {"nathaniel", "Fairweather", "Nathaniel", "", 'M', {{1871, 6, 21}, kLeeds}, {}},
      {"oonagh", "O'Brien-Hale", "Oonagh", "", 'F', {{1877}, kCork}, {}},
      {"padraig", "O'Brien-Hale", "Padraig", "", 'M', {{1879, 11, 1}, kCork}, {}},
      {"alice", "Thornbury", "Alice", "", 'F', {{1880, 3, 3}, kYork}, {{1961}, kYork}},
      {"edwina", "Wolstenholme-Ash", "Edwina", "", 'F', {{1873}, kDunedin}, {}},
      {"rupert", "Wolstenholme-Ash", "Rupert", "", 'M', {{1875, 1, 1}, kDunedin}, {}},
      {"florence", "Kettleby", "Florence", "", 'F', {{1870}, kBoston}, {}},
      {"harold", "Quenby", "Harold", "", 'M', {{1865, 9, 9}, kBoston}, {}},
      {"ida", "Penrose", "Ida", "", 'F', {{1874}, {}}, {}},
      {"mabel", "Ormsby", "Mabel", "", 'F', {{1868}, kCork}, {}},
      {"rosalind", "Whitcombe", "Rosalind", "", 'F', {{1874, 4}, kLeeds}, {}},
      {"leonard", "Ashcroft", "Leonard", "", 'M', {{1878}, kYork}, {}},
      {"percival", "Huxtable", "Percival", "", 'M', {{1870}, kDunedin}, {}},
      // The fourth
      {"frederick", "Thornbury", "Frederick", "", 'M', {{1893, 1, 15}, kBoston}, {}},
      {"grace", "Thornbury", "Grace", "", 'F', {{1895}, kBoston}, {}},
      {"hubert", "Thornbury", "Hubert", "", 'M', {{1898, 6}, kBoston}, {}},
      {"iris", "Thornbury", "Iris", "", 'F', {{1901, 2, 8}, kBoston}, {}},
      {"gladys", "Quenby", "Gladys", "", 'F', {{1891, 4, 4}, kBoston}, {}},
      {"humphrey", "Quenby", "Humphrey", "", 'M', {{1893}, kBoston}, {}},
      {"ivor", "Quenby", "Ivor", "", 'M', {{1896}, kBoston}, {}},
      {"jack", "Thornbury", "Jack", "", 'M', {{1896, 7, 4}, kBoston}, {}},
      {"kathleen", "Thornbury", "Kathleen", "", 'F', {{1899}, kBoston}, {}},
      {"ernest", "McKinnon", "Ernest", "", 'M', {{1891}, kToronto}, {}},
      {"fiona", "McKinnon", "Fiona", "", 'F', {{1894, 8}, kToronto}, {}},
      {"oswald", "Fairweather", "Oswald", "", 'M', {{1897}, kLeeds}, {}},
      {"prudence", "Fairweather", "Prudence", "", 'F', {{1900, 1, 1}, kLeeds}, {}},
      {"quentin", "Ashcroft", "Quentin", "", 'M', {{1903}, kYork}, {}},
      {"rosemary", "Ashcroft", "Rosemary", "", 'F', {{1906, 5, 5}, kYork}, {}},
      {"cecil", "Huxtable", "Cecil", "", 'M', {{1896}, kDunedin}, {}},
      {"daphne", "Huxtable", "Daphne", "", 'F', {{1899, 12, 31}, kDunedin}, {}},
      {"dorothy", "Maybury", "Dorothy", "", 'F', {{1897}, kBoston}, {}},
      {"walter", "Rainsford", "Walter", "", 'M', {{1888}, kBoston}, {}},
      {"violet", "Sharrow", "Violet", "", 'F', {{1896}, kToronto}, {}},
      {"irene", "Pomfrey", "Irene", "", 'F', {{1900}, kDunedin}, {}},
      // The fifth
      {"ronald", "Thornbury", "Ronald", "", 'M', {{1921, 3, 21}, kBoston}, {}},
      {"sylvia", "Thornbury", "Sylvia", "", 'F', {{1923}, kBoston}, {}},
      {"trevor", "Thornbury", "Trevor", "", 'M', {{1926, 9}, kBoston}, {}},
      {"marjorie", "Rainsford", "Marjorie", "", 'F', {{1915, 6, 1}, kBoston}, {}},
      {"neville", "Rainsford", "Neville", "", 'M', {{1918}, kBoston}, {}},
      {"una", "McKinnon", "Una", "", 'F', {{1920}, kToronto}, {}},
      {"vernon", "McKinnon", "Vernon", "", 'M', {{1922, 2}, kToronto}, {}},
      {"wilfred", "Huxtable", "Wilfred", "", 'M', {{1926}, kDunedin}, {}},
      {"xenia", "Huxtable", "Xenia", "", 'F', {{1929, 10, 30}, kDunedin}, {}},
      {"joan", "Tilbury", "Joan", "", 'F', {{1924}, kBoston}, {}},
      {"kenneth", "Aldous", "Kenneth", "", 'M', {{1912}, kBoston}, {}},
      // The sixth
      {"yvonne", "Thornbury", "Yvonne", "", 'F', {{1949, 4, 1}, kBoston}, {}},
      {"zachary", "Thornbury", "Zachary", "", 'M', {{1952}, kBoston}, {}},
      {"barnaby", "Aldous", "Barnaby", "", 'M', {{1942, 8, 8}, kBoston}, {}},
  };
  // clang-format on
  return list;
}

// Couples in the order they are entered. Parents come before their children's own marriages, and
// the marriages of one person follow each other by date: Eliza's are of 1870, 1876 and 1885. Each
// key used here must exist in members(), which is checked only when sampleFamily() runs.
const std::vector<Union>& unions() {
  static const std::vector<Union> list = {
      {"ezra", "matilda", {{1843, 5, 1}, kStMary}, {"william", "sarah", "thomas", "eliza"}},
      {"josiah", "clementine", {{1845}, kLiverpool}, {"edmund", "lavinia", "cornelius"}},
      {"ezra", "hannah", {{1853, 9}, kYork}, {"george", "margaret"}},
      {"william",
       "lavinia",
       {{1867, 6, 15}, kBoston},
       {"arthur", "beatrice", "charles", "dorothea", "edwin", "frances", "gilbert", "harriet", "isaac",
        "josephine", "kenelm", "lucy"}},
      {"amos", "sarah", {{1866}, kCork}, {"alfred", "bridget", "callum"}},
      {"thomas", "", {}, {"tom", "ruth"}},
      {"robert", "eliza", {{1870, 2, 14}, kLeeds}, {"nathaniel"}},
      {"jonas", "eliza", {{1876, 9}, kCork}, {"oonagh", "padraig"}},
      {"pieter", "eliza", {{1885}, kToronto}, {}},
      {"", "margaret", {}, {"alice"}},
      {"edmund", "philippa", {{1872, 5, 20}, kDunedin}, {"edwina", "rupert"}},
      {"arthur", "florence", {{1892, 10, 1}, kBoston}, {"frederick", "grace", "hubert", "iris"}},
      {"harold", "beatrice", {{1890, 6, 6}, kBoston}, {"gladys", "humphrey", "ivor"}},
      {"charles", "ida", {{1895}, {}}, {"jack", "kathleen"}},
      {"alfred", "mabel", {{1890}, kCork}, {"ernest", "fiona"}},
      {"nathaniel", "rosalind", {{1896}, kLeeds}, {"oswald", "prudence"}},
      {"leonard", "alice", {{1902, 4}, kYork}, {"quentin", "rosemary"}},
      {"percival", "edwina", {{1895}, kDunedin}, {"cecil", "daphne"}},
      {"frederick", "dorothy", {{1920}, kBoston}, {"ronald", "sylvia", "trevor"}},
      {"walter", "gladys", {{1914, 8, 1}, kBoston}, {"marjorie", "neville"}},
      {"ernest", "violet", {{1919}, kToronto}, {"una", "vernon"}},
      {"cecil", "irene", {{1925}, kDunedin}, {"wilfred", "xenia"}},
      {"ronald", "joan", {{1948, 6}, kBoston}, {"yvonne", "zachary"}},
      {"kenneth", "marjorie", {{1940}, kBoston}, {"barnaby"}},
  };
  return list;
}

}  // namespace

// Makes two passes, first over the persons and then over the couples, and returns a fresh copy on
// each call, so a caller may change its family without touching another's.
SampleFamily sampleFamily() {
  SampleFamily family;
  // Adds the persons in table order and keeps the number each one gets under its key. The fields
  // are named because the order differs here: christening comes before death, the reverse of
  // Member, and C++ wants named initializers in the order the target type declares them.
  for (const Member& m : members()) {
    // clang-format off
    family.individual[m.key] = family.paf.add({.surname = m.surname, .given1 = m.given1, .given2 = m.given2,
                                               .sex = m.sex, .birth = m.birth, .christening = m.christening,
                                               .death = m.death, .deleted = m.deleted});
    // clang-format on
  }
  // Turns a key into a person's number. The return type is deduced, so both returns must agree:
  // the 0 is an int, and the map's numbers have to be int as well.
  auto number = [&](const std::string& key) {
    // An unknown partner becomes 0 without a lookup: for {"thomas", ""} the husband is Thomas's
    // number and the wife is 0.
    if (key.empty()) return 0;
    // Uses find because operator[] would add a mistyped key to the map with the number 0, and the
    // person would then pass for an unknown partner.
    auto it = family.individual.find(key);
    // Names the faulty key in the message, which make_sample_family prints before it returns 1.
    if (it == family.individual.end()) throw std::logic_error("the sample family has no " + key);
    return it->second;
  };
  for (const Union& u : unions()) {
    // Both partners are looked up here and the children below, last first: for Ezra and Matilda
    // the list becomes Eliza, Thomas, Sarah, William.
    PafCouple couple{.husband = number(u.husband), .wife = number(u.wife), .marriage = u.marriage};
    // The children were entered in order of birth, and PAF's chain holds the
    // last one entered first; the converter turns it back into birth order.
    for (auto child = u.children.rbegin(); child != u.children.rend(); ++child)
      couple.children.push_back(number(*child));
    // Called once the child list is complete. Pieter and Eliza have no children, so their couple
    // is entered with an empty list.
    family.paf.marry(couple);
  }
  return family;
}

}  // namespace grv::fixtures
