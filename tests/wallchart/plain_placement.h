// The placement and the connector lines written a second time, apart from
// the program's own procedures: plain recursion over plain arrays, every
// step as the placement and lines descriptions give it, with no preview.
// For families of sound links only (no loop guards, no lone parents), small
// enough for the recursion. The program's placement, whichever cells it
// runs over, must land every record where this one does.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "host/cp437.h"
#include "wallchart/placement/wall_family.h"

namespace grv::test {

// Works out a row and a column for the records that belong on the chart, then draws the connectors
// between them into one string. run() places the tree start and lets a recursive procedure place
// relatives around it, after which a second pass adjusts rows or columns. lines() must follow
// run(), since it reads the positions and the grid size left behind. Rv and Cv hold the positions,
// with 0 for a record not placed. run() does not clear these arrays, so an object serves one run.
class PlainPlacement {
 public:
  PlainPlacement(const WallFamily& family, int chartType, int spacing, int optimization)
      : F(family), n(family.personCount()), type(chartType), S(spacing), K(optimization),
        Rv(static_cast<std::size_t>(n) + 1, 0), Cv(static_cast<std::size_t>(n) + 1, 0) {}

  // The generation run's placement: treeStart at row 1, column 1, then the
  // chart type's two procedures; maxRow recomputed afterwards.
  void run() {
    maxRow = maxCol = 1;
    const int start = F.treeStart();
    setCell(start, 1, 1);
    if (type == 2) {
      placeAncestors(start);
      centerUnderParents();
    } else {
      placeDescendants(start);
      raiseRecords();
    }
    // Raising records can empty the bottom rows, so the last used row is counted anew; lines()
    // sizes its text by it.
    maxRow = 0;
    for (int a = 1; a <= n; ++a) maxRow = std::max(maxRow, R(a));
  }

  // The lines file: maxRow runs of maxCol blanks, then the connectors.
  std::string lines() {
    file.assign(static_cast<std::size_t>(maxRow) * static_cast<std::size_t>(maxCol), ' ');
    if (type == 2) {
      drawAncestorLines();
    } else {
      drawDescendantLines();
    }
    return file;
  }

  int R(int x) const { return F.inFile(x) ? Rv[static_cast<std::size_t>(x)] : 0; }
  int C(int x) const { return F.inFile(x) ? Cv[static_cast<std::size_t>(x)] : 0; }
  int maxRow = 1, maxCol = 1;

 private:
  void setR(int x, int r) {
    if (F.inFile(x)) Rv[static_cast<std::size_t>(x)] = r;
  }
  void setC(int x, int c) {
    if (F.inFile(x)) Cv[static_cast<std::size_t>(x)] = c;
  }
  const WallLinks& L(int x) const { return F[x]; }
  bool stopped(int x) const { return F[x].stopped; }

  void setCell(int x, int r, int c) {
    setR(x, r);
    setC(x, c);
    if (r > maxRow) maxRow = r;
    if (c > maxCol) maxCol = c;
  }

  void insertRowBelow(int r, int c) {
    for (int a = 1; a <= n; ++a)
      if (R(a) >= r && C(a) >= c) {
        setR(a, R(a) + 1);
        maxRow = std::max(maxRow, R(a));
      }
  }

  int rightmostInRow(int r) const {
    int e = 0;
    for (int a = 1; a <= n; ++a)
      if (R(a) == r && C(a) > e) e = C(a);
    return e;
  }

  int topRowRightOf(int r, int c) const {
    int m = r;
    for (int a = 1; a <= n; ++a)
      if (R(a) < m && C(a) > c) m = R(a);
    return m;
  }

  int rightmostOfChildren(int x) const {
    int w = 0;
    for (int y = L(x).firstChild; y != 0; y = L(y).nextSibling) {
      w = std::max({w, C(y), C(L(y).spouse)});
      for (int z = L(y).headRecord; z != 0; z = L(z).nextRecord) w = std::max({w, C(z), C(L(z).spouse)});
    }
    return w;
  }

  bool isLeftmostChild(int x) const {
    const int m = L(L(x).parent).spouse;
    for (int y = L(m).firstChild; y != 0; y = L(y).nextSibling) {
      if (C(y) != 0 && C(y) < C(x)) return false;
      for (int z = L(y).headRecord; z != 0; z = L(z).nextRecord)
        if (C(z) != 0 && C(z) < C(x)) return false;
    }
    return true;
  }

  // Siblings and further marriages of x go one row under whichever parent is placed. Without a
  // parent on file they share x's row, and with neither parent placed they take the highest row in
  // use right of x, if that is above x's own.
  int rowForRecord(int x) const {
    const int p = L(x).parent;
    if (p == 0) return R(x);
    if (R(p) != 0) return R(p) + 1;
    const int m = L(p).spouse;
    if (m != 0 && R(m) != 0) return R(m) + 1;
    return topRowRightOf(R(x), C(x));
  }

  // Relies on insertRowBelow() having just freed the row over x. Moving the records above and
  // right of x down by one fills that row and frees their topmost one: with x in row 4 and such a
  // record in row 2, the record goes to row 3 and the parents get row 2.
  int rowForParents(int x) {
    int r = R(x) - 1;
    for (int a = 1; a <= n; ++a)
      if (0 < R(a) && R(a) < R(x) && C(a) > C(x)) {
        if (R(a) < r) r = R(a);
        setR(a, R(a) + 1);
        maxRow = std::max(maxRow, R(a));
      }
    return r;
  }

  int columnForRecord(int c, int r0) {
    int d = 1;
    // d counts the generations to make room for, c included, along first children alone.
    for (int x = c; L(x).firstChild != 0; x = L(x).firstChild) ++d;
    const int p = L(c).parent;
    int b;
    if (p != 0 && R(p) != 0) {
      b = R(p);
    } else if (p != 0 && L(p).spouse != 0 && R(L(p).spouse) != 0) {
      b = R(L(p).spouse);
    } else {
      b = r0 - 1;
    }
    int Lc = 1;
    for (int a = 1; a <= n; ++a)
      if (R(a) == b + 1 && C(a) > Lc) Lc = C(a);
    Lc += S;
    const int f = Lc;
    const int last = maxCol;  // when the scan starts
    std::vector<int> rowsNeeded(static_cast<std::size_t>(std::max(0, S + last - f + 1)), 0);
    auto need = [&](int k) -> int& { return rowsNeeded[static_cast<std::size_t>(k - f)]; };
    int k = f;
    while (k <= last) {
      int best = 0, bestCol = f;
      for (int a = 1; a <= n; ++a) {
        if (!(R(a) > b && C(a) > k - S)) continue;
        const int q = L(a).parent;
        bool have = false;
        int v = 0;
        if (q != 0) {
          if (R(q) + 1 <= d + b) v = d + b - R(q), have = true;
        } else if (R(a) <= d + b) {
          v = d + b - R(a) + 1, have = true;
        }
        if (have) {
          if (v > best) best = v, bestCol = C(a);
          if (C(a) + S > Lc) Lc = C(a) + S;
        }
      }
      need(k) = best;
      int next = k + 1;
      if (k < bestCol) {
        for (int j = k; j <= bestCol; ++j) need(j) = best;
        next = bestCol + 1;
      }
      if (best == 0) break;
      k = next;
    }
    // No candidate column at all costs more than any K allows.
    int smallest = K + 1, chosen = 0;
    bool any = false;
    for (int j = f; j <= last; ++j)
      if (!any || need(j) < smallest) smallest = need(j), chosen = j, any = true;
    // Too many rows to insert: the record goes S columns right of the last blocker found instead,
    // and no row moves.
    if (!any || smallest >= K + 1) return Lc;
    // Take a second son with b 1, d 2, S 1 and K 4, whose brother stands in row 2 with a third
    // child in column 3. One row is inserted at row 2 and column 3 is returned; with K 0 the
    // result is column 4.
    for (int i = 0; i < smallest; ++i) insertRowBelow(b + 1, 1);
    return chosen;
  }

  void placeDescendants(int x) {
    const int start = F.treeStart();
    // A.
    const int y = L(x).firstChild;
    // Just the first child is placed from here; its own step D brings in the siblings, so a
    // stopped first child keeps them off.
    if (y != 0 && !stopped(y)) {
      bool anyOn = false;
      for (int z = y; z != 0; z = L(z).nextSibling) anyOn |= R(z) != 0;
      if (!anyOn) {
        setCell(y, R(x) + 1, C(x));
        placeDescendants(y);
      }
    }
    // B.
    const int s = L(x).spouse;
    if (s != 0 && R(s) == 0) {
      setCell(s, R(x), C(x) + 1);
      if (type == 0 && !stopped(s)) placeDescendants(s);
    }
    if (type == 0 || x != start) {
      // C.
      for (int z = L(x).headRecord; z != 0; z = L(z).nextRecord) {
        if (z != x && !stopped(z) && R(z) == 0) {
          // The row is fixed before columnForRecord() runs, because the rows which that call
          // inserts can push x down, while z belongs in the row they open.
          const int r = rowForRecord(x);
          const int k = columnForRecord(z, r);
          setCell(z, r, k);
          placeDescendants(z);
        }
      }
      // D.
      const int p = L(x).parent;
      if (p != 0) {
        for (int z = L(L(p).spouse).firstChild; z != 0; z = L(z).nextSibling) {
          // R(z) is tested at each step because placing one sibling recurses into its own step D,
          // which may place the rest.
          if (z != x && R(z) == 0 && !stopped(z)) {
            const int r = rowForRecord(x);
            const int k = columnForRecord(z, r);
            setCell(z, r, k);
            placeDescendants(z);
          }
        }
      }
    }
    // E.
    if (type != 0) return;
    const int p = L(x).parent;
    if (p == 0 || R(p) != 0) return;
    const int m = L(p).spouse;
    // Parents go up from the leftmost placed child and take its column, so the bar to the other
    // children runs to the right.
    if (R(m) != 0 || !isLeftmostChild(x) || stopped(p)) return;
    insertRowBelow(R(x), 1);
    const int r = rowForParents(x);
    setCell(p, r, C(x));
    placeDescendants(p);
  }

  void raiseRecords() {
    const int last = maxRow;
    // Rows are worked from the top down, so parents have settled before their children are
    // measured against them.
    for (int rr = 2; rr <= last; ++rr) {
      for (bool moved = true; moved;) {
        moved = false;
        for (int b = 1; b <= n; ++b) {
          if (R(b) != rr) continue;
          int t = 0, lo = C(b) - 1, hi = C(b) + 1;
          const int p = L(b).parent;
          if (p != 0) t = R(p) + 1;
          const int s = L(b).spouse;
          if (s != 0) {
            if (C(s) == lo) {
              lo = lo - 1;
            } else {
              hi = hi + 1;
            }
            const int q = L(s).parent;
            if (q != 0 && R(q) + 1 > t) t = R(q) + 1;
          }
          if (t == 0) {
            for (int a = 1; a <= n; ++a) {
              if (lo < C(a) && C(a) < hi) {
                if (R(a) < R(b) && R(a) + 1 > t) t = R(a) + 1;
              } else if (C(a) >= hi) {
                const int q = L(a).parent;
                if (q != 0 && R(q) < R(b) && C(q) < hi && R(q) + 1 > t) t = R(q) + 1;
              }
            }
          }
          if (R(b) != t) {
            const int w = rightmostOfChildren(b);
            // The bar to children further right needs those columns empty between the new and the
            // old row: with the parent in row 1, b in row 5 and a record there in row 3, t goes
            // from 2 to 3.
            if (w >= hi)
              for (int a = 1; a <= n; ++a)
                if (hi <= C(a) && C(a) <= w && R(a) <= R(b) && R(a) > t) t = R(a);
          }
          if (t == 0) continue;
          if (S == 2) {
            for (;;) {
              int found = 0;
              for (int a = 1; a <= n && found == 0; ++a)
                if (R(a) == t && (C(a) == lo || C(a) == hi)) found = a;
              if (found == 0) break;
              t = t + 1;
              if (t == R(b)) break;
            }
          }
          if (R(b) != t) {
            moved = true;
            setR(b, t);
            if (s != 0) setR(s, t);
            maxRow = std::max(maxRow, t);
          }
        }
      }
    }
  }

  void placeAncestors(int x) {
    if (stopped(x)) return;
    const int p = L(x).parent;
    if (p == 0) return;
    if (R(x) == 1) insertRowBelow(1, 1);
    makeRoomAbove(R(x), C(x));
    setCell(p, R(x) - 1, C(x) - 1);
    placeAncestors(p);
    const int m = L(p).spouse;
    // R(x) and C(x) are read again here, since placing p's own ancestors may have pushed x down
    // and right.
    setCell(m, R(x) - 1, C(x) + 1);
    placeAncestors(m);
  }

  // The parents need columns c - 1 and c + 1. With the row above filled to column 3, S 2 and c 4,
  // nn is 5, so x moves by 5 - 4 + 1 = 2 to column 6, and its parents get columns 5 and 7.
  void makeRoomAbove(int r, int c) {
    const int e = rightmostInRow(r - 1);
    const int nn = e != 0 ? e + S : 1;
    if (c - 1 > nn) return;
    for (int a = 1; a <= n; ++a)
      if (C(a) >= c && R(a) >= r) {
        setC(a, C(a) + nn - c + 1);
        maxCol = std::max(maxCol, C(a));
      }
  }

  // Upper rows go first, since a child's target is the midpoint of where its parents end up: for
  // parents in columns 2 and 6, a child in 3 moves to 4. t never exceeds that midpoint, so maxCol
  // needs no update.
  void centerUnderParents() {
    for (int rr = 2; rr <= maxRow; ++rr)
      for (int b = 1; b <= n; ++b) {
        if (R(b) != rr || L(b).parent == 0) continue;
        const int p = L(b).parent, m = L(p).spouse;
        int t = (C(p) + C(m)) / 2;
        if (t > C(b)) {
          for (int a = 1; a <= n; ++a)
            if (a != b && R(a) == R(b) && C(b) < C(a) && C(a) < t + S) t = C(a) - S;
          setC(b, t);
        }
      }
  }

  char& at(int r, int c) {
    return file[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(maxCol) +
                static_cast<std::size_t>(c - 1)];
  }

  void drawDescendantLines() {
    for (int a = 1; a <= n; ++a) {
      const int s = L(a).spouse;
      if (R(a) == 0 || s == 0 || !(C(a) < C(s))) continue;
      // The children are read from the wife's record, whichever of the two stands left.
      const int first = L(a).sex == 'F' ? L(a).firstChild : L(s).firstChild;
      std::vector<int> list;
      for (int y = first; y != 0; y = L(y).nextSibling) {
        if (C(y) != 0) list.push_back(y);
        for (int z = L(y).headRecord; z != 0; z = L(z).nextRecord)
          if (z != y && C(z) != 0) list.push_back(z);
      }
      int w = 0;
      for (int e : list) w = std::max(w, C(e));
      for (int e : list) {
        if (C(e) == C(a)) {
          if (list.size() == 1) {
            at(R(a), C(a)) = cp437("│")[0];
          } else {
            at(R(a), C(a)) = cp437("├")[0];
            // Filling blanks alone keeps this couple's tees and the verticals drawn earlier for
            // others, whatever the order of the list.
            for (int k = C(a) + 1; k <= w; ++k)
              if (at(R(a), k) == ' ') at(R(a), k) = cp437("─")[0];
          }
        } else {
          at(R(a), C(e)) = C(e) == w ? cp437("┐")[0] : cp437("┬")[0];
        }
        for (int k = R(a) + 1; k <= R(e) - 1; ++k) at(k, C(e)) = cp437("│")[0];
      }
    }
  }

  void drawAncestorLines() {
    for (int b = 1; b <= n; ++b) {
      const int s = L(b).spouse;
      if (R(b) == 0 || s == 0 || !(C(b) < C(s))) continue;
      std::string run = cp437("└");
      run.append(static_cast<std::size_t>(C(s) - C(b) - 1), cp437("─")[0]);
      run += cp437("┘");
      file.replace(static_cast<std::size_t>(R(b) - 1) * static_cast<std::size_t>(maxCol) +
                       static_cast<std::size_t>(C(b) - 1),
                   run.size(), run);
    }
    // The tees need a loop of their own after the brackets, because a bracket overwrites its whole
    // run and would wipe out a tee already drawn there.
    for (int b = 1; b <= n; ++b) {
      const int p = L(b).parent;
      if (R(b) != 0 && p != 0 && R(p) != 0) at(R(b) - 1, C(b)) = cp437("┬")[0];
    }
  }

  const WallFamily& F;
  int n, type, S, K;
  std::vector<int> Rv, Cv;
  std::string file;
};

}  // namespace grv::test
