/*
 * Settles the links of a GEDCOM file, which families and individuals each state from their own
 * side and which may disagree, into one set of record indexes where -1 stands for none. Linker
 * reads the families first, lets the individuals' FAMS and FAMC fill the gaps, and then chooses
 * one parents' family for each individual. From that choice it breaks ancestor loops, lists the
 * children and puts the families in order. Each step builds on what the earlier ones left in the
 * shared members, so the order of calls in run() matters.
 */
#include "gedcom/paf/family_links.h"

#include <algorithm>
#include <queue>
#include <unordered_map>

namespace grv::gedcom {
namespace {

// One family an individual could be the child of. The individual's own FAMC links come first in
// the list, then the families that only list the individual, and chooseParents takes the first
// that fits.
struct ParentCandidate {
  int family;
  int line;
  bool fromFamc;  // named by the individual, not only by the family
  bool birth;  // PEDI says birth, or says nothing; so does the family's CHIL
};

struct ListedChild {
  int child;
  int line;  // of the CHIL
  bool birth;  // _FREL/_MREL natural or not given
};

// A link without a pedigree counts as birth. The comparison is exact, so the value has to arrive
// in capitals.
bool isBirth(const GedcomLink& l) { return l.pedigree.empty() || l.pedigree == "BIRTH"; }

bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Good for one run, since run() moves the result out. It holds references to the file and the
// report, which must outlive it.
class Linker {
 public:
  // All tables are sized by the number of records here, so the steps can use a record's position
  // as index without growing anything.
  Linker(const GedcomFile& file, ImportReport& report)
      : file_(file), report_(report), candidates_(file.individuals.size()) {
    const std::size_t families = file.families.size();
    out_.husband.assign(families, -1);
    out_.wife.assign(families, -1);
    out_.children.resize(families);
    out_.parents.assign(file.individuals.size(), -1);
    out_.marriages.resize(file.individuals.size());
    listed_.resize(families);
  }

  // breakLoops must come before collectChildren, or a child whose parents' link is dropped would
  // still be listed under that family. orderFamilies comes last because it leaves out families
  // with neither partner nor child, which is known only then.
  FamilyLinks run() {
    indexRecords();
    readFamilies();
    readIndividuals();
    addFamiliesNotNamedByIndividuals();
    chooseParents();
    breakLoops();
    collectChildren();
    orderFamilies();
    return std::move(out_);
  }

 private:
  template <typename Records>
  void index(const Records& records, std::unordered_map<std::string, int>& into) {
    for (std::size_t k = 0; k < records.size(); ++k) {
      const auto& r = records[k];
      // Nothing can link to a record without an identifier, but it keeps its position and its
      // place in the tables.
      if (r.xref.empty()) continue;
      // emplace leaves an existing entry alone, which is what makes the first record win.
      if (!into.emplace(r.xref, static_cast<int>(k)).second)
        report_.add(Note::DuplicateIdentifier, r.line,
                    r.xref + " is used again; links to it go to the first");
    }
  }

  void indexRecords() {
    index(file_.individuals, individualIndex_);
    index(file_.families, familyIndex_);
  }

  int resolve(const std::unordered_map<std::string, int>& in, const GedcomLink& link, const char* what) {
    // A link that was not given is no problem and stays silent; only an identifier that matches no
    // record is reported.
    if (link.xref.empty()) return -1;
    auto it = in.find(link.xref);
    if (it != in.end()) return it->second;
    report_.add(Note::MissingLink, link.line, link.xref + " names no " + what);
    return -1;
  }
  int individual(const GedcomLink& l) { return resolve(individualIndex_, l, "individual"); }
  int family(const GedcomLink& l) { return resolve(familyIndex_, l, "family"); }

  void readFamilies() {
    // Holds the last family that listed each individual, so one array serves all families without
    // being reset. A child listed by two different families passes here, and chooseParents decides
    // between them.
    std::vector<int> seenIn(file_.individuals.size(), -1);
    for (std::size_t f = 0; f < file_.families.size(); ++f) {
      const GedcomFamily& fam = file_.families[f];
      out_.husband[f] = individual(fam.husband);
      out_.wife[f] = individual(fam.wife);
      // Without the first test a family with no partners would match too, as both places are -1.
      if (out_.wife[f] >= 0 && out_.wife[f] == out_.husband[f]) {
        report_.add(Note::PartnerTwice, fam.wife.line,
                    fam.wife.xref + " is husband and wife; kept as husband");
        out_.wife[f] = -1;
      }
      for (const GedcomLink& c : fam.children) {
        int i = individual(c);
        if (i < 0) continue;
        if (seenIn[i] == static_cast<int>(f)) {
          report_.add(Note::ChildTwice, c.line, c.xref + " is listed twice; the first kept");
          continue;
        }
        seenIn[i] = static_cast<int>(f);
        listed_[f].push_back({i, c.line, isBirth(c)});
      }
    }
  }

  // A FAMS the family does not answer fills the family's free partner
  // place, as the individual's sex says.
  bool takePartnerPlace(int f, int i) {
    // The family already names this individual, so the two sides agree.
    if (out_.husband[f] == i || out_.wife[f] == i) return true;
    const char sex = file_.individuals[i].sex;
    int* place = nullptr;
    // An F or M individual gets only the matching place: a second M is refused even when the
    // wife's place is free. Any other sex takes the husband's place if it is free, else the
    // wife's.
    if (sex == 'F') place = &out_.wife[f];
    else if (sex == 'M') place = &out_.husband[f];
    else place = out_.husband[f] < 0 ? &out_.husband[f] : &out_.wife[f];
    if (*place >= 0) return false;
    *place = i;
    return true;
  }

  void readIndividuals() {
    for (std::size_t k = 0; k < file_.individuals.size(); ++k) {
      const GedcomIndividual& ind = file_.individuals[k];
      const int i = static_cast<int>(k);
      for (const GedcomLink& s : ind.spouseOf) {
        int f = family(s);
        // The same family named twice by FAMS is kept once, at its first position, which
        // orderFamilies later uses.
        if (f < 0 || contains(out_.marriages[i], f)) continue;
        if (!takePartnerPlace(f, i)) {
          report_.add(Note::UnconfirmedSpouseLink, s.line,
                      s.xref + " has other partners than " + ind.xref + "; the link is ignored");
          continue;
        }
        out_.marriages[i].push_back(f);
      }
      for (const GedcomLink& c : ind.childOf) {
        int f = family(c);
        if (f < 0 || hasCandidate(i, f)) continue;
        // Both sides have to allow birth: a FAMC without PEDI still gives false when the family's
        // CHIL marks the child as not natural.
        candidates_[i].push_back({f, c.line, true, isBirth(c) && listedAsBirthChild(f, i)});
      }
    }
  }

  bool listedAsBirthChild(int f, int i) const {
    for (const ListedChild& c : listed_[f])
      if (c.child == i) return c.birth;
    // A family that does not list the individual says nothing against birth, so the FAMC alone
    // decides.
    return true;
  }

  bool hasCandidate(int i, int f) const {
    for (const ParentCandidate& c : candidates_[i])
      if (c.family == f) return true;
    return false;
  }

  void addFamiliesNotNamedByIndividuals() {
    // Runs after the individuals' own links are read, so that the FAMS order stands and families
    // named only from the family's side are added at the end.
    for (std::size_t k = 0; k < file_.families.size(); ++k) {
      const int f = static_cast<int>(k);
      for (int partner : {out_.husband[f], out_.wife[f]})
        if (partner >= 0 && !contains(out_.marriages[partner], f)) out_.marriages[partner].push_back(f);
      for (const ListedChild& c : listed_[f])
        if (!hasCandidate(c.child, f)) candidates_[c.child].push_back({f, c.line, false, c.birth});
    }
  }

  bool hasPartner(int f) const { return out_.husband[f] >= 0 || out_.wife[f] >= 0; }

  // Of the families with a partner (a family whose partner links are all
  // broken gives the child no parents to show): the first FAMC that is a
  // birth family, else the first FAMC, else the first family that lists
  // the individual as its birth child, else the first that lists the
  // individual at all.
  void chooseParents() {
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
      const auto& c = candidates_[i];
      if (c.empty()) continue;
      // When no candidate has a partner the partner test is waived, and the individual still gets
      // a family to share with its siblings.
      const bool anyPartner =
          std::any_of(c.begin(), c.end(), [&](const ParentCandidate& p) { return hasPartner(p.family); });
      auto first = [&](auto&& wanted) {
        return std::find_if(c.begin(), c.end(), [&](const ParentCandidate& p) {
          return (!anyPartner || hasPartner(p.family)) && wanted(p);
        });
      };
      auto chosen = first([](const ParentCandidate& p) { return p.fromFamc && p.birth; });
      if (chosen == c.end()) chosen = first([](const ParentCandidate& p) { return p.fromFamc; });
      if (chosen == c.end()) chosen = first([](const ParentCandidate& p) { return p.birth; });
      // Cannot fail: the list is not empty, and if the partner test applies at least one candidate
      // passes it.
      if (chosen == c.end()) chosen = first([](const ParentCandidate&) { return true; });
      out_.parents[i] = chosen->family;
      // Kept for breakLoops, which reports a dropped link at this line.
      parentLine_[static_cast<int>(i)] = chosen->line;
      for (const ParentCandidate& other : c)
        if (&other != &*chosen)
          report_.add(Note::SecondParentsIgnored, other.line,
                      file_.families[other.family].xref + " ignored: " + file_.individuals[i].xref +
                          " is the child of " + file_.families[chosen->family].xref);
    }
  }

  // An individual who would be their own ancestor loses the parents' link
  // that closes the loop; every chart and tree walk then ends.
  void breakLoops() {
    // Walks from each individual up through husband and wife, depth first, with its own stack in
    // place of recursion. Reaching someone who is still on the path means the path has come back
    // to its own start of the loop.
    const int n = static_cast<int>(file_.individuals.size());
    std::vector<char> state(static_cast<std::size_t>(n), 0);  // 0 new, 1 on the path, 2 done
    struct Step {
      int individual;
      int next;  // 0 husband, 1 wife, 2 done
    };
    std::vector<Step> path;
    for (int start = 0; start < n; ++start) {
      if (state[start] != 0) continue;
      path.push_back({start, 0});
      state[start] = 1;
      while (!path.empty()) {
        // The reference points into path, and the push_back below may move the elements, so s must
        // not be used after it; u is a copy.
        Step& s = path.back();
        const int u = s.individual;
        if (s.next >= 2 || out_.parents[u] < 0) {
          state[u] = 2;
          path.pop_back();
          continue;
        }
        const int f = out_.parents[u];
        // The first visit takes the husband, the second the wife, and after that next is 2 and the
        // individual is done.
        const int v = s.next++ == 0 ? out_.husband[f] : out_.wife[f];
        // Someone marked 2 has had all ancestors walked already, so no loop can come through them.
        if (v < 0 || state[v] == 2) continue;
        if (state[v] == 1) {
          report_.add(Note::FamilyLoop, parentLine_[u],
                      file_.individuals[u].xref + " would be their own ancestor through " +
                          file_.families[f].xref + "; that parents' link is dropped");
          // If A's father is B and B's father is A, the walk from A reaches B and then A again, so
          // B loses the parents and A keeps B. On the next turn B has no parents and is marked
          // done.
          out_.parents[u] = -1;
          continue;
        }
        state[v] = 1;
        path.push_back({v, 0});
      }
    }
  }

  // In the family's own order, then those only the children name.
  void collectChildren() {
    // Only the chosen parents count, so a child listed by two families appears in one of them.
    for (std::size_t f = 0; f < listed_.size(); ++f)
      for (const ListedChild& c : listed_[f])
        if (out_.parents[c.child] == static_cast<int>(f)) out_.children[f].push_back(c.child);
    for (std::size_t i = 0; i < out_.parents.size(); ++i) {
      int f = out_.parents[i];
      if (f >= 0 && !contains(out_.children[f], static_cast<int>(i)))
        out_.children[f].push_back(static_cast<int>(i));
    }
  }

  // Each individual's marriages in FAMS order, otherwise the file's order.
  void orderFamilies() {
    const int families = static_cast<int>(file_.families.size());
    std::vector<char> kept(static_cast<std::size_t>(families), 0);
    for (int f = 0; f < families; ++f) {
      kept[f] = out_.husband[f] >= 0 || out_.wife[f] >= 0 || !out_.children[f].empty();
      if (!kept[f])
        report_.add(Note::EmptyFamily, file_.families[f].line, file_.families[f].xref + " left out");
    }
    for (auto& list : out_.marriages)
      list.erase(std::remove_if(list.begin(), list.end(), [&](int f) { return !kept[f]; }), list.end());

    // Each neighbouring pair in a marriage list makes the first family wait-free before the
    // second: after holds the followers, before the number still awaited. A pair that both
    // partners list is entered twice in both tables, so the counts still come out at 0.
    std::vector<std::vector<int>> after(static_cast<std::size_t>(families));
    std::vector<int> before(static_cast<std::size_t>(families), 0);
    for (const auto& list : out_.marriages)
      for (std::size_t k = 1; k < list.size(); ++k) {
        after[list[k - 1]].push_back(list[k]);
        ++before[list[k]];
      }
    // Gives the lowest position first, which keeps the file's order where FAMS says nothing. With
    // F1, F2, F3 in the file and one individual listing F3 then F1, the result is F2, F3, F1.
    std::priority_queue<int, std::vector<int>, std::greater<>> ready;
    for (int f = 0; f < families; ++f)
      if (kept[f] && before[f] == 0) ready.push(f);
    std::vector<char> placed(static_cast<std::size_t>(families), 0);
    int remaining = static_cast<int>(std::count(kept.begin(), kept.end(), 1));
    int lowest = 0;  // where to look for a family to place when a conflict leaves none ready
    while (remaining > 0) {
      // Every family left is waiting for another, as when one partner lists F1 then F2 and the
      // other F2 then F1. F1 is placed regardless and F2 follows. lowest never has to go back,
      // because a placed family stays placed.
      if (ready.empty()) {
        while (!kept[lowest] || placed[lowest]) ++lowest;
        report_.add(Note::MarriageOrderConflict, file_.families[lowest].line,
                    file_.families[lowest].xref + ": its partners' FAMS lists disagree on the order");
        // When the families it waited for are placed later, the count goes below 0 and so does not
        // make it ready a second time.
        before[lowest] = 0;
        ready.push(lowest);
      }
      const int f = ready.top();
      ready.pop();
      if (placed[f]) continue;
      placed[f] = 1;
      --remaining;
      out_.order.push_back(f);
      for (int g : after[f])
        if (--before[g] == 0 && !placed[g]) ready.push(g);
    }
  }

  const GedcomFile& file_;
  ImportReport& report_;
  FamilyLinks out_;
  std::unordered_map<std::string, int> individualIndex_, familyIndex_;
  std::vector<std::vector<ListedChild>> listed_;  // per family, in CHIL order
  std::vector<std::vector<ParentCandidate>> candidates_;
  // Per individual, the line of the link that named the chosen parents.
  std::unordered_map<int, int> parentLine_;
};

}  // namespace

FamilyLinks linkFamilies(const GedcomFile& file, ImportReport& report) { return Linker(file, report).run(); }

}  // namespace grv::gedcom
