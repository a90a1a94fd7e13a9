// Places of GEDCOM in PAF's four levels: split at commas, and a place of
// more than four levels shortened to its town and its last three levels
// (county, state, country, as PAF's own place scheme has them).
#include "gedcom_fixture.h"

namespace grv::gedcom::test {
namespace {

struct PlaceCase {
  const char* place;
  std::vector<std::string> levels;
  bool shortened = false;
};

const PlaceCase kPlaces[] = {
    {"London", {"London"}},
    {"Dover, Kent", {"Dover", "Kent"}},
    {"Dover, Kent, England", {"Dover", "Kent", "England"}},
    {"Springfield, Sangamon, Illinois, USA", {"Springfield", "Sangamon", "Illinois", "USA"}},
    {"Oak Hill, Springfield, Sangamon, Illinois, USA", {"Oak Hill", "Sangamon", "Illinois", "USA"}, true},
    {"St Mary, Oak Hill, Springfield, Sangamon, Illinois, USA", {"St Mary", "Sangamon", "Illinois", "USA"}, true},
    {"Kent, , USA", {"Kent", "", "USA"}},
    {", , Ohio, USA", {"", "", "Ohio", "USA"}},
    {"Ely, , , Cambs, , England", {"Ely", "Cambs", "England"}, true},
    {"Llanfairpwllgwyngyll, Anglesey", {"Llanfairpwllgwyn", "Anglesey"}},
};

TEST(Places, OneToSixLevelsInFourLevels) {
  for (const PlaceCase& c : kPlaces) {
    SCOPED_TRACE(c.place);
    Imported f(gedcomFile(std::string("0 @I1@ INDI\n1 BIRT\n2 PLAC ") + c.place + "\n"));
    ASSERT_EQ(f.result.failure, "");
    const PlaceRef& p = f.record(1).birth.place;
    for (std::size_t k = 0; k < 4; ++k)
      EXPECT_EQ(f.text(p.levels[k]), k < c.levels.size() ? c.levels[k] : "") << "level " << k + 1;
    EXPECT_EQ(f.count(Note::PlaceShortened), c.shortened ? 1 : 0);
  }
}

TEST(Places, TheChartsShowTheKeptLevelsJoined) {
  Imported f(gedcomFile("0 @I1@ INDI\n1 DEAT\n2 PLAC St Mary, Oak Hill, Springfield, Sangamon, Illinois, USA\n"));
  EXPECT_EQ(f.place(f.record(1).death.place), "St Mary,Sangamon,Illinois,USA");
  EXPECT_EQ(f.lines(Note::PlaceShortened), (std::vector<int>{9}));
}

TEST(Places, TheMarriagePlaceIsTheCouplesOnBothRecords) {
  Imported f(gedcomFile("0 @I1@ INDI\n1 SEX M\n0 @I2@ INDI\n1 SEX F\n"
                        "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 PLAC Bergen, Norway\n"));
  EXPECT_EQ(f.place(f.record(1).marriagePlace), "Bergen,Norway");
  EXPECT_EQ(f.record(2).marriagePlace, f.record(1).marriagePlace);
}

}  // namespace
}  // namespace grv::gedcom::test
