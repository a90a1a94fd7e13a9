// GEDCOM date values in PAF's packed date: the first date of the value,
// qualifiers counted as approximate, other calendars and phrases dropped.
#include "gedcom/gedcom_dates.h"
#include "gedcom_fixture.h"

namespace grv::gedcom::test {
namespace {

enum class Kept { Exact, Approximate, Dropped };

struct DateCase {
  const char* value;
  const char* shown;  // the date as grv shows it, 11 characters
  Kept kept;
  bool dual = false;
  bool julian = false;
};

const DateCase kDates[] = {
    {"12 MAR 1901", "12 Mar 1901", Kept::Exact},
    {"MAR 1901", "   Mar 1901", Kept::Exact},
    {"1901", "       1901", Kept::Exact},
    {"5 jan 1850", " 5 Jan 1850", Kept::Exact},
    {"31 DEC 4095", "31 Dec 4095", Kept::Exact},
    {"ABT 1850", "       1850", Kept::Approximate},
    {"EST 3 FEB 1850", " 3 Feb 1850", Kept::Approximate},
    {"CAL 1850", "       1850", Kept::Approximate},
    {"BEF 1 JUN 1900", " 1 Jun 1900", Kept::Approximate},
    {"AFT 1900", "       1900", Kept::Approximate},
    {"FROM 1850 TO 1860", "       1850", Kept::Approximate},
    {"TO 1860", "       1860", Kept::Approximate},
    {"BET MAR 1850 AND 1860", "   Mar 1850", Kept::Approximate},
    {"INT 12 MAR 1901 (from the parish book)", "12 Mar 1901", Kept::Approximate},
    {"Abt. 1850", "       1850", Kept::Approximate},
    {"1700/01", "       1701", Kept::Exact, true},
    {"12 FEB 1699/00", "12 Feb 1700", Kept::Exact, true},
    {"@#DJULIAN@ 12 MAR 1700", "12 Mar 1700", Kept::Exact, false, true},
    {"JULIAN 12 MAR 1700", "12 Mar 1700", Kept::Exact, false, true},
    {"ABT @#DJULIAN@ 1700/01", "       1701", Kept::Approximate, true, true},
    {"@#DGREGORIAN@ 1 JAN 1900", " 1 Jan 1900", Kept::Exact},
    {"@#DHEBREW@ 1 TSH 5660", "           ", Kept::Dropped},
    {"@#DFRENCH R@ 1 VEND 8", "           ", Kept::Dropped},
    {"FRENCH_R 1 VEND 8", "           ", Kept::Dropped},
    {"(about the time of the war)", "           ", Kept::Dropped},
    {"4096", "           ", Kept::Dropped},
    {"12 MAR 12345", "           ", Kept::Dropped},
    {"850", "           ", Kept::Dropped},
    {"44 BC", "           ", Kept::Dropped},
    {"32 MAR 1900", "           ", Kept::Dropped},
    {"12 1900", "           ", Kept::Dropped},
    {"unknown", "           ", Kept::Dropped},
    {"MARCH 12, 1901", "12 Mar 1901", Kept::Exact},
};

TEST(Dates, EveryDateFormInPafsForm) {
  for (const DateCase& c : kDates) {
    SCOPED_TRACE(c.value);
    const PafDate d = pafDate(c.value);
    EXPECT_EQ(dateText(d.date), c.shown);
    EXPECT_EQ(d.approximate, c.kept == Kept::Approximate);
    EXPECT_EQ(!d.dropped.empty(), c.kept == Kept::Dropped) << d.dropped;
    if (c.kept != Kept::Dropped) {
      EXPECT_EQ(d.dualYear, c.dual);
      EXPECT_EQ(d.julian, c.julian);
    }
  }
}

TEST(Dates, AnEmptyValueIsNoDateAndNothingToCount) {
  const PafDate d = pafDate("   ");
  EXPECT_EQ(d.date, PackedDate{});
  EXPECT_FALSE(d.approximate);
  EXPECT_EQ(d.dropped, "");
}

TEST(Dates, TheFourEventsAndTheMarriageCarryTheirDatesAndCounts) {
  Imported f(gedcomFile("0 @I1@ INDI\n1 BIRT\n2 DATE 2 JAN 1801\n1 BAPM\n2 DATE 9 JAN 1801\n"
                        "1 DEAT\n2 DATE ABT 1870\n1 CREM\n2 DATE @#DHEBREW@ 5630\n1 FAMS @F1@\n"
                        "0 @I2@ INDI\n1 CHR\n2 DATE 1802\n1 BAPM\n2 DATE 1803\n1 BURI\n2 DATE 1880\n1 CREM\n2 DATE 1881\n"
                        "1 FAMS @F1@\n"
                        "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE BET 1825 AND 1826\n"));
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(dateText(f.record(1).birth.date), " 2 Jan 1801");
  EXPECT_EQ(dateText(f.record(1).christening.date), " 9 Jan 1801");  // BAPM when there is no CHR
  EXPECT_EQ(dateText(f.record(1).death.date), "       1870");
  EXPECT_EQ(f.record(1).burial.date, PackedDate{});  // CREM in another calendar
  EXPECT_EQ(dateText(f.record(2).christening.date), "       1802");  // CHR wins over BAPM
  EXPECT_EQ(dateText(f.record(2).burial.date), "       1880");       // BURI wins over CREM
  EXPECT_EQ(dateText(f.record(1).marriageDate), "       1825");
  EXPECT_EQ(f.record(2).marriageDate, f.record(1).marriageDate);
  EXPECT_EQ(f.count(Note::DateApproximate), 2);
  EXPECT_EQ(f.lines(Note::DateDropped), (std::vector<int>{15}));
}

}  // namespace
}  // namespace grv::gedcom::test
