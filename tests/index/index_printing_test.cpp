/*
 * Prints indexes of small families and compares the bytes sent to the printer with text put
 * together line by line by IndexLines. A case loads a family into an IndexFixture, sets up the
 * rig's settings, grid places or scripted keys, and only then calls print(), which runs the whole
 * job. The later cases bring Esc at a counted keyboard poll or make the printer fail, so their
 * numbers hold only while the printing code polls as often as it does now. In them printCancelled
 * is 0 after a finished job and -1 after one that stopped.
 */
#include <gtest/gtest.h>

#include "host/cp437.h"
#include "index_family.h"
#include "index_fixture.h"

namespace grv::test {
namespace {

// Expected before the first empty line of a job; kInit closes it, after the last form feed or
// straight after the line at which Esc stopped it.
const std::string kMode = commandOf({15});
const std::string kInit = commandOf({27, 64});

// The first page of the chart index of indexFamily() with the default
// options, up to the last entry.
std::string familyIndexBody(const IndexLines& x) {
  // As wide as the five characters of " 1872", so the figures behind a missing year stay in their
  // columns.
  const std::string noYear = " " + dots(4);
  // LAST NAME UNKNOWN stands after SMITH and not under L, just as First name unknown closes its
  // group. Each of the two figures is right-aligned in six columns, so an entry with only the
  // second has eleven blanks before it.
  return x.heading("BROWN") + x.entry("Elizabeth", " 1872     2      ") +  //
         x.heading("COLE") + x.entry("Ann", " 1885     4      ") +  //
         x.heading("GREEN") + x.entry("Ruth", " 1881     3      ") +  //
         x.heading("JONES") + x.entry("Mary Ann", " 1902     1      ") +  //
         x.heading("SMITH") +  //
         x.entry("Alice", noYear + "           2") +  //
         x.entry("George", " 1880     3      ") +  //
         x.entry(" Other marriage", " 1880     4      ") +  //
         x.entry("John Henry", " 1900     1     2") +  //
         x.entry("William", " 1870     2      ") +  //
         x.entry("First name unknown", " 1926           1") +  //
         x.heading("LAST NAME UNKNOWN") + x.entry("Peter", " 1950            ") +  // record 7 left out
         x.heading("[X]") + x.entry("Olaf", " 1930           0");
}

std::string emptyLines(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += kCrLf;
  return out;
}

TEST(ChartIndex, OnePageWithEveryKindOfEntry) {
  IndexFixture f;
  f.load(indexFamily());
  IndexLines x;
  const std::string expected = kMode + emptyLines(6) + sp(16) + "INDEX" + kCrLf + kCrLf + x.columnHeads() +
                               familyIndexBody(x) + emptyLines(60 - 32) + sp(45) + "I1" + "\f" + kInit;
  EXPECT_EQ(toUtf8(f.print()), toUtf8(expected));
  EXPECT_EQ(f.rig.output.printCancelled, 0);
  EXPECT_EQ(f.rig.screen.depth(), 0);
  EXPECT_EQ(f.lines().size(), 60u);  // 60 lines, the last one holding the footer
}

TEST(WallChartIndex, OnlyPeopleOnTheGridWithTheirRowsAndColumnsAndTheStamp) {
  IndexFixture f;
  f.load(indexFamily());
  // Everyone else keeps no grid place and must be missing from the index. The entries come out by
  // name, not by grid position, and column 125 tries a three-digit figure.
  for (auto [n, row, col] : {std::tuple{1, 3, 14}, {3, 1, 7}, {10, 2, 125}, {12, 4, 1}}) {
    f.persons.wallRow(n) = row;
    f.persons.wallCol(n) = col;
  }
  IndexLines x;
  // The stamp takes the line that is blank in the chart index, so the heads start on the same
  // line. Here 6 + 1 + 1 + 4 lines, 2 headings and 4 entries make 18, which leaves 41 empty lines
  // before the footer.
  const std::string expected =
      kMode + emptyLines(6) + sp(16) + "INDEX" + kCrLf + sp(16) + "Prepared on 3-15-91  10:02am" + kCrLf +
      x.columnHeads(IndexKind::wall) + x.heading("SMITH") + x.entry("George", " 1880     2   125") +
      x.entry("John Henry", " 1900     3    14") + x.entry("William", " 1870     1     7") +
      x.heading("LAST NAME UNKNOWN") + x.entry("Peter", " 1950     4     1") + emptyLines(60 - 19) + sp(45) +
      "I1" + "\f" + kInit;
  EXPECT_EQ(toUtf8(f.print(IndexKind::wall, {}, "3-15-91", "10:02am")), toUtf8(expected));
}

// Persons 2 and 3 have neither name, so their group would hold nothing but unknown first names;
// neither its heading nor its entries may appear.
TEST(ChartIndex, UnknownSurnameGroupOfNamelessPeopleOnlyIsNotPrinted) {
  FamilyFile family;
  family.person(1, "Ann", "", "Vik", 'F', 1900);
  family.person(2, "", "", "", 'M');
  family.person(3, "", "", "", 'M');
  family.records.emplace_back();  // a deleted individual: a blank record
  family.records.emplace_back();
  IndexFixture f;
  f.load(family);
  IndexLines x;
  EXPECT_EQ(
      toUtf8(f.print()),
      toUtf8(kMode + emptyLines(6) + sp(16) + "INDEX" + kCrLf + kCrLf + x.columnHeads() + x.heading("VIK") +
             x.entry("Ann", " 1900            ") + emptyLines(60 - 15) + sp(45) + "I1" + "\f" + kInit));
}

// Ann has no surname either, so the unknown group is printed this time and the blank records could
// slip in beneath her.
TEST(ChartIndex, DeletedRecordsAreNoOtherMarriagesUnderTheUnknownSurname) {
  FamilyFile family;
  family.person(1, "Ann", "", "", 'F', 1900);
  family.records.resize(4);  // three deleted individuals after Ann
  IndexFixture f;
  f.load(family);
  f.print();
  const auto lines = f.lines();
  // clang-format off
  EXPECT_EQ(lines[12], sp(16) + "\x1b" "E" "LAST NAME UNKNOWN" "\x1b" "F " + rule(42));
  // clang-format on
  EXPECT_EQ(lines[13], IndexLines{}.entry("Ann", " 1900            ").substr(0, lines[13].size()));
  // A line here would belong to one of the deleted records.
  EXPECT_EQ(lines[14], "");
  EXPECT_EQ(f.rig.printer.bytes.find("Other marriage"), std::string::npos);
}

TEST(ChartIndex, PostScriptHeadingsUseTheBoldFontAndLinesMoveDown) {
  IndexFixture f;
  f.load(indexFamily());
  f.rig.settings.postScript = 1;
  f.rig.settings.indexFontSize = 10;
  const std::string& ps = f.print();
  // The baseline drops by the font size for each line: 764, then 754. The mode byte is sent even
  // here, inside a show string.
  const std::string start =
      "/DOSfont findfont\r\n 10  scalefont setfont\r\n18  764  moveto\r\n(\x0f) show\r\n18  754  moveto\r\n";
  EXPECT_EQ(ps.substr(0, start.size()), start);
  // The heading is the thirteenth line, at 764 - 12 * 10 = 644, so the next moveto is 634. Its
  // three strings join up because show leaves the current point at the end of its text. BROWN, a
  // blank and 54 rule characters fill 60 columns.
  const std::string heading = "(" + sp(16) +
                              ") show\r\n/Courier-Bold findfont\r\n 10  scalefont setfont\r\n" +
                              "(BROWN) show\r\n/DOSfont findfont\r\n 10  scalefont setfont\r\n( " + rule(54) +
                              ") show\r\n18  634  moveto\r\n";
  EXPECT_NE(ps.find(heading), std::string::npos);
  // The page ends with showpage in place of the form feed. That clears the current point, so a
  // moveto has to come before the init bytes can be shown.
  const std::string end = "(" + sp(45) +
                          "I1) show\r\nshowpage\r\n/DOSfont findfont\r\n 10  scalefont setfont\r\n" +
                          "18  764  moveto\r\n(\x1b@) show\r\n";
  // With shorter output the subtraction below would wrap around and substr would throw, so the
  // test stops here instead.
  ASSERT_GE(ps.size(), end.size());
  EXPECT_EQ(ps.substr(ps.size() - end.size()), end);
}

// A surname and a first name with the bytes 0x8A and 0x87 of a PAF file
// from another program, which the name file gives as a line feed and a
// bell; with odd as two blanks, the same family without them.
FamilyFile oddNameBytes(const std::string& odd) {
  FamilyFile f;
  // The bytes stand in both names, so that the heading and the entry are each put to the test.
  // Without its top bit 0x8A is 0x0A and 0x87 is 0x07.
  f.person(1, "Jo" + odd + "hn", "", "Be" + odd + "rg", 'M', 1900);
  f.person(2, "Eva", "", "Be" + odd + "rg", 'F', 1902);
  f.marry(1, 2);
  return f;
}

TEST(ChartIndex, NameBytesThatWouldBePrinterCommandsPrintAsBlanks) {
  for (int postScript : {0, 1}) {
    SCOPED_TRACE(postScript ? "PostScript" : "text printer");
    IndexFixture odd, plain;
    odd.load(oddNameBytes("\x8A\x87"));
    plain.load(oddNameBytes("  "));
    odd.rig.settings.postScript = plain.rig.settings.postScript = postScript;
    EXPECT_EQ(odd.print(), plain.print());
    if (postScript) continue;
    EXPECT_EQ(odd.lines().size(), 60u);
    // Equal output alone would also hold if both families were printed wrongly in the same way, so
    // the text itself is checked too: two blanks for the two bytes.
    IndexLines x;
    EXPECT_NE(odd.rig.printer.bytes.find(x.heading("BE  RG") + x.entry("Eva", " 1902     1      ") +
                                         x.entry("Jo  hn", " 1900     1      ")),
              std::string::npos);
  }
}

TEST(PrintingIndex, EscWhilePrintingStopsAfterTheCurrentEntryAndStillSendsInit) {
  IndexFixture f;
  f.load(indexFamily());
  // 13 polls while collecting, 7 while ranking, 13 for the document start,
  // 6 for each of the four groups before SMITH, 5 for its heading: Esc
  // comes while Alice's line is sent.
  f.rig.keys.script.pressDuringPolls(13 + 7 + 13 + 4 * 6 + 5, keys::kEsc);
  const std::string& bytes = f.print();
  IndexLines x;
  const std::string alice = x.entry("Alice", " " + dots(4) + "           2");
  ASSERT_GE(bytes.size(), alice.size() + kInit.size());
  // The 62 quiet polls are followed by the one that takes Esc. Alice's line is still completed,
  // then init follows at once, with no footer or form feed.
  EXPECT_EQ(bytes.substr(bytes.size() - alice.size() - kInit.size()), alice + kInit);
  EXPECT_EQ(f.rig.output.printCancelled, -1);
  EXPECT_EQ(f.rig.screen.depth(), 0);
}

TEST(PrintingIndex, EscWhilePreparingPrintsNothing) {
  // The second count lets all 13 collecting polls and two ranking polls pass, so Esc arrives at
  // the third ranking poll.
  for (int polls : {3, 13 + 2}) {  // while collecting, while ranking
    IndexFixture f;
    f.load(indexFamily());
    f.rig.keys.script.pressDuringPolls(polls, keys::kEsc);
    // Not even the mode and init bytes go out, as the document has not been started.
    EXPECT_EQ(f.print(), "");
    EXPECT_EQ(f.rig.output.printCancelled, -1);
    EXPECT_EQ(f.rig.screen.depth(), 0);
    // The poll that takes Esc must be the last: 4 polls in the first round, 16 in the second.
    EXPECT_EQ(f.rig.keys.script.polls(), polls + 1);
  }
}

TEST(PrintingIndex, APrinterThatCannotBeWrittenIsReportedOnce) {
  IndexFixture f;
  f.load(indexFamily());
  f.rig.printer.failing = true;
  f.print(IndexKind::chart, {" "});  // the key for the message
  // The blank was taken, so the message did wait for a key; a second message would have needed
  // another.
  EXPECT_EQ(f.rig.keys.script.remaining(), 0u);
  EXPECT_EQ(f.rig.keys.shots.size(), 2u);  // the options, the message
  EXPECT_EQ(f.rig.output.printCancelled, -1);
  EXPECT_EQ(f.rig.screen.depth(), 0);
}

TEST(PrintingIndex, AnEscPressedDuringTheAlignmentLinesDoesNotCancelTheIndex) {
  IndexFixture f;
  f.load(indexFamily());
  f.rig.keys.script.press("A");
  // With no quiet polls before it, Esc is taken at the first poll after A, before the index itself
  // begins.
  f.rig.keys.script.pressDuringPolls(0, keys::kEsc);
  f.print();
  EXPECT_EQ(f.rig.output.printCancelled, 0);
  EXPECT_NE(f.rig.printer.bytes.find("I1\f"), std::string::npos);
}

}  // namespace
}  // namespace grv::test
