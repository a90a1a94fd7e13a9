/*
 * Fills person records from PAF's data for the converter, which calls makePersonRecord for a known
 * individual and makePlaceholder for a partner the marriage lacks. Both take the marriage's fields
 * through takeMarriage, so husband and wife carry the same first child, date and place. The links
 * set here are provisional: the converter's later passes rewrite spouse, parent and sibling
 * numbers.
 */
#include "grvprep/make_person_record.h"

#include "host/upper_case.h"

namespace grv::prep {
namespace {

// Only the letters a to z have capitals here; PAF's other bytes stay as they are.
std::uint8_t upperCased(std::uint8_t c) { return static_cast<std::uint8_t>(upperCase(static_cast<char>(c))); }

void takeMarriage(Person& p, const paf::PafMarriage& marriage) {
  p.firstChild = marriage.firstChild;
  p.marriageDate = marriage.date;
  p.marriagePlace = marriage.place;
  p.marriageBytes5 = marriage.bytes5;
}

}  // namespace

Person makePersonRecord(const paf::PafData& paf, const paf::PafIndividual& individual, int marriage,
                        int ownNumber) {
  Person p;
  if (individual.deleted()) return p;

  p.sex = upperCased(individual.sex);
  p.surname = individual.names[0];
  p.givenName1 = individual.names[1];
  p.givenName2 = individual.names[2];
  p.extraName1 = individual.names[3];
  p.extraName2 = individual.names[4];
  p.birth = individual.events[0];
  p.christening = individual.events[1];
  p.death = individual.events[2];
  p.burial = individual.events[3];
  p.pafBytes3 = individual.pafBytes3;
  p.pafBytes5A = individual.pafBytes5A;
  p.pafBytes5B = individual.pafBytes5B;
  p.nextSibling = individual.nextSibling;
  p.pafWord = individual.pafWord;
  p.headRecord = static_cast<std::int16_t>(ownNumber);
  p.nextRecord = 0;

  if (marriage != 0) {
    const paf::PafMarriage m = paf.marriage(marriage);
    // This is the partner's individual number, 0 if missing; addCouple replaces it with the number
    // of the record the partner has for this marriage.
    p.spouse = m.husband == ownNumber ? m.wife : m.husband;
    takeMarriage(p, m);
  }
  // Stays 0 when the parents' marriage has no husband, until parentPass enters the placeholder's
  // record.
  if (individual.parentsMarriage != 0) p.parent = paf.marriage(individual.parentsMarriage).husband;
  p.changeRef = 0;
  return p;
}

Person makePlaceholder(std::uint8_t sex, const paf::PafMarriage& marriage, int ownNumber) {
  Person p;
  p.sex = sex;
  p.headRecord = static_cast<std::int16_t>(ownNumber);
  takeMarriage(p, marriage);
  return p;
}

}  // namespace grv::prep
