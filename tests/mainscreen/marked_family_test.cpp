// A marked family (as ged2paf writes it) through grv: its own letters, its
// early years and its about, before and after dates on the chart page, in
// the details chart, the index, Find, the wall chart and on paper of both
// printer kinds; and the same files without the mark shown exactly as a PAF
// family of the same bytes.
#include <gtest/gtest.h>

#include "find/find_list.h"
#include "harness/marked_family.h"
#include "harness/session_fixture.h"
#include "host/keyboard.h"

namespace grv::test {
namespace {

const std::string kEsc = keys::kEsc;

// The session on page 1 of the family, prtopt.grv saying which printer it is.
struct MarkedSession {
  explicit MarkedSession(const FamilyFile& family, bool postScript = false, bool plainLetters = false) {
    PrinterSettings settings;
    settings.postScript = postScript ? 1 : 0;
    EXPECT_TRUE(saveSettings(settings, f.h.files));
    f.session.output.plainLetters = plainLetters;
    family.write(f.dir.path());
  }
  void start(std::initializer_list<std::string> keys) {
    f.h.keys.press(" ");
    f.h.keys.press(keys);
    EXPECT_FALSE(f.run());
  }
  std::string text(int r, int c, int n) const { return f.h.text(r, c, n); }
  SessionFixture f;
};

TEST(MarkedFamily, TheChartPageShowsTheLettersEarlyYearsAndQualifiers) {
  MarkedSession s(markedFamily());
  s.start({});
  // The husband: capitals where code page 437 has them (Ü), "abt" and "bef"
  // where the day's columns are free.
  EXPECT_EQ(s.text(9, 14, 15), "   Théodore    ");
  EXPECT_EQ(s.text(11, 14, 15), "    MÜLLER     ");
  EXPECT_EQ(s.text(12, 13, 17), "Born: abt    1501");
  EXPECT_EQ(s.text(13, 13, 18), "Died: bef Mar 1560");
  // The wife: è has no capital in code page 437; years 1000 and 742.
  EXPECT_EQ(s.text(9, 53, 15), " Marie-Thérèse ");
  EXPECT_EQ(s.text(11, 53, 15), "    LEFEVRE    ");
  EXPECT_EQ(s.text(12, 52, 17), "Born:        1000");
  EXPECT_EQ(s.text(13, 52, 17), "Died: 24 Dec  742");
  EXPECT_EQ(s.text(13, 35, 12), "aft    1525 ");
  // The husband's parents: the years in four columns, the mark before the digits.
  EXPECT_EQ(s.text(2, 5, 15), "    Ægidius    ");
  EXPECT_EQ(s.text(5, 6, 13), "b 742   d1000");
  EXPECT_EQ(s.text(4, 23, 15), "     ÖBERG     ");
  EXPECT_EQ(s.text(5, 24, 13), "b~800   d    ");
  // The children: a mark takes a blank after its year; the page reference stays.
  EXPECT_EQ(s.text(17, 13, 13) + "|" + s.text(17, 49, 20), " 1 Zoë MÜLLER| b~1530 d      {   }");
  EXPECT_EQ(s.text(18, 13, 15) + "|" + s.text(18, 49, 20), " 2 Émile MÜLLER| b 742  d>1532 {   }");
}

TEST(MarkedFamily, TheDetailsChartShowsQualifiersWhereTheDateHasRoom) {
  MarkedSession s(markedFamily());
  s.start({"D"});
  EXPECT_EQ(s.text(4, 6, 26), "Born:       abt    1501   ");
  EXPECT_EQ(s.text(6, 6, 30), "Died:       bef Mar 1560  Köln");
  EXPECT_EQ(s.text(9, 6, 26), "Married:    aft    1525   ");
  EXPECT_EQ(s.text(11, 18, 26), "Marie-Thérèse LEFEVRE     ");
  EXPECT_EQ(s.text(13, 6, 26), "Born:              1000   ");
  EXPECT_EQ(s.text(15, 6, 26), "Died:       24 Dec  742   ");
}

// The same bytes without the mark read as any PAF family's files: top bits
// cleared, years of 1000 or less no year, the unread date bytes unread; the
// screens and the printed page are those of a PAF family.
TEST(MarkedFamily, WithoutTheMarkTheFilesShowWhatPafFilesShow) {
  MarkedSession unmarked(markedFamily(false)), paf(pafReadingOf(markedFamily()));
  for (MarkedSession* s : {&unmarked, &paf}) s->start({"D", "x", "P", "T", "T"});
  EXPECT_EQ(unmarked.f.h.snapshot(), paf.f.h.snapshot());
  EXPECT_EQ(unmarked.f.h.printer.bytes, paf.f.h.printer.bytes);
  EXPECT_EQ(unmarked.text(12, 13, 17), "Born:        1501");  // no qualifier
  EXPECT_EQ(unmarked.text(13, 52, 17), "Died: 24 Dec     ");  // no year
  EXPECT_EQ(unmarked.text(5, 6, 13), "b       d    ");
  // Printed: no byte of a name above 127 but the box characters.
  const std::string printed = unmarked.f.h.printer.bytes;
  EXPECT_EQ(printed.find(cp437("Théodore")), std::string::npos);
}

TEST(MarkedFamily, TheChartPagePrintsTheLettersOnATextPrinterOrPlainOnes) {
  MarkedSession letters(markedFamily()), plain(markedFamily(), false, true);
  for (MarkedSession* s : {&letters, &plain}) s->start({"P", "T", "T"});
  const std::string& asThemselves = letters.f.h.printer.bytes;
  const std::string& asPlain = plain.f.h.printer.bytes;
  for (const char* name : {"Théodore", "MÜLLER", "Marie-Thérèse", "Zoë MÜLLER", "Ægidius", "ÖBERG", "Köln"})
    EXPECT_NE(asThemselves.find(cp437(name)), std::string::npos) << name;
  for (const char* name : {"Theodore", "MULLER", "Marie-Therese", "Zoe MULLER", "Agidius", "OBERG", "Koln"})
    EXPECT_NE(asPlain.find(name), std::string::npos) << name;
  EXPECT_NE(asThemselves.find("b 742   d1000"), std::string::npos);
  EXPECT_NE(asThemselves.find("abt    1501"), std::string::npos);
  // One letter for one: the lines keep their length, the box characters
  // and printer commands their bytes.
  ASSERT_EQ(asPlain.size(), asThemselves.size());
  for (std::size_t i = 0; i < asPlain.size(); ++i)
    if (asPlain[i] != asThemselves[i]) {
      EXPECT_GE(static_cast<unsigned char>(asThemselves[i]), 128) << i;
    }
}

TEST(MarkedFamily, PostScriptPrintsTheLettersAsThemselvesWhateverThePlainChoice) {
  MarkedSession s(markedFamily(), true, true);
  s.start({"P", "T", "T"});
  const std::string& bytes = s.f.h.printer.bytes;
  EXPECT_NE(bytes.find("/DOSfont findfont"), std::string::npos);
  EXPECT_NE(bytes.find(cp437("Théodore")), std::string::npos);
  EXPECT_NE(bytes.find(cp437("Marie-Thérèse LEFEVRE")), std::string::npos);
  EXPECT_NE(bytes.find(cp437("Köln")), std::string::npos);
}

// The index files É with E and Ü with U, before ZZZ; a year before 1001
// sorts before 1001 and shows in its four columns; a qualifier shows as a
// mark before the year.
TEST(MarkedFamily, TheIndexOrdersWithoutAccentsAndShowsEarlyYearsAndMarks) {
  MarkedSession s(markedFamily());
  s.start({"P", "T", "I", "I"});
  const std::string& bytes = s.f.h.printer.bytes;
  std::vector<std::size_t> at;
  for (const char* surname : {"EBERT", "ÉLUARD", "LEFEVRE", "MULLER", "MÜLLER", "ÖBERG"}) {
    const std::size_t found = bytes.find(commandOf({27, 69}) + cp437(surname) + commandOf({27, 70}));
    ASSERT_NE(found, std::string::npos) << surname;
    at.push_back(found);
  }
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
  const auto line = [&](const char* name) {
    const std::size_t start = bytes.find(cp437(name));
    return start == std::string::npos ? std::string()
                                      : toUtf8(bytes.substr(start, bytes.find('\r', start) - start));
  };
  // Width 60: the name column 42 wide, then the blank or mark, the year and the pages.
  const auto entry = [](const std::string& name, const std::string& figures) {
    std::size_t letters = 0;
    for (char c : name) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    std::string dots;
    for (std::size_t k = letters + 1; k < 42; ++k) dots += "·";
    return name + " " + dots + figures;
  };
  EXPECT_EQ(line("Ægidius"), entry("Ægidius", "  742     2      "));
  EXPECT_EQ(line("Théodore"), entry("Théodore", "~1501     1     2"));
  EXPECT_EQ(line("Élise"), entry("Élise", " ~800     2      "));
  // The two Émiles: 742 before 1001.
  const std::size_t early = bytes.find(cp437("Émile ····")),
                    late = bytes.find(cp437("Émile ····"), early + 1);
  ASSERT_NE(late, std::string::npos);
  EXPECT_EQ(toUtf8(bytes.substr(early + 42, 5)), "  742");
  EXPECT_EQ(toUtf8(bytes.substr(late + 42, 5)), " 1001");
  EXPECT_NE(line("Marie-Thérèse").find(" 1000"), std::string::npos);
}

TEST(MarkedFamily, FindMatchesWithAndWithoutTheAccents) {
  MarkedSession s(markedFamily());
  s.start({});
  FindList list(s.f.session.persons, s.f.session.names);
  const auto& rows = list.rows();
  auto surnames = [&](std::string_view typed) {
    std::vector<std::string> found;
    for (int k : list.matches(typed)) found.push_back(toUtf8(rows[static_cast<std::size_t>(k)].givenNames));
    return found;
  };
  // MULLER before MÜLLER, then the index's order within.
  const std::vector<std::string> mullers = {"Otto", "Ægidius", "Émile", "Émile", "Théodore", "Zoë"};
  EXPECT_EQ(surnames("muller"), mullers);
  EXPECT_EQ(surnames(cp437("müller")), mullers);
  EXPECT_EQ(surnames("therese"), std::vector<std::string>{"Marie-Thérèse"});
  EXPECT_EQ(surnames("742"), (std::vector<std::string>{"Marie-Thérèse", "Ægidius", "Émile"}));
  // The years in their four columns.
  for (const FindRow& r : rows)
    if (toUtf8(r.givenNames) == "Ægidius") {
      EXPECT_EQ(yearsText(r), " 742-1000");
    }
}

TEST(MarkedFamily, TheWallChartCellsShowTheLettersAndEarlyYears) {
  MarkedSession s(markedFamily());
  s.start({"P", "W", "G", "W"});
  const std::string printed = toUtf8(s.f.h.printer.bytes);
  // Ægidius: born 742, died 1000; Élise: born about 800, no room for the
  // mark; Marie-Thérèse: born 1000, died 742.
  for (const char* text : {"│ Ægidius ╞╡  Élise  │", "│ MÜLLER  ╞╡  ÖBERG  │", "└ 742┬1000┴┴ 800─────┘",
                           "│Théodore ╞╡Marie-Thé│", "╞╡ LEFEVRE │", "└1501┬1560┴┴1000─ 742┘", "│   Zoë   │"})
    EXPECT_NE(printed.find(text), std::string::npos) << text;
  EXPECT_EQ(printed.find('~'), std::string::npos);
}

}  // namespace
}  // namespace grv::test
