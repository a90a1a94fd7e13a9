// The connector bytes of the lines file, written over cells placed by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/harness.h"
#include "literal_wall_cells.h"
#include "wallchart/placement/wall_lines.h"

namespace grv::test {
namespace {

// Records from 1, linked as the test says: couples and their children.
struct HandFamily {
  std::vector<WallLinks> links{WallLinks{}};
  int add(char sex) {
    links.push_back(WallLinks{});
    auto n = static_cast<int>(links.size()) - 1;
    links.back().headRecord = n;
    links.back().sex = static_cast<std::uint8_t>(sex);
    return n;
  }
  void marry(int husband, int wife, std::vector<int> children) {
    links[husband].spouse = wife;
    links[wife].spouse = husband;
    links[husband].firstChild = links[wife].firstChild = children.empty() ? 0 : children.front();
    for (std::size_t k = 0; k < children.size(); ++k) {
      links[children[k]].parent = husband;
      links[children[k]].nextSibling = k + 1 < children.size() ? children[k + 1] : 0;
    }
  }
};

struct Placed {
  int record, row, col;
};

// The bands of the grid, one string per row, in UTF-8.
std::vector<std::string> bands(const HandFamily& hand, const std::vector<Placed>& placed, int maxRow,
                               int maxCol, bool ancestors = false) {
  WallFamily family(hand.links);
  LiteralWallCells cells(family);
  for (const Placed& p : placed) cells.put(p.record, p.row, p.col);
  WallLines lines(maxRow, maxCol);
  if (ancestors) {
    drawAncestorLines(family, cells, lines);
  } else {
    drawDescendantLines(family, cells, lines);
  }
  std::vector<std::string> rows;
  for (int r = 0; r < maxRow; ++r)
    rows.push_back(
        toUtf8(lines.bytes().substr(static_cast<std::size_t>(r * maxCol), static_cast<std::size_t>(maxCol))));
  return rows;
}

TEST(WallLines, OneChildUnderTheLeftRecordGetsAVerticalAlone) {
  HandFamily f;
  int h = f.add('M'), w = f.add('F'), c = f.add('M');
  f.marry(h, w, {c});
  EXPECT_EQ(bands(f, {{h, 1, 1}, {w, 1, 2}, {c, 2, 1}}, 2, 2), (std::vector<std::string>{"│ ", "  "}));
}

TEST(WallLines, ChildrenInARowHangFromABar) {
  HandFamily f;
  int h = f.add('M'), w = f.add('F'), a = f.add('M'), b = f.add('F'), c = f.add('M');
  f.marry(h, w, {a, b, c});
  EXPECT_EQ(bands(f, {{h, 1, 1}, {w, 1, 2}, {a, 2, 1}, {b, 2, 2}, {c, 2, 3}}, 2, 3),
            (std::vector<std::string>{"├┬┐", "   "}));
  // A child two rows lower: its tee on the bar, a vertical in between.
  EXPECT_EQ(bands(f, {{h, 1, 1}, {w, 1, 2}, {a, 2, 1}, {b, 3, 2}, {c, 2, 3}}, 3, 3),
            (std::vector<std::string>{"├┬┐", " │ ", "   "}));
  // Children not under the left record: tees and a corner only.
  EXPECT_EQ(bands(f, {{h, 1, 1}, {w, 1, 2}, {a, 2, 2}, {b, 2, 4}, {c, 2, 3}}, 2, 4),
            (std::vector<std::string>{" ┬┬┐", "    "}));
}

TEST(WallLines, TheWifesChildrenAreTheCouplesAndTheLeftRecordCarriesTheBar) {
  HandFamily f;
  int h = f.add('M'), w = f.add('F'), a = f.add('M'), b = f.add('F');
  f.marry(h, w, {a, b});
  f.links[h].firstChild = 0;  // only the wife's record names the children
  // The wife stands left of her husband.
  EXPECT_EQ(bands(f, {{w, 1, 1}, {h, 1, 2}, {a, 2, 1}, {b, 2, 2}}, 2, 2),
            (std::vector<std::string>{"├┐", "  "}));
  f.links[w].firstChild = 0;
  f.links[h].firstChild = a;
  EXPECT_EQ(bands(f, {{w, 1, 1}, {h, 1, 2}, {a, 2, 1}, {b, 2, 2}}, 2, 2),
            (std::vector<std::string>{"  ", "  "}));
}

TEST(WallLines, AnEarlierVerticalCrossesALaterBar) {
  HandFamily f;
  int h1 = f.add('M'), w1 = f.add('F'), c1 = f.add('M');
  int h2 = f.add('M'), w2 = f.add('F'), a = f.add('M'), b = f.add('F');
  f.marry(h1, w1, {c1});
  f.marry(h2, w2, {a, b});
  // The first couple's child hangs in column 2, through the second
  // couple's bar in the band below row 2.
  EXPECT_EQ(
      bands(f, {{h1, 1, 2}, {w1, 1, 3}, {c1, 3, 2}, {h2, 2, 1}, {w2, 2, 4}, {a, 3, 1}, {b, 3, 3}}, 3, 4),
      (std::vector<std::string>{" │  ", "├│┐ ", "    "}));
}

TEST(WallLines, AChildMarriedTwiceHangsFromTheBarTwice) {
  HandFamily f;
  int h = f.add('M'), w = f.add('F'), c = f.add('M'), c2 = f.add('M'), s1 = f.add('F'), s2 = f.add('F');
  f.marry(h, w, {c});
  f.links[c].nextRecord = c2;
  f.links[c2].headRecord = c;
  f.links[c2].parent = h;
  f.marry(c, s1, {});
  f.marry(c2, s2, {});
  EXPECT_EQ(bands(f, {{h, 1, 1}, {w, 1, 2}, {c, 2, 1}, {s1, 2, 2}, {c2, 3, 3}, {s2, 3, 4}}, 3, 4),
            (std::vector<std::string>{"├─┐ ", "  │ ", "    "}));
}

TEST(WallLines, ChildrenChainsOfADamagedFileThatRunInARingAreJoinedOnce) {
  // An only child whose chain leads back to itself hangs alone.
  HandFamily one;
  int h = one.add('M'), w = one.add('F'), c = one.add('M');
  one.marry(h, w, {c});
  one.links[c].nextSibling = c;
  EXPECT_EQ(bands(one, {{h, 1, 1}, {w, 1, 2}, {c, 2, 1}}, 2, 2), (std::vector<std::string>{"│ ", "  "}));

  // A second couple whose chain runs into the first couple's children: they
  // hang from the first couple only.
  HandFamily two;
  int h1 = two.add('M'), w1 = two.add('F'), a = two.add('M'), b = two.add('F');
  int h2 = two.add('M'), w2 = two.add('F');
  two.marry(h1, w1, {a, b});
  two.marry(h2, w2, {});
  two.links[h2].firstChild = two.links[w2].firstChild = a;
  two.links[b].nextSibling = h1;  // and on round the whole family
  two.links[w2].nextSibling = a;
  EXPECT_EQ(bands(two, {{h1, 1, 1}, {w1, 1, 2}, {a, 2, 1}, {b, 2, 2}, {h2, 1, 4}, {w2, 1, 5}}, 2, 5),
            (std::vector<std::string>{"├┐   ", "     "}));
}

TEST(WallLines, AncestorsAreJoinedUnderTheirCellsAndTheChildRisesFromTheBracket) {
  HandFamily f;
  int h = f.add('M'), w = f.add('F'), c = f.add('M');
  f.marry(h, w, {c});
  EXPECT_EQ(bands(f, {{h, 1, 1}, {w, 1, 3}, {c, 2, 2}}, 2, 3, true),
            (std::vector<std::string>{"└┬┘", "   "}));
  EXPECT_EQ(bands(f, {{h, 1, 1}, {w, 1, 5}, {c, 2, 2}}, 2, 5, true),
            (std::vector<std::string>{"└┬──┘", "     "}));
}

TEST(WallLines, AOneCellGridIsOneBlank) {
  HandFamily f;
  int a = f.add('F');
  EXPECT_EQ(bands(f, {{a, 1, 1}}, 1, 1), (std::vector<std::string>{" "}));
}

}  // namespace
}  // namespace grv::test
