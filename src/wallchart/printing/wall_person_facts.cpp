/*
 * Gathers the texts, dates and line flags of one person's cell from the couple's records and their
 * places on the grid, where row 0 means not on the chart.
 */
#include "wallchart/printing/wall_person_facts.h"

namespace grv {

PersonCellFacts personCellFacts(PersonStore& persons, const NameFile& names, int chartType, int wallCrossRef,
                                int record) {
  Person p, s;
  persons.fetchCouple(record, p, s);
  const int spouse = p.spouse;
  PersonCellFacts f;
  f.givenName1 = names.nameText(p.givenName1);
  f.givenName2 = names.nameText(p.givenName2);
  f.surname = names.nameText(p.surname);
  f.birth = p.birth.date;
  f.death = p.death.date;
  f.markedDates = names.familyMarked();
  f.crossRef = crossReference(persons.pageOfPerson(record), wallCrossRef);
  f.lineFromParents = p.parent != 0 && persons.wallRow(p.parent) != 0;
  // The record either has a further record after it or belongs to a chain headed by another one.
  f.otherMarriages = p.nextRecord != 0 || (p.headRecord != 0 && p.headRecord != record);
  const int ownCol = persons.wallCol(record);
  const bool spouseOnChart = spouse != 0 && persons.wallRow(spouse) != 0;
  const int spouseCol = spouseOnChart ? persons.wallCol(spouse) : 0;
  const bool spouseRight = spouseOnChart && spouseCol > ownCol;
  // The couple's first child is read from the woman's record, whichever partner the cell is for.
  const int firstChild = p.sex == 'F' ? p.firstChild : s.firstChild;
  // Outside type 2, only the left partner of a couple carries the line, so it is not drawn twice.
  f.childrenLine = firstChild != 0 && spouse != 0 && (spouseRight || chartType == 2);
  if (spouseOnChart && (chartType == 0 || chartType == 1))
    f.spouseSide = spouseCol < ownCol ? -1 : spouseCol > ownCol ? 1 : 0;
  return f;
}

}  // namespace grv
