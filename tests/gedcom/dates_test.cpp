// GEDCOM date values in PAF's packed date: the first date of the value,
// ABT, BEF and AFT kept as qualifiers, ranges, periods and odd dual years
// counted as approximate, French Republican and Hebrew dates converted,
// years from 1 on kept, other calendars and phrases dropped.
#include "gedcom/reading/gedcom_dates.h"
#include "gedcom_fixture.h"
#include "person/names.h"

namespace grv::gedcom::test {
namespace {

enum class Kept { Exact, Approximate, Dropped };

struct DateCase {
  const char* value;
  const char* shown;  // the date as grv shows it in the marked family ged2paf writes
  Kept kept;
  bool dual = false;  // the next year taken from a dual year
  // Follows the date that is kept, not the whole value: "BET 1600 AND @#DJULIAN@ 1610" keeps 1600
  // and stays false, while "TO @#DJULIAN@ 1610" keeps the Julian date and is true.
  bool julian = false;
  // Stays empty for Julian dates, which are kept as written and not converted.
  const char* convertedFrom = "";
  const char* oddDual = "";  // a dual year whose first year is kept
};

constexpr const char* kFrench = "French Republican";
constexpr const char* kHebrew = "Hebrew";

const DateCase kDates[] = {
    {"12 MAR 1901", "12 Mar 1901", Kept::Exact},
    {"MAR 1901", "   Mar 1901", Kept::Exact},
    {"1901", "       1901", Kept::Exact},
    {"5 jan 1850", " 5 Jan 1850", Kept::Exact},
    {"31 DEC 4095", "31 Dec 4095", Kept::Exact},
    {"ABT 1850", "abt    1850", Kept::Exact},
    {"EST 3 FEB 1850", " 3 Feb 1850", Kept::Exact},  // no room beside the day
    {"CAL 1850", "abt    1850", Kept::Exact},
    {"BEF 1 JUN 1900", " 1 Jun 1900", Kept::Exact},
    {"BEF JUN 1900", "bef Jun 1900", Kept::Exact},
    {"AFT 1900", "aft    1900", Kept::Exact},
    {"FROM 1850 TO 1860", "abt    1850", Kept::Approximate},
    {"TO 1860", "abt    1860", Kept::Approximate},
    {"BET MAR 1850 AND 1860", "abt Mar 1850", Kept::Approximate},
    {"INT 12 MAR 1901 (from the parish book)", "12 Mar 1901", Kept::Approximate},
    {"Abt. 1850", "abt    1850", Kept::Exact},
    {"1850?", "abt    1850", Kept::Approximate},
    {"ABT BEF 1850", "abt    1850", Kept::Approximate},
    {"MARCH 12, 1901", "12 Mar 1901", Kept::Exact},
    // Dual years: the alternative only when it is the next year.
    {"1700/01", "       1701", Kept::Exact, true},
    {"11 FEB 1731/32", "11 Feb 1732", Kept::Exact, true},
    {"12 FEB 1699/00", "12 Feb 1700", Kept::Exact, true},
    {"1699/0", "       1700", Kept::Exact, true},
    {"MAR 1716/7", "   Mar 1717", Kept::Exact, true},
    {"1699/1700", "       1700", Kept::Exact, true},
    {"1647/16", "       1647", Kept::Approximate, false, false, "", "1647/16"},
    {"3 JAN 1763/65", " 3 Jan 1763", Kept::Approximate, false, false, "", "1763/65"},
    {"1056/1060", "       1056", Kept::Approximate, false, false, "", "1056/1060"},
    {"1699/1", "       1699", Kept::Approximate, false, false, "", "1699/1"},
    // Calendars: Julian kept as written, each date of a pair with its own escape.
    {"@#DJULIAN@ 12 MAR 1700", "12 Mar 1700", Kept::Exact, false, true},
    {"JULIAN 12 MAR 1700", "12 Mar 1700", Kept::Exact, false, true},
    {"ABT @#DJULIAN@ 1700/01", "abt    1701", Kept::Exact, true, true},
    {"@#DGREGORIAN@ 1 JAN 1900", " 1 Jan 1900", Kept::Exact},
    {"BET @#DJULIAN@ 1600 AND @#DJULIAN@ 1610", "abt    1600", Kept::Approximate, false, true},
    {"FROM @#DGREGORIAN@ 1700 TO @#DGREGORIAN@ 1750", "abt    1700", Kept::Approximate},
    {"FROM @#DJULIAN@ 1 MAR 1700/01 TO @#DGREGORIAN@ 1710", " 1 Mar 1701", Kept::Approximate, true, true},
    {"BET JULIAN 1600 AND JULIAN 1610", "abt    1600", Kept::Approximate, false, true},
    {"BET 1600 AND @#DJULIAN@ 1610", "abt    1600", Kept::Approximate},
    {"TO @#DJULIAN@ 1610", "abt    1610", Kept::Approximate, false, true},
    // The French Republican calendar, years I to XIV, by its fixed rule.
    {"@#DFRENCH R@ 2 PLUV 1", "21 Jan 1793", Kept::Exact, false, false, kFrench},
    {"@#DFRENCH R@ 9 THER 2", "27 Jul 1794", Kept::Exact, false, false, kFrench},
    {"@#DFRENCH R@ 18 BRUM 8", " 9 Nov 1799", Kept::Exact, false, false, kFrench},
    {"FRENCH_R 1 VEND 8", "23 Sep 1799", Kept::Exact, false, false, kFrench},
    {"@#DFRENCH R@ 1 VEND 12", "24 Sep 1803", Kept::Exact, false, false, kFrench},
    {"@#DFRENCH R@ 6 COMP 11", "23 Sep 1803", Kept::Exact, false, false, kFrench},
    {"@#DFRENCH R@ 10 NIVO 14", "31 Dec 1805", Kept::Exact, false, false, kFrench},
    {"@#DFRENCH R@ PLUV 1", "       1793", Kept::Exact, false, false, kFrench},
    {"@#DFRENCH R@ NIVO 2", "       1793", Kept::Approximate, false, false, kFrench},
    {"@#DFRENCH R@ 5", "       1796", Kept::Approximate, false, false, kFrench},
    {"ABT @#DFRENCH R@ 2 PLUV 1", "21 Jan 1793", Kept::Exact, false, false, kFrench},
    {"BET @#DFRENCH R@ 1 VEND 8 AND @#DFRENCH R@ 1 VEND 9", "23 Sep 1799", Kept::Approximate, false, false,
     kFrench},
    {"@#DFRENCH R@ 1 VEND 15", "           ", Kept::Dropped},
    {"@#DFRENCH R@ 1 JAN 3", "           ", Kept::Dropped},
    // The Hebrew calendar through ICU's.
    {"@#DHEBREW@ 1 TSH 5660", " 5 Sep 1899", Kept::Exact, false, false, kHebrew},
    {"@#DHEBREW@ 1 TSH 5784", "16 Sep 2023", Kept::Exact, false, false, kHebrew},
    {"HEBREW 25 KSL 5784", " 8 Dec 2023", Kept::Exact, false, false, kHebrew},
    {"@#DHEBREW@ 14 ADR 5784", "23 Feb 2024", Kept::Exact, false, false, kHebrew},  // Adar I of a leap year
    {"@#DHEBREW@ 14 ADS 5784", "24 Mar 2024", Kept::Exact, false, false, kHebrew},
    {"@#DHEBREW@ 14 ADR 5783", " 7 Mar 2023", Kept::Exact, false, false, kHebrew},  // no Adar I: plain Adar
    {"@#DHEBREW@ NSN 5660", "       1900", Kept::Exact, false, false, kHebrew},
    {"@#DHEBREW@ 5660", "       1899", Kept::Approximate, false, false, kHebrew},
    {"@#DHEBREW@ 1 VEND 5784", "           ", Kept::Dropped},
    {"@#DHEBREW@ 1 TSH 4000", "16 Sep  239", Kept::Exact, false, false, kHebrew},
    // Years before 1001: in the year's four columns.
    {"850", "        850", Kept::Exact},
    {"742", "        742", Kept::Exact},
    {"1000", "       1000", Kept::Exact},
    {"12 MAR 1", "12 Mar    1", Kept::Exact},
    {"ABT 742", "abt     742", Kept::Exact},
    {"0", "           ", Kept::Dropped},
    // Other calendars, phrases and years the charts cannot show.
    {"@#DROMAN@ 12 MAR 753", "           ", Kept::Dropped},
    {"@#DUNKNOWN@ 1850", "           ", Kept::Dropped},
    {"_MAYAN 1850", "           ", Kept::Dropped},
    {"(about the time of the war)", "           ", Kept::Dropped},
    {"4096", "           ", Kept::Dropped},
    {"12 MAR 12345", "           ", Kept::Dropped},
    {"44 BC", "           ", Kept::Dropped},
    {"32 MAR 1900", "           ", Kept::Dropped},
    {"12 1900", "           ", Kept::Dropped},
    {"unknown", "           ", Kept::Dropped},
};

TEST(Dates, EveryDateFormAsTheChartShowsIt) {
  for (const DateCase& c : kDates) {
    SCOPED_TRACE(c.value);
    const PafDate d = pafDate(c.value);
    EXPECT_EQ(qualifiedDateText(d.date, true), c.shown);
    EXPECT_EQ(d.approximate, c.kept == Kept::Approximate);
    EXPECT_EQ(!d.dropped.empty(), c.kept == Kept::Dropped) << d.dropped;
    // Read as PAF's, a year above 1000 without a qualifier is the same date,
    // bytes and all; a year of 1000 or less is no year there.
    const DateParts parts = readDate(d.date, true);
    if (parts.year > 1000 && parts.qualifier == DateQualifier::none) {
      EXPECT_EQ(dateText(d.date), c.shown);
      EXPECT_EQ(d.date.bytes[3], 0);
    }
    if (parts.year >= 1 && parts.year <= 1000) {
      EXPECT_EQ(dateText(d.date).substr(7), "    ");
    }
    if (c.kept != Kept::Dropped) {
      EXPECT_EQ(d.dualYear, c.dual);
      EXPECT_EQ(d.julian, c.julian);
      EXPECT_EQ(d.convertedFrom, c.convertedFrom);
      EXPECT_EQ(d.oddDualYear, c.oddDual);
    }
  }
}

// Days the month does not have lose the day; dates in ISO's order are
// read; figures in an order nobody can tell stay unread; what ends a value
// beyond its date does not drop it.
enum class Form { GedcomDate, ImpossibleDay, Iso, IsoImpossibleDay, TwoCalendars, Unread };

struct FormCase {
  const char* value;
  const char* shown;
  Form form;
  bool approximate = false;
};

// clang-format off
const FormCase kForms[] = {
    {"29 FEB 1900", "   Feb 1900", Form::ImpossibleDay},
    {"29 FEB 2000", "29 Feb 2000", Form::GedcomDate},
    {"29 FEB 1904", "29 Feb 1904", Form::GedcomDate},
    {"29 FEB 1700", "   Feb 1700", Form::ImpossibleDay},
    {"@#DJULIAN@ 29 FEB 1700", "29 Feb 1700", Form::GedcomDate},  // a Julian leap year
    {"29 FEB 1699/00", "29 Feb 1700", Form::GedcomDate},  // Old Style, so Julian
    {"31 APR 1850", "   Apr 1850", Form::ImpossibleDay},
    {"30 FEB 1850", "   Feb 1850", Form::ImpossibleDay},
    {"31 NOV 1850", "   Nov 1850", Form::ImpossibleDay},
    {"30 NOV 1850", "30 Nov 1850", Form::GedcomDate},
    {"ABT 31 JUN 1850", "abt Jun 1850", Form::ImpossibleDay},
    {"32 MAR 1900", "           ", Form::Unread},  // no day of any month
    {"0 JAN 1900", "   Jan 1900", Form::ImpossibleDay},  // nor is day 0
    {"@#DFRENCH R@ 0 VEND 1", "       1792", Form::ImpossibleDay},
    // Two calendars named: no GEDCOM; the last one is read.
    {"@#DJULIAN@ @#DGREGORIAN@ 1 JAN 1900", " 1 Jan 1900", Form::TwoCalendars},
    {"@#DGREGORIAN@ @#DJULIAN@ 29 FEB 1700", "29 Feb 1700", Form::TwoCalendars},
    // In the other calendars the day goes and the month is converted.
    {"@#DHEBREW@ 14 ADS 5783", "       2023", Form::ImpossibleDay},  // no Adar II in a common year
    {"@#DHEBREW@ 30 TVT 5784", "       2023", Form::ImpossibleDay, true},  // Tevet has 29 days
    {"@#DFRENCH R@ 6 COMP 10", "   Sep 1802", Form::ImpossibleDay},  // year X had five
    {"@#DFRENCH R@ 31 PLUV 1", "       1793", Form::ImpossibleDay},
    // ISO's order: the year first.
    {"1850-03-12", "12 Mar 1850", Form::Iso},
    {"1850-03", "   Mar 1850", Form::Iso},
    {"1850-3-5", " 5 Mar 1850", Form::Iso},
    {"ABT 1850-03", "abt Mar 1850", Form::Iso},
    {"1900-02-29", "   Feb 1900", Form::IsoImpossibleDay},
    {"1850-13-01", "           ", Form::Unread},
    {"1850-1860", "           ", Form::Unread},
    {"850-03-12", "           ", Form::Unread},
    // Day and month in figures: which is which only the writer knew.
    {"12.03.1850", "           ", Form::Unread},
    {"12/03/1850", "           ", Form::Unread},
    {"03-12-1850", "           ", Form::Unread},
    {"12 03 1850", "           ", Form::Unread},
    // Control characters and blanks after the date.
    {"12 MAR 1850\x1A", "12 Mar 1850", Form::GedcomDate},
    {"12 MAR 1850\x0B\x0C", "12 Mar 1850", Form::GedcomDate},
    {"12 MAR 1850 \x7F", "12 Mar 1850", Form::GedcomDate},
    {"12 MAR 1850\xC2\xA0", "12 Mar 1850", Form::GedcomDate},  // a no-break space
    {"12 MAR 1850\xC2\x85", "12 Mar 1850", Form::GedcomDate},  // NEL
    {"12 MAR 1850\xE3\x80\x80", "12 Mar 1850", Form::GedcomDate},  // an ideographic space
    {"12 MAR 1850\xEF\xBB\xBF", "12 Mar 1850", Form::GedcomDate},
    {"\x1A 12 MAR\x1A" "1850 ", "12 Mar 1850", Form::GedcomDate},
    {"ABT 1850\x1A", "abt    1850", Form::GedcomDate},
};
// clang-format on

TEST(Dates, ImpossibleDaysIsoDatesAndWhatEndsTheValue) {
  for (const FormCase& c : kForms) {
    SCOPED_TRACE(printable(c.value));
    const PafDate d = pafDate(c.value);
    EXPECT_EQ(qualifiedDateText(d.date, true), c.shown);
    EXPECT_EQ(d.impossibleDay, c.form == Form::ImpossibleDay || c.form == Form::IsoImpossibleDay);
    EXPECT_EQ(d.nonGedcom,
              c.form == Form::Iso || c.form == Form::IsoImpossibleDay || c.form == Form::TwoCalendars);
    EXPECT_EQ(!d.dropped.empty(), c.form == Form::Unread) << d.dropped;
    EXPECT_EQ(d.approximate, c.approximate);
  }
}

TEST(Dates, ImpossibleIsoAndUnreadDatesAreCountedAndListedWithTheirLines) {
  Imported f(
      gedcomFile("0 @I1@ INDI\n"  // line 7
                 "1 BIRT\n2 DATE 31 APR 1850\n"  // 9
                 "1 CHR\n2 DATE 1850-05-02\n"  // 11
                 "1 DEAT\n2 DATE 12.03.1900\n"  // 13
                 "1 BURI\n2 DATE 1900-02-29\x1A\n"  // 15
                 "0 @I2@ INDI\n1 BIRT\n2 DATE 12 MAR 1851\x1A\n"));  // 18
  ASSERT_EQ(f.result.failure, "");
  std::vector<std::string> listed;
  for (const NoteEntry& e : f.result.report.entries())
    listed.push_back(std::to_string(e.line) + ": " + e.text);
  EXPECT_EQ(listed, (std::vector<std::string>{
                        "9: \"31 APR 1850\" names a day its month does not have: kept as Apr 1850",
                        "11: \"1850-05-02\" read as 2 May 1850",
                        "13: \"12.03.1900\" dropped: day and month in figures, in an order that is not known",
                        "15: \"1900-02-29?\" read as Feb 1900",
                        "15: \"1900-02-29?\" names a day its month does not have: kept as Feb 1900",
                    }));
  EXPECT_EQ(f.count(Note::DateImpossible), 2);
  EXPECT_EQ(f.count(Note::DateNonGedcom), 2);
  EXPECT_EQ(f.count(Note::DateDropped), 1);
  EXPECT_EQ(dateText(f.record(1).birth.date), "   Apr 1850");
  EXPECT_EQ(dateText(f.record(1).christening.date), " 2 May 1850");
  EXPECT_EQ(f.record(1).death.date, PackedDate{});
  EXPECT_EQ(dateText(f.record(2).birth.date), "12 Mar 1851");
}

// An empty reason sets a blank value apart from a dropped one: both give the empty PackedDate, but
// only a dropped one is reported.
TEST(Dates, AnEmptyValueIsNoDateAndNothingToCount) {
  const PafDate d = pafDate("   ");
  EXPECT_EQ(d.date, PackedDate{});
  EXPECT_FALSE(d.approximate);
  EXPECT_EQ(d.dropped, "");
}

TEST(Dates, TheFourEventsAndTheMarriageCarryTheirDatesAndCounts) {
  Imported f(gedcomFile(
      "0 @I1@ INDI\n1 BIRT\n2 DATE 2 JAN 1801\n1 BAPM\n2 DATE 9 JAN 1801\n"
      "1 DEAT\n2 DATE ABT 1870\n1 CREM\n2 DATE @#DROMAN@ 2620\n1 FAMS @F1@\n"
      "0 @I2@ INDI\n1 CHR\n2 DATE 1802\n1 BAPM\n2 DATE 1803\n1 BURI\n2 DATE 1880\n1 CREM\n2 DATE 1881\n"
      "1 FAMS @F1@\n"
      "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE BET 1825 AND 1826\n"));
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(dateText(f.record(1).birth.date), " 2 Jan 1801");
  EXPECT_EQ(dateText(f.record(1).christening.date), " 9 Jan 1801");  // BAPM when there is no CHR
  EXPECT_EQ(dateText(f.record(1).death.date), "       1870");
  EXPECT_EQ(f.record(1).burial.date, PackedDate{});  // CREM in another calendar
  EXPECT_EQ(dateText(f.record(2).christening.date), "       1802");  // CHR wins over BAPM
  EXPECT_EQ(dateText(f.record(2).burial.date), "       1880");  // BURI wins over CREM
  EXPECT_EQ(dateText(f.record(1).marriageDate), "       1825");
  EXPECT_EQ(f.record(2).marriageDate, f.record(1).marriageDate);
  // The qualifiers come along: ABT whole, the range as about its first year.
  EXPECT_EQ(qualifiedDateText(f.record(1).death.date, true), "abt    1870");
  EXPECT_EQ(qualifiedDateText(f.record(1).marriageDate, true), "abt    1825");
  EXPECT_EQ(f.count(Note::DateApproximate), 1);
  EXPECT_EQ(f.lines(Note::DateDropped), (std::vector<int>{15}));
}

TEST(Dates, EachDateChangedConvertedDroppedOrApproximateIsListedWithItsLine) {
  Imported f(
      gedcomFile("0 @I1@ INDI\n"  // line 7
                 "1 BIRT\n2 DATE 1716/17\n"  // 9
                 "1 CHR\n2 DATE 1647/16\n"  // 11
                 "1 DEAT\n2 DATE @#DFRENCH R@ 2 PLUV 1\n"  // 13
                 "1 BURI\n2 DATE ABT @#DHEBREW@ 5660\n"  // 15
                 "0 @I2@ INDI\n"
                 "1 BIRT\n2 DATE BET @#DJULIAN@ 1600 AND @#DJULIAN@ 1610\n"  // 18
                 "1 DEAT\n2 DATE @#DROMAN@ 2620\n"));  // 20
  ASSERT_EQ(f.result.failure, "");
  std::vector<std::string> listed;
  for (const NoteEntry& e : f.result.report.entries())
    listed.push_back(std::to_string(e.line) + ": " + e.text);
  EXPECT_EQ(listed,
            (std::vector<std::string>{
                "9: \"1716/17\" kept with its later year, 1717",
                "11: \"1647/16\" kept with its first year (16 is not the year after 1647)",
                "13: \"@#DFRENCH R@ 2 PLUV 1\" converted from the French Republican calendar: 21 Jan 1793",
                "15: \"ABT @#DHEBREW@ 5660\" converted from the Hebrew calendar: abt 1899",
                "15: \"ABT @#DHEBREW@ 5660\" kept as abt 1899, the Gregorian year it begins in",
                "18: \"BET @#DJULIAN@ 1600 AND @#DJULIAN@ 1610\" kept as its first date",
                "18: \"BET @#DJULIAN@ 1600 AND @#DJULIAN@ 1610\" kept as written",
                "20: \"@#DROMAN@ 2620\" dropped: the Roman calendar",
            }));
  EXPECT_EQ(f.count(Note::DualYear), 1);
  EXPECT_EQ(f.count(Note::DateApproximate), 3);
  EXPECT_EQ(f.count(Note::DateConverted), 2);
  EXPECT_EQ(f.count(Note::JulianDate), 1);
  EXPECT_EQ(f.count(Note::DateDropped), 1);
  EXPECT_EQ(dateText(f.record(1).death.date), "21 Jan 1793");
  EXPECT_EQ(dateText(f.record(1).christening.date), "       1647");
}

}  // namespace
}  // namespace grv::gedcom::test
