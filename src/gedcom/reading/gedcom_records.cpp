/*
 * Turns the line tree into individuals and families, with the header's version and place form and
 * the person the tree starts from. readGedcomRecords makes one RecordReader over the tree, takes
 * the header values and home person first, then goes through the level 0 lines and builds an entry
 * for each INDI and FAM. The reader only looks at the tree and copies out what it needs; links
 * between people stay identifiers as text and are not resolved here. What a record cannot show is
 * collected in that record's own notes, while a missing header goes to the import report.
 */
#include "gedcom/reading/gedcom_records.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "gedcom/reading/event_records.h"

namespace grv::gedcom {
namespace {

// GEDCOM 7's null pointer: no link, not a missing one.
bool isVoid(const std::string& xref) { return xref == "@VOID@"; }

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Line feeds are trimmed too, since a CONT line puts them into the value above it.
std::string trimmed(const std::string& s) {
  auto first = s.find_first_not_of(" \t\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\n") - first + 1);
}

// The tags by which genealogy programs name the person their tree starts
// from: in the header or the submitter record pointing at the individual,
// or in the individual's record as a flag.
bool isHomePersonTag(const std::string& tag) {
  static constexpr std::array<const char*, 10> kTags = {
      "_HOME",       "_HOMEPERSON",  "_HOME_PERSON", "_HME",          "_ROOT",
      "_ROOTPERSON", "_ROOT_PERSON", "_STARTPERSON", "_START_PERSON", "_PROBAND"};
  for (const char* t : kTags)
    if (tag == t) return true;
  return false;
}

// An empty value is not a no: a bare "1 _HOME" counts as a set flag.
bool isNo(const std::string& value) {
  const std::string v = upper(trimmed(value));
  return v == "N" || v == "NO" || v == "0" || v == "FALSE";
}

// Holds a reference to the tree, which must outlive the reader.
class RecordReader {
 public:
  explicit RecordReader(const GedcomTree& tree) : t_(tree) {}

  GedcomLink link(int line) const {
    GedcomLink out;
    out.xref = trimmed(t_.lines[line].value);
    out.line = t_.lines[line].lineNumber;
    // The line number is kept, so a void HUSB or WIFE still gives a link with a line but no
    // identifier; links() drops such entries.
    if (isVoid(out.xref)) out.xref.clear();
    // A PEDI line settles the matter even when its value is empty; the two tags below are then not
    // looked at.
    if (int p = t_.child(line, "PEDI"); p >= 0) {
      out.pedigree = upper(trimmed(t_.lines[p].value));
      return out;
    }
    // Family Tree Maker, Ancestry and RootsMagic say it under CHIL, for
    // each parent: "Natural", "Adopted", "Step", "Foster" ...
    for (const char* tag : {"_FREL", "_MREL"})
      if (int r = t_.child(line, tag); r >= 0) {
        std::string relation = upper(trimmed(t_.lines[r].value));
        // The last relation other than by birth wins: "Adopted" with "Natural" gives ADOPTED,
        // "Step" with "Foster" gives FOSTER. When both are natural, pedigree stays empty.
        if (!relation.empty() && relation != "NATURAL" && relation != "BIRTH") out.pedigree = relation;
      }
    return out;
  }

  std::vector<GedcomLink> links(int record, const char* tag) const {
    std::vector<GedcomLink> out;
    for (int l : t_.children(record, tag)) {
      GedcomLink k = link(l);
      if (!k.xref.empty()) out.push_back(std::move(k));
    }
    return out;
  }

  // A NAME, or a ROMN, TRAN or FONE below it, with its pieces.
  GedcomName namePieces(int n, const char* tag) const {
    GedcomName out;
    out.value = t_.lines[n].value;
    out.line = t_.lines[n].lineNumber;
    out.tag = tag;
    // The text is kept untrimmed, but a piece of blanks alone does not count as present. A missing
    // line leaves both targets unchanged.
    auto part = [&](const char* tag, std::string& text, bool& has) {
      if (int p = t_.child(n, tag); p >= 0) {
        text = t_.lines[p].value;
        has = !trimmed(text).empty();
      }
    };
    part("GIVN", out.given, out.hasGiven);
    part("SURN", out.surname, out.hasSurname);
    part("NSFX", out.suffix, out.hasSuffix);
    // Takes the flag for the two prefixes, where it is not used.
    bool has = false;
    part("SPFX", out.surnamePrefix, has);
    part("NPFX", out.prefix, has);
    return out;
  }

  // The first NAME, with its variants; the further ones go into notes.
  GedcomName name(int record, std::vector<NoteEntry>& notes) const {
    const int first = t_.child(record, "NAME");
    if (first < 0) return {};
    GedcomName out = namePieces(first, "NAME");
    if (t_.lines[first].firstChild >= 0)
      for (const char* tag : {"ROMN", "TRAN", "FONE"})
        for (int v : t_.children(first, tag)) out.variants.push_back(namePieces(v, tag));
    // child() returned the first NAME, so any other NAME can only be among its later siblings.
    for (int further = t_.lines[first].nextSibling; further >= 0; further = t_.lines[further].nextSibling) {
      if (t_.lines[further].tag != "NAME") continue;
      const GedcomLine& l = t_.lines[further];
      const int type = t_.child(further, "TYPE");
      const std::string kind = type >= 0 ? trimmed(t_.lines[type].value) : "";
      notes.push_back({Note::FurtherNames, l.lineNumber,
                       "the further name \"" + trimmed(l.value) + "\"" +
                           (kind.empty() ? "" : " (" + kind + ")") + " not shown; the first NAME is used"});
    }
    return out;
  }

  GedcomIndividual individual(int record) const {
    const GedcomLine& l = t_.lines[record];
    GedcomIndividual out;
    out.xref = l.xref;
    out.line = l.lineNumber;
    out.name = name(record, out.notes);
    // Any other value, such as "U" or "X", leaves sex at its default.
    if (int s = t_.child(record, "SEX"); s >= 0) {
      std::string sex = upper(trimmed(t_.lines[s].value));
      if (sex == "M" || sex == "F") out.sex = sex[0];
    }
    // The result is indexed by EventKind, and each event is moved out once. readEvents also gets
    // out.notes, so its notes come after those on names.
    auto events = readEvents(t_, record, EventsOf::Individual, out.notes);
    out.birth = std::move(events[static_cast<std::size_t>(EventKind::Birth)]);
    out.christening = std::move(events[static_cast<std::size_t>(EventKind::Christening)]);
    out.death = std::move(events[static_cast<std::size_t>(EventKind::Death)]);
    out.burial = std::move(events[static_cast<std::size_t>(EventKind::Burial)]);
    out.childOf = links(record, "FAMC");
    out.spouseOf = links(record, "FAMS");
    return out;
  }

  GedcomFamily family(int record) const {
    const GedcomLine& l = t_.lines[record];
    GedcomFamily out;
    out.xref = l.xref;
    out.line = l.lineNumber;
    // Only the first HUSB and the first WIFE are read.
    if (int h = t_.child(record, "HUSB"); h >= 0) out.husband = link(h);
    if (int w = t_.child(record, "WIFE"); w >= 0) out.wife = link(w);
    out.children = links(record, "CHIL");
    // The temporary result lives until the end of the statement, long enough for the marriage to
    // be moved out of it.
    out.marriage = std::move(
        readEvents(t_, record, EventsOf::Family, out.notes)[static_cast<std::size_t>(EventKind::Marriage)]);
    return out;
  }

  // The first home-person tag of the file: a pointer anywhere, or a flag
  // directly in an individual's record.
  void homePerson(GedcomFile& file) const {
    // Goes through the lines in file order and stops at the first usable tag; "@VOID@", a flag
    // saying no, or a flag outside an individual lets the search go on.
    for (std::size_t k = 0; k < t_.lines.size(); ++k) {
      const GedcomLine& l = t_.lines[k];
      if (l.level == 0 || l.tag.empty() || l.tag[0] != '_' || !isHomePersonTag(l.tag)) continue;
      const std::string value = trimmed(l.value);
      if (isPointer(value) && !isVoid(value)) {
        file.homePerson = {value, l.lineNumber, ""};
      } else if (l.level == 1 && !isNo(value) && !isPointer(value)) {
        // The flag names nobody itself, so "1 _HOME Y" below "0 @I5@ INDI" gives "@I5@".
        const GedcomLine* record = recordOf(k);
        if (record == nullptr || record->tag != "INDI" || record->xref.empty()) continue;
        file.homePerson = {record->xref, l.lineNumber, ""};
      } else {
        continue;
      }
      file.homeTag = l.tag;
      return;
    }
  }

  // The value of HEAD's line `tag` below its line `parent`, "" when none.
  std::string header(const char* parent, const char* tag) const {
    // Only the first HEAD record is asked; a later one is not tried when the value is missing
    // there.
    for (int r : t_.records) {
      if (t_.lines[r].tag != "HEAD") continue;
      int above = t_.child(r, parent);
      int line = above >= 0 ? t_.child(above, tag) : -1;
      return line >= 0 ? trimmed(t_.lines[line].value) : "";
    }
    return "";
  }

 private:
  // The level 0 line above line index k.
  const GedcomLine* recordOf(std::size_t k) const {
    while (k > 0 && t_.lines[k].level > 0) --k;
    // A record's lines follow its level 0 line directly in the vector, so walking back reaches the
    // record that holds k.
    return t_.lines[k].level == 0 ? &t_.lines[k] : nullptr;
  }

  const GedcomTree& t_;
};

}  // namespace

GedcomFile readGedcomRecords(const GedcomTree& tree, ImportReport& report) {
  RecordReader reader(tree);
  GedcomFile file;
  file.version = reader.header("GEDC", "VERS");
  file.placeForm = reader.header("PLAC", "FORM");
  reader.homePerson(file);
  // Looks at the first record, not the first line, so blank or unreadable lines before HEAD do not
  // matter. Without a header the records are still read.
  bool header = !tree.records.empty() && tree.lines[tree.records.front()].tag == "HEAD";
  if (!header) report.add(Note::NoHeader, 1, "the file does not start with a 0 HEAD line");
  auto records = [&](const char* tag) {
    return std::count_if(tree.records.begin(), tree.records.end(),
                         [&](int r) { return tree.lines[r].tag == tag; });
  };
  // The counts size the vectors beforehand, so that they need not move their entries while
  // growing.
  file.individuals.reserve(static_cast<std::size_t>(records("INDI")));
  file.families.reserve(static_cast<std::size_t>(records("FAM")));
  // Entries keep the file's order. Other record types are passed over here, though homePerson()
  // has already searched their lines.
  for (int r : tree.records) {
    const std::string& tag = tree.lines[r].tag;
    if (tag == "INDI") file.individuals.push_back(reader.individual(r));
    else if (tag == "FAM") file.families.push_back(reader.family(r));
  }
  return file;
}

}  // namespace grv::gedcom
