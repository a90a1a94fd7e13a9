// Places of GEDCOM in PAF's four levels: split at commas, and a place of
// more than four levels shortened so that it keeps its town: by the levels
// the PLAC FORM names, or else without its empty levels and codes and then
// without its most specific levels.
#include "gedcom_fixture.h"

namespace grv::gedcom::test {
namespace {

struct PlaceCase {
  const char* place;
  const char* headerForm;  // HEAD's PLAC FORM, "" for none
  std::vector<std::string> levels;
  bool shortened = false;
};

const char* const kFrenchForm = "Lieu-dit, Commune, Code INSEE, Département, Région, Pays";
const char* const kCemeteryForm = "Cemetery, City, County, State, Country";
const char* const kAddressForm = "Address, Town, Parish, County, State/Province, Country";
const char* const kNorwegianForm = "Gård, Sogn, Kommune, Fylke, Land";
const char* const kGermanForm = "Ortsteil, Ort, Kreis, Bundesland, Staat";
const char* const kBoroughForm = "Cemetery, Borough, City, County, Country";

const PlaceCase kPlaces[] = {
    {"London", "", {"London"}},
    {"Dover, Kent", "", {"Dover", "Kent"}},
    {"Dover, Kent, England", "", {"Dover", "Kent", "England"}},
    {"Springfield, Sangamon, Illinois, USA", "", {"Springfield", "Sangamon", "Illinois", "USA"}},
    {"Kent, , USA", "", {"Kent", "", "USA"}},
    {", , Ohio, USA", "", {"", "", "Ohio", "USA"}},
    {"Llanfairpwllgwyngyll, Anglesey", "", {"Llanfairpwllgwyn", "Anglesey"}},
    // Five and six levels without a form: empty levels and codes go, then
    // the most specific levels while more than four remain.
    // clang-format off
    {"Monticello, Charlottesville, Albemarle, Virginia, USA", "", {"Charlottesville", "Albemarle", "Virginia", "USA"}, true},
    {"Sinking Spring Farm, Hodgenville, Hardin, Kentucky, USA", "", {"Hodgenville", "Hardin", "Kentucky", "USA"}, true},
    {"Oak Hill, Springfield, Sangamon, Illinois, USA", "", {"Springfield", "Sangamon", "Illinois", "USA"}, true},
    {"St Mary, Oak Hill, Springfield, Sangamon, Illinois, USA", "", {"Springfield", "Sangamon", "Illinois", "USA"}, true},
    {"Château, Blois, 41018, Loir-et-Cher, , FRANCE", "", {"Château", "Blois", "Loir-et-Cher", "FRANCE"}, true},
    {"Ely, , , Cambs, , England", "", {"Ely", "Cambs", "England"}, true},
    {"Hof, 12345, Dorf, 750 01, Kreis, Land", "", {"Hof", "Dorf", "Kreis", "Land"}, true},
    {"Mill, Hill, 4, Kent, England, UK", "", {"Hill", "Kent", "England", "UK"}, true},
    // With a form: its town, county, state and country.
    {"Château, Blois, 41018, Loir-et-Cher, , FRANCE", kFrenchForm, {"Blois", "Loir-et-Cher", "FRANCE"}, true},
    {"Oak Ridge, Springfield, Sangamon, Illinois, USA", kCemeteryForm, {"Springfield", "Sangamon", "Illinois", "USA"},
     true},
    {"5 Main St, Hill, St Mary, Kent, England, UK", kAddressForm, {"Hill", "Kent", "England", "UK"}, true},
    {"5 Main St, Hill, St Mary, Kent, England, UK", "", {"St Mary", "Kent", "England", "UK"}, true},
    // A form of other levels, or one without the place's town: as without a form.
    {"Monticello, Charlottesville, Albemarle, Virginia, USA", "City, County, State, Country",
     {"Charlottesville", "Albemarle", "Virginia", "USA"}, true},
    {"Spring Farm, , Hardin, Kentucky, USA", kCemeteryForm, {"Spring Farm", "Hardin", "Kentucky", "USA"},
     true},
    {"Farm, Parish, Hundred, County, Country", "Farm, Parish, Hundred, County, Country",
     {"Parish", "Hundred", "County", "Country"}, true},
    {"Springfield, Sangamon, Illinois, USA", kCemeteryForm, {"Springfield", "Sangamon", "Illinois", "USA"}},
    // A form of five or more levels whose names are not all known, or that
    // names two towns: the general rule, so the last four levels remain.
    {"Nordre Li, Nes, Ringsaker, Hedmark, Norge", kNorwegianForm, {"Nes", "Ringsaker", "Hedmark", "Norge"}, true},
    {"Haidhausen, München, Oberbayern, Bayern, Deutschland", kGermanForm, {"München", "Oberbayern", "Bayern", "Deutschland"},
     true},
    {"Green-Wood, Brooklyn, New York City, Kings, USA", kBoroughForm, {"Brooklyn", "New York City", "Kings", "USA"}, true},
    {"Nordre Li, , Ringsaker, Hedmark, Norge", kNorwegianForm, {"Nordre Li", "Ringsaker", "Hedmark", "Norge"}, true},
    {"Hof, Kirchspiel, Amt, Provinz, Land", "Hof, Kirchspiel, Amt, Provinz, Land", {"Kirchspiel", "Amt", "Provinz", "Land"},
     true},
    // A form of four levels or fewer changes nothing.
    {"Nes, Ringsaker, Hedmark, Norge", "Sogn, Kommune, Fylke, Land", {"Nes", "Ringsaker", "Hedmark", "Norge"}},
    {"Brooklyn, New York City, Kings, USA", "Borough, City, County, Country", {"Brooklyn", "New York City", "Kings", "USA"}},
    {"Oak Ridge, Springfield, Sangamon, Illinois, USA", "City, County, State, Country",
     {"Springfield", "Sangamon", "Illinois", "USA"}, true},
};
// clang-format on

std::string headerForm(const char* form) {
  return *form ? std::string("1 PLAC\n2 FORM ") + form + "\n" : std::string();
}

TEST(Places, OneToSixLevelsInFourLevels) {
  for (const PlaceCase& c : kPlaces) {
    SCOPED_TRACE(std::string(c.place) + " / " + c.headerForm);
    Imported f(gedcomFile(headerForm(c.headerForm) + "0 @I1@ INDI\n1 BIRT\n2 PLAC " + c.place + "\n"));
    ASSERT_EQ(f.result.failure, "");
    const PlaceRef& p = f.record(1).birth.place;
    for (std::size_t k = 0; k < 4; ++k)
      EXPECT_EQ(f.text(p.levels[k]), cp437(k < c.levels.size() ? c.levels[k] : "")) << "level " << k + 1;
    EXPECT_EQ(f.count(Note::PlaceShortened), c.shortened ? 1 : 0);
  }
}

TEST(Places, ThePlacesOwnFormWinsOverTheHeaders) {
  Imported f(gedcomFile(headerForm(kCemeteryForm) +
                        "0 @I1@ INDI\n1 BIRT\n2 PLAC 5 Main St, Hill, St Mary, Kent, England, UK\n3 FORM " +
                        kAddressForm + "\n1 DEAT\n2 PLAC Oak Ridge, Springfield, Sangamon, Illinois, USA\n"));
  EXPECT_EQ(f.place(f.record(1).birth.place), "Hill,Kent,England,UK");
  EXPECT_EQ(f.place(f.record(1).death.place), "Springfield,Sangamon,Illinois,USA");
}

TEST(Places, TheChartsShowTheKeptLevelsJoinedAndTheReportListsThem) {
  Imported f(
      gedcomFile("0 @I1@ INDI\n1 DEAT\n2 PLAC St Mary, Oak Hill, Springfield, Sangamon, Illinois, USA\n"));
  EXPECT_EQ(f.place(f.record(1).death.place), "Springfield,Sangamon,Illinois,USA");
  EXPECT_EQ(f.lines(Note::PlaceShortened), (std::vector<int>{9}));
  EXPECT_EQ(
      f.result.report.entries().at(0).text,
      "\"St Mary, Oak Hill, Springfield, Sangamon, Illinois, USA\" as \"Springfield, Sangamon, Illinois, USA\"");
}

TEST(Places, TheMarriagePlaceIsTheCouplesOnBothRecords) {
  Imported f(
      gedcomFile("0 @I1@ INDI\n1 SEX M\n0 @I2@ INDI\n1 SEX F\n"
                 "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 PLAC Bergen, Norway\n"));
  EXPECT_EQ(f.place(f.record(1).marriagePlace), "Bergen,Norway");
  EXPECT_EQ(f.record(2).marriagePlace, f.record(1).marriagePlace);
}

}  // namespace
}  // namespace grv::gedcom::test
