// Page breaks of the printed index: footers, continued headings, single
// sheets, double-sided passes and layout values that do not fit together.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/cp437.h"
#include "index_family.h"
#include "index_fixture.h"

namespace grv::test {
namespace {

// The mode command equals the default of the options screen, code 15. The closing one is ESC @,
// the ESC/P printer reset.
const std::string kMode = commandOf({15});
const std::string kInit = commandOf({27, 64});

// The given names of the people of oneSurname in their printed form.
std::string personLine(int k, const IndexLines& x = {}) {
  // Must follow the names and years of oneSurname: k = 44 gives "Name044" and 1845, k = 200 gives
  // 1801. The min keeps the count of zeros from wrapping for numbers of more than three digits.
  // The blanks after the year stand for the empty chart columns.
  std::string number = std::to_string(k);
  std::string name = "Name" + std::string(3 - std::min<std::size_t>(3, number.size()), '0') + number;
  return x.entry(name, " " + std::to_string(1800 + k % 200 + 1) + "            ");
}

// Puts line ends between the lines but none after the last, as on a printed page, whose footer is
// followed directly by the form feed.
std::string join(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? kCrLf : "") + lines[i];
  return out;
}

std::string emptyLines(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += kCrLf;
  return out;
}

// Counts without overlap. The piece must not be empty, because the search moves on by its length.
int countOf(const std::string& text, const std::string& piece) {
  int n = 0;
  for (std::size_t at = 0; (at = text.find(piece, at)) != std::string::npos; at += piece.size()) ++n;
  return n;
}

TEST(IndexPages, FootersAreCentredAndEveryPageFillsItsLines) {
  IndexFixture f;
  f.load(oneSurname("Many", 140));
  f.print();
  const auto pages = f.pages();
  // 44 entries on the first page, 46 on the next two (under the continued
  // heading), 4 on the last; the init command after the last form feed.
  ASSERT_EQ(pages.size(), 4u);
  // The text after the last form feed is not among the pages, so the closing command is checked on
  // the raw bytes.
  EXPECT_EQ(f.rig.printer.bytes.substr(f.rig.printer.bytes.size() - 3), "\f" + kInit);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    ASSERT_EQ(pages[p].size(), 60u) << p;
    EXPECT_EQ(pages[p][59], sp(45) + "I" + std::to_string(p + 1)) << p;
    EXPECT_EQ(pages[p][57], "") << p;
    EXPECT_EQ(pages[p][58], "") << p;
  }
  EXPECT_EQ(pages[2][59], sp(45) + "I3");
  IndexLines x;
  EXPECT_EQ(pages[0][12] + kCrLf, x.heading("MANY"));
  EXPECT_EQ(pages[0][13] + kCrLf, personLine(1));
  EXPECT_EQ(pages[0][56] + kCrLf, personLine(44));
  // Later pages: the top margin, the column heads and the continued heading.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pages[1][static_cast<std::size_t>(i)], "") << i;
  EXPECT_EQ(join({pages[1].begin() + 6, pages[1].begin() + 10}) + kCrLf, x.columnHeads());
  EXPECT_EQ(pages[1][10] + kCrLf, x.continued("MANY"));
  EXPECT_EQ(pages[1][11] + kCrLf, personLine(45));
  EXPECT_EQ(pages[1][56] + kCrLf, personLine(90));
  EXPECT_EQ(pages[3][11] + kCrLf, personLine(137));
  EXPECT_EQ(pages[3][14] + kCrLf, personLine(140));
  EXPECT_EQ(pages[3][15], "");
}

TEST(IndexPages, FooterCentringForLongerPageNumbers) {
  IndexLines x;
  // The middle is 16 + 30 = 46, less half the footer's length rounded down: "I3" and "I10" both
  // lose 1, "I100" loses 2.
  EXPECT_EQ(x.footer(3), sp(45) + "I3");
  EXPECT_EQ(x.footer(10), sp(45) + "I10");
  EXPECT_EQ(x.footer(100), sp(44) + "I100");
  IndexFixture f;
  // Page 1 takes 44 people, pages 2 to 10 take 46 each, and one person is left to force page 11.
  f.load(oneSurname("Many", 44 + 46 * 9 + 1));
  f.print();
  const auto pages = f.pages();
  ASSERT_EQ(pages.size(), 11u);
  EXPECT_EQ(pages[9][59], sp(45) + "I10");
  EXPECT_EQ(pages[10][59], sp(45) + "I11");
}

TEST(IndexPages, AnIndexEndingExactlyAtAPageBreakHasOneFooterAndOneFormFeed) {
  IndexFixture f;
  f.load(oneSurname("Many", 44));
  const std::string& bytes = f.print();
  // The full page must be closed once only: its footer may not be printed again at the end of the
  // index, nor an empty page follow.
  const std::string end = personLine(44) + kCrLf + kCrLf + sp(45) + "I1\f" + kInit;
  EXPECT_EQ(bytes.substr(bytes.size() - end.size()), end);
  EXPECT_EQ(countOf(bytes, "\f"), 1);
  EXPECT_EQ(countOf(bytes, "I1"), 1);
}

TEST(IndexPages, ASurnameTooLowOnThePageMovesToTheNextPage) {
  FamilyFile family = oneSurname("Aaa", 43);
  family = oneSurname("Bbb", 2, 44, family);
  IndexFixture f;
  f.load(family);
  f.print();
  const auto pages = f.pages();
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].size(), 60u);
  EXPECT_EQ(pages[0][55] + kCrLf, personLine(43));
  for (int i = 56; i <= 58; ++i) EXPECT_EQ(pages[0][static_cast<std::size_t>(i)], "") << i;
  EXPECT_EQ(pages[0][59], sp(45) + "I1");
  // The group has not begun on page 1, so its heading here is the plain one without "(continued)".
  EXPECT_EQ(pages[1][10] + kCrLf, IndexLines{}.heading("BBB"));
  EXPECT_EQ(pages[1][11] + kCrLf, personLine(1));
}

TEST(IndexPages, MoreThanFiveHundredSurnamesEachPrintUnderItsHeading) {
  FamilyFile family;
  // Record 1 is S1599 and record 600 is S1000, the reverse of the printed order. All numbers have
  // four digits, so byte order is also number order.
  for (int k = 1; k <= 600; ++k) family.person(k, "Ann", "", "S" + std::to_string(1600 - k), 'F', 1900);
  IndexFixture f;
  f.load(family);
  const std::string& bytes = f.print();
  IndexLines x;
  std::size_t at = 0;
  for (int k = 1000; k <= 1599; ++k) {
    const std::string surname = "S" + std::to_string(k);
    const std::string group = x.heading(surname) + x.entry("Ann", " 1900            ");
    // Searching on from the last match also proves the order, and the joined text proves that no
    // page break comes between a heading and its entry.
    at = bytes.find(group, at);
    ASSERT_NE(at, std::string::npos) << surname;
  }
  // clang-format off
  EXPECT_EQ(countOf(bytes, "\x1b" "E"), 600);  // no group twice, none continued
  // clang-format on
}

TEST(IndexPages, SingleSheetsAreAskedForBetweenPagesOnly) {
  IndexFixture f;
  f.load(oneSurname("Many", 140));
  f.rig.settings.singleSheet = 1;
  // Four pages need three prompts, one key for each. Shot 0 is the options screen, so the prompts
  // are shots 1 to 3, and no key may be left over.
  f.print(IndexKind::chart, {" ", " ", " "});
  EXPECT_EQ(f.rig.keys.script.remaining(), 0u);
  ASSERT_EQ(f.rig.keys.shots.size(), 4u);
  for (std::size_t k = 1; k <= 3; ++k)
    EXPECT_EQ(shotText(f.rig.keys.shots[k], 11, 21, 40), "Position the paper for the next page ...");
  EXPECT_EQ(f.rig.speaker.beeps(), 3u);
  EXPECT_EQ(f.pages().size(), 4u);
}

// The pages p (1 for the first) of a single-sided print with the offset.
std::vector<std::vector<std::string>> singleSidedPages(const FamilyFile& family, int leftMargin,
                                                       int binding) {
  IndexFixture f;
  f.load(family);
  // On a single-sided print both values add up to the offset: 10 and 6 give the right hand layout,
  // 10 and 0 the left hand one.
  f.rig.settings.indexLeftMargin = leftMargin;
  f.rig.settings.indexBindingSpaces = binding;
  f.print();
  return f.pages();
}

// Undoes the splitting in pages(), so whole pages can be put together again in another order.
std::string pageText(const std::vector<std::string>& page) { return join(page) + "\f"; }

TEST(IndexPages, DoubleSidedPrintsOddPagesThenAfterTheTurnOverTheEvenOnes) {
  const FamilyFile family = oneSurname("Many", 140);
  const auto right = singleSidedPages(family, 10, 6);  // binding offset: 16
  const auto left = singleSidedPages(family, 10, 0);  // left margin alone
  IndexFixture f;
  f.load(family);
  f.rig.settings.indexDoubleSided = -1;
  f.rig.settings.singleSheet = 1;
  // The keys answer the prompts after pages 1 and 3, the turn-over prompt with "x", and the prompt
  // after page 2. Page 4 is the last and asks for nothing.
  f.print(IndexKind::chart, {" ", " ", "x", " "});
  // The mode command stands only at the start of right[0], so the second pass must not send it
  // again, and the closing command comes once after both passes.
  EXPECT_EQ(toUtf8(f.rig.printer.bytes),
            toUtf8(pageText(right[0]) + pageText(right[2]) + pageText(left[1]) + pageText(left[3]) + kInit));
  // Single sheets: a prompt after every printed page that is followed by
  // another, the turn-over prompt between the passes.
  ASSERT_EQ(f.rig.keys.shots.size(), 5u);
  const auto& turn = f.rig.keys.shots[3];
  EXPECT_EQ(shotText(turn, 10, 27, 25), "Right hand pages complete");
  EXPECT_EQ(shotText(turn, 12, 28, 23), "Reverse paper and press");
  EXPECT_EQ(shotText(turn, 14, 29, 21), "[ANY KEY] to continue");
  EXPECT_EQ(shotText(turn, 15, 29, 19), "[ESC]     to cancel");
  // The key names have the key colour; column 38 is the blank right after "[ANY KEY]" and is back
  // in the bar colour.
  EXPECT_EQ(shotAttr(turn, 14, 29), 7 * 16 + 11);
  EXPECT_EQ(shotAttr(turn, 14, 38), 7 * 16 + 1);
  EXPECT_EQ(shotText(turn, 9, 24, 31), "╔" + repeated("═", 29) + "╗");
  EXPECT_EQ(shotAttr(turn, 10, 22), 0);  // the shadow
  EXPECT_EQ(f.rig.output.printCancelled, 0);
  EXPECT_EQ(f.rig.screen.depth(), 0);
}

TEST(IndexPages, EscAtTheTurnOverEndsAfterTheRightHandPages) {
  const FamilyFile family = oneSurname("Many", 140);
  const auto right = singleSidedPages(family, 10, 6);
  IndexFixture f;
  f.load(family);
  f.rig.settings.indexDoubleSided = -1;
  // Without single sheets the turn-over prompt is the only one, so this Esc goes to it. The even
  // pages are dropped, but the closing command is still sent.
  f.print(IndexKind::chart, {keys::kEsc});
  EXPECT_EQ(toUtf8(f.rig.printer.bytes), toUtf8(pageText(right[0]) + pageText(right[2]) + kInit));
  EXPECT_EQ(f.rig.output.printCancelled, -1);
  EXPECT_EQ(f.rig.screen.depth(), 0);
}

TEST(IndexPages, EscDuringTheLastFooterOfTheRightHandPagesAsksNoTurnOver) {
  IndexFixture f;
  f.load(oneSurname("Many", 3));
  f.rig.settings.indexDoubleSided = -1;
  // 3 polls collecting, 1 ranking, 13 for the document start, 5 for the
  // heading, 3 for the entries: Esc comes with the third empty line below.
  f.rig.keys.script.pressDuringPolls(3 + 1 + 13 + 5 + 3 + 2, keys::kEsc);
  const std::string& bytes = f.print();  // no key is left for a turn-over prompt
  IndexLines x;
  // The empty lines are the start of the fill down to the footer. Esc ends the page there, without
  // footer or form feed, yet the closing command still follows.
  EXPECT_EQ(toUtf8(bytes), toUtf8(kMode + emptyLines(6) + sp(16) + "INDEX" + kCrLf + kCrLf + x.columnHeads() +
                                  x.heading("MANY") + personLine(1) + personLine(2) + personLine(3) +
                                  emptyLines(3) + kInit));
  EXPECT_EQ(f.rig.keys.shots.size(), 1u);  // the options screen only
  EXPECT_EQ(f.rig.output.printCancelled, -1);
  EXPECT_EQ(f.rig.screen.depth(), 0);
}

// The numbers stand in the order column width, usable lines, top margin, left margin, binding
// spaces; what names the case in a failure message.
struct LayoutCase {
  const char* what;
  int width, usable, top, left, binding;
};

// Values the options screen takes although the page cannot hold its
// headings: every run ends, every entry prints once, every page has one.
TEST(IndexPages, LayoutValuesThatDoNotFitStillEndWithEveryEntryOnce) {
  const LayoutCase cases[] = {
      {"column width 0", 0, 54, 6, 10, 6},        {"column width 10", 10, 54, 6, 10, 6},
      {"no usable lines", 60, 0, 6, 10, 6},       {"usable lines 5", 60, 5, 6, 10, 6},
      {"usable lines 9", 60, 9, 0, 0, 0},         {"all zero", 0, 0, 0, 0, 0},
      {"wide and deep", 999, 999, 999, 999, 999},
  };
  for (const auto& c : cases) {
    for (int doubleSided : {0, -1}) {
      FamilyFile family = oneSurname("Aaa", 30);
      family = oneSurname("Bbb", 5, 31, family);
      IndexFixture f;
      f.load(family);
      f.rig.settings.indexColumnWidth = c.width;
      f.rig.settings.indexUsableLines = c.usable;
      f.rig.settings.indexTopMargin = c.top;
      f.rig.settings.indexLeftMargin = c.left;
      f.rig.settings.indexBindingSpaces = c.binding;
      f.rig.settings.indexDoubleSided = doubleSided;
      // The blank answers the turn-over prompt of the double-sided runs.
      const std::string& bytes = f.print(IndexKind::chart, {" "});
      const auto pages = f.pages();
      int entries = 0;
      for (const auto& page : pages) {
        // Entries are told by a birth year after a blank, since narrow columns may cut the names
        // away. The years here run from 1802 to 1831, and a footer cannot match because its digits
        // follow the "I".
        int onPage = 0;
        for (const auto& line : page)
          if (line.find(" 18") != std::string::npos || line.find(" 19") != std::string::npos) ++onPage;
        EXPECT_GE(onPage, 1) << c.what;
        entries += onPage;
      }
      // 30 entries of the first surname and 5 of the second, none lost or printed twice at a page
      // break or between the two passes.
      EXPECT_EQ(entries, 35) << c.what << " " << doubleSided;
      EXPECT_EQ(bytes.substr(bytes.size() - 3), "\f" + kInit) << c.what;
      for (const auto& page : pages) {
        const std::string& last = page.back();
        // The last line of every page must be its footer, with nothing but blanks before the "I".
        const auto at = last.find('I');
        ASSERT_NE(at, std::string::npos) << c.what;
        EXPECT_EQ(last.substr(0, at), sp(static_cast<int>(at))) << c.what;
      }
      EXPECT_EQ(f.rig.screen.depth(), 0) << c.what;
    }
  }
}

TEST(IndexPages, NoUsableLinesGiveOneEntryPerPage) {
  IndexFixture f;
  f.load(oneSurname("Many", 3));
  f.rig.settings.indexUsableLines = 0;
  f.print();
  IndexLines x;
  // What each page after the first begins with: the margin, the column heads and the continued
  // heading, but no title.
  const std::string later = emptyLines(6) + x.columnHeads() + x.continued("MANY");
  // Even with no usable lines a page takes its headings and one entry before it breaks, so every
  // page moves the index on and the run ends after three.
  EXPECT_EQ(
      toUtf8(f.rig.printer.bytes),
      toUtf8(kMode + emptyLines(6) + sp(16) + "INDEX" + kCrLf + kCrLf + x.columnHeads() + x.heading("MANY") +
             personLine(1) + emptyLines(2) + x.footer(1) + "\f" + later + personLine(2) + emptyLines(2) +
             x.footer(2) + "\f" + later + personLine(3) + emptyLines(2) + x.footer(3) + "\f" + kInit));
}

}  // namespace
}  // namespace grv::test
