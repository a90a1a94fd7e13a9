// GEDCOM lines: line ends, leading blanks, CONT and CONC, escapes, tags
// that PAF has no place for, and the line numbers problems are reported on.
#include "gedcom/reading/gedcom_lines.h"
#include "gedcom_fixture.h"
#include "person/names.h"

namespace grv::gedcom::test {
namespace {

const char* const kCouple =
    "0 HEAD\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME John /Smith/\n1 SEX M\n1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Mary /Jones/\n1 SEX F\n1 FAMS @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
    "0 TRLR\n";

// Puts end in place of each '\n'. As end may be longer than a line end, "\n   " also indents every
// line after the first.
std::string withLineEnds(std::string s, const std::string& end) {
  std::string out;
  for (char c : s) out += c == '\n' ? end : std::string(1, c);
  return out;
}

TEST(Lines, AnyLineEndAndLeadingBlanksReadAlike) {
  const GedcomImport lf = importGedcom(bytesOf(kCouple));
  ASSERT_EQ(lf.failure, "");
  // "\n\r" must count as one line end, as "\r\n" does.
  for (const std::string end : {"\r\n", "\r", "\n\r"}) {
    SCOPED_TRACE(testing::PrintToString(end));
    const GedcomImport other = importGedcom(bytesOf(withLineEnds(kCouple, end)));
    EXPECT_EQ(other.personFile, lf.personFile);
    EXPECT_EQ(other.nameFile, lf.nameFile);
  }
  // The last '\n' is replaced too, so this text closes with three blanks and no line after them;
  // that must not count as a problem.
  const GedcomImport indented = importGedcom(bytesOf(withLineEnds(kCouple, "\n   ")));
  EXPECT_EQ(indented.personFile, lf.personFile);
  EXPECT_EQ(indented.report.problemCount(), 0);
}

// Files of DOS programs end in Ctrl-Z, sometimes padded with zero bytes.
TEST(Lines, TheDosEndOfFileIsNoLine) {
  // The length 4 is needed: built from the literal alone, the string would stop at the first zero
  // byte.
  for (const std::string& end :
       {std::string("\x1A"), std::string("\r\n\x1A"), std::string("\x1A\0\0\0", 4)}) {
    SCOPED_TRACE(testing::PrintToString(end));
    const GedcomImport dos = importGedcom(bytesOf(std::string(kCouple) + end));
    EXPECT_EQ(dos.report.problemCount(), 0);
    EXPECT_EQ(dos.personFile, importGedcom(bytesOf(kCouple)).personFile);
  }
  // Code page 437 too; and not at the end, a broken line.
  EXPECT_EQ(importGedcom(bytesOf(gedcomFile("0 @I1@ INDI\n", "IBMPC") + "\x1A")).report.problemCount(), 0);
  // Here Ctrl-Z stands on a line of its own with the trailer still to come, so it is reported.
  EXPECT_EQ(importGedcom(bytesOf(gedcomFile("0 @I1@ INDI\n\x1A\n"))).report.problemCount(), 1);
}

TEST(Lines, LineNumbersCountEachLineEndOnce) {
  ImportReport report;
  GedcomTree t = readGedcomLines("0 HEAD\r\n1 CHAR UTF-8\r\rgarbage\n0 TRLR", report);
  ASSERT_EQ(report.entries().size(), 1u);
  EXPECT_EQ(report.entries()[0].line, 4);
  EXPECT_EQ(t.lines.back().lineNumber, 5);
}

TEST(Lines, ContAndConcJoinTheValueAbove) {
  ImportReport report;
  GedcomTree t = readGedcomLines(
      "0 @I1@ INDI\n1 NOTE First\n2 CONC  half\n2 CONT second line\n2 CONC end\n2 CONT\n1 NAME Ann /Lee/\n",
      report);
  ASSERT_EQ(t.records.size(), 1u);
  int note = t.child(t.records[0], "NOTE");
  // CONC adds its text directly, CONT adds a line break first. One blank after the tag is the
  // separator, so "CONC  half" brings " half", while "CONC end" joins up as "lineend". The bare
  // CONT adds just the break.
  EXPECT_EQ(t.lines[note].value, "First half\nsecond lineend\n");
  // Joined lines leave no nodes of their own; -1 stands for no child.
  EXPECT_EQ(t.lines[note].firstChild, -1);
  EXPECT_GE(t.child(t.records[0], "NAME"), 0);
}

TEST(Lines, ContinuedNamesAndPlacesComeAcross) {
  // The pieces must be joined before the name is split at its slashes, because the surname is
  // itself cut in two: "/Sch" and "ulz/".
  Imported f(
      gedcomFile("0 @I1@ INDI\n1 NAME Wil\n2 CONC helmina /Sch\n2 CONC ulz/\n"
                 "1 BIRT\n2 PLAC Upper\n3 CONC ton, Kent\n3 CONT England\n"));
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(f.name(1), "Wilhelmina /Schulz/");
  // A CONT line break inside a level is a blank.
  EXPECT_EQ(f.place(f.record(1).birth.place), "Upperton,Kent England");
}

TEST(Lines, DoubledAtSignsAreOneAndPointersStay) {
  ImportReport report;
  GedcomTree t = readGedcomLines("0 @I1@ INDI\n1 EMAIL ann@@example.org\n1 FAMS @F1@\n", report);
  // The doubled sign becomes a single one in text, while a pointer keeps both of its signs, which
  // are needed to find the record.
  EXPECT_EQ(t.lines[t.child(0, "EMAIL")].value, "ann@example.org");
  EXPECT_EQ(t.lines[t.child(0, "FAMS")].value, "@F1@");
}

TEST(Lines, UnknownAndVendorTagsArePassedOver) {
  Imported f(
      gedcomFile("0 @I1@ INDI\n1 _UID 1234\n1 NAME Ann /Lee/\n2 _MARNM Smith\n1 OCCU Weaver\n"
                 "2 _PRIM Y\n1 BIRT\n2 _SENT Y\n2 DATE 1900\n0 @S1@ SOUR\n1 TITL Parish book\n"
                 "0 _PLAC Nowhere\n1 MAP\n"));
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(f.result.individuals, 1);
  EXPECT_EQ(f.name(1), "Ann /Lee/");
  // dateText keeps the columns of "12 May 1950", so a year alone has seven blanks before it.
  EXPECT_EQ(dateText(f.record(1).birth.date), "       1900");
  EXPECT_EQ(f.result.report.problemCount(), 0);
}

TEST(Lines, BrokenLinesAreReportedWithTheirNumbersAndPassedOver) {
  Imported f(
      gedcomFile("0 @I1@ INDI\n"  // line 7
                 "1 NAME Ann /Lee/\n"  // 8
                 "this is no line\n"  // 9
                 "1\n"  // 10
                 "1 BIRT\n"  // 11
                 "3 DATE 1900\n"  // 12: two levels down
                 "X1 BIRT\n"  // 13
                 "1 @ BIRT\n"  // 14
                 "0 @I2@ INDI\n1 NAME Bob /Lee/\n"));
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(f.result.individuals, 2);
  EXPECT_EQ(f.lines(Note::UnreadableLine), (std::vector<int>{9, 10, 13, 14}));
  EXPECT_EQ(f.lines(Note::LevelJump), (std::vector<int>{12}));
  // The line that skipped a level is read one level below the line above.
  EXPECT_EQ(dateText(f.record(1).birth.date), "       1900");
  EXPECT_EQ(f.name(2), "Bob /Lee/");
}

}  // namespace
}  // namespace grv::gedcom::test
