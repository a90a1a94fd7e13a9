// A family as ged2paf writes it from a GEDCOM file of the family's own
// letters: accented surnames and given names, years 742 and 1000, and
// dates about, before and after. Page 1 is Théodore MÜLLER and
// Marie-Thérèse LEFÈVRE, his parents Ægidius MÜLLER and Élise ÖBERG on
// page 2, their children Zoë and Émile, and three more people for the
// index's order (Anna EBERT, Paul ÉLUARD, Otto MULLER) and a second Émile
// born 1001.
#pragma once

#include "harness/family_file.h"
#include "host/cp437.h"

namespace grv::test {

inline PackedDate markedDate(int year, int month = 0, int day = 0, DateQualifier q = DateQualifier::none) {
  return packMarkedDate(year, month, day, q);
}

inline FamilyFile markedFamily(bool marked = true) {
  FamilyFile f;
  f.marked = marked;
  auto person = [&](int n, const char* given, const char* surname, char sex) -> Person& {
    return f.person(n, cp437(given), "", cp437(surname), sex);
  };
  Person& theodore = person(1, "Théodore", "Müller", 'M');
  theodore.birth.date = markedDate(1501, 0, 0, DateQualifier::about);
  theodore.death.date = markedDate(1560, 3, 0, DateQualifier::before);
  theodore.death.place.levels[0] = f.name(cp437("Köln"));
  Person& therese = person(2, "Marie-Thérèse", "Lefèvre", 'F');
  therese.birth.date = markedDate(1000);
  therese.death.date = markedDate(742, 12, 24);
  Person& aegidius = person(3, "Ægidius", "Müller", 'M');
  aegidius.birth.date = markedDate(742);
  aegidius.death.date = markedDate(1000);
  Person& elise = person(4, "Élise", "Öberg", 'F');
  elise.birth.date = markedDate(800, 0, 0, DateQualifier::about);
  Person& zoe = person(5, "Zoë", "Müller", 'F');
  zoe.birth.date = markedDate(1530, 3, 12, DateQualifier::about);  // no room beside the day
  Person& emile = person(6, "Émile", "Müller", 'M');
  emile.birth.date = markedDate(742);
  emile.death.date = markedDate(1532, 0, 0, DateQualifier::after);
  person(7, "Anna", "Ebert", 'F').birth.date = markedDate(1500);
  person(8, "Paul", "Éluard", 'M').birth.date = markedDate(1000);
  person(9, "Otto", "Muller", 'M').birth.date = markedDate(1001);
  person(10, "Émile", "Müller", 'M').birth.date = markedDate(1001);
  f.marry(1, 2, {5, 6}, markedDate(1525, 0, 0, DateQualifier::after));
  f.marry(3, 4, {1, 10});
  return f;
}

// The same family with only what PAF's own files can hold: every text byte
// without its top bit and every date without the bytes PAF's readers leave
// unread. Without the mark, the marked family must look exactly like it.
inline FamilyFile pafReadingOf(FamilyFile f) {
  f.marked = false;
  for (std::string& t : f.texts)
    for (char& c : t) c = static_cast<char>(static_cast<unsigned char>(c) & 0x7F);
  for (Person& p : f.records)
    for (PackedDate* d :
         {&p.birth.date, &p.christening.date, &p.death.date, &p.burial.date, &p.marriageDate}) {
      d->bytes[2] &= 0xFC;
      d->bytes[3] = 0;
    }
  return f;
}

}  // namespace grv::test
