/*
 * Collects an individual's or a family's events from the lines below its record. readEvents()
 * first lists the lines that match a row of kEventTags, by tag or by an EVEN's TYPE, then picks
 * for each kind of event the earliest row found and hands it to a fresh EventReader. The reader
 * takes the first record as the base, lets later ones fill a missing date or place, and leaves out
 * those that contradict it. What was filled, left out or read from an EVEN is added to the
 * caller's notes.
 */
#include "gedcom/reading/event_records.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace grv::gedcom {
namespace {

// One row of the table of events. A row's position is its rank, so moving rows of the same kind
// changes which record is preferred. Unused places in evenTypes hold "", which names() must not
// match.
struct EventTag {
  EventKind kind;
  std::string_view tag;
  // The TYPE of an EVEN that tells of this event, in lower case.
  std::array<std::string_view, 4> evenTypes;
};

// Each event's tags in their order of preference.
// clang-format off
constexpr std::array<EventTag, 7> kEventTags = {{
    {EventKind::Birth,       "BIRT", {"birth", "born", "birt", ""}},
    {EventKind::Christening, "CHR",  {"christening", "christened", "chr", ""}},
    {EventKind::Christening, "BAPM", {"baptism", "baptised", "baptized", "bapm"}},
    {EventKind::Death,       "DEAT", {"death", "died", "deat", ""}},
    {EventKind::Burial,      "BURI", {"burial", "buried", "buri", ""}},
    {EventKind::Burial,      "CREM", {"cremation", "cremated", "crem", ""}},
    {EventKind::Marriage,    "MARR", {"marriage", "married", "marr", "wedding"}},
}};
// clang-format on

const char* eventName(EventKind kind) {
  switch (kind) {
    case EventKind::Birth: return "birth";
    case EventKind::Christening: return "christening";
    case EventKind::Death: return "death";
    case EventKind::Burial: return "burial";
    case EventKind::Marriage: return "marriage";
  }
  return "";
}

std::string trimmed(const std::string& s) {
  auto first = s.find_first_not_of(" \t\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\n") - first + 1);
}

// Blank runs as one blank, letters in capitals: "12 Mar  1850" and
// "12 MAR 1850" are one date.
std::string comparable(const std::string& s) {
  // The text is trimmed first, so a blank can only follow a letter or figure already copied, and
  // out never begins or ends with one.
  std::string out;
  for (char c : trimmed(s)) {
    const bool blank = c == ' ' || c == '\t' || c == '\n';
    if (blank && !out.empty() && out.back() == ' ') continue;
    out += blank ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

std::string quoted(const std::string& s) { return "\"" + trimmed(s) + "\""; }

// An EVEN's TYPE as the table holds it: lower case, no full stop at the end.
std::string evenType(const GedcomTree& tree, int even) {
  // An EVEN without a TYPE gives "", which matches no row. "Born." becomes "born" and matches
  // Birth.
  const int type = tree.child(even, "TYPE");
  if (type < 0) return {};
  std::string t = trimmed(tree.lines[type].value);
  while (!t.empty() && t.back() == '.') t.pop_back();
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t;
}

// The test for an empty type matters: the unused places of the table hold "", so without it an
// EVEN without a TYPE would be taken for a birth, the first row.
bool names(const EventTag& row, const std::string& type) {
  return !type.empty() && std::find(row.evenTypes.begin(), row.evenTypes.end(), type) != row.evenTypes.end();
}

// A line found to tell of an event. An entry with even set has a TYPE that is not blank, since
// names() accepted it, and what() relies on that.
struct Tagged {
  int at;  // line index
  std::size_t row;  // in kEventTags
  bool even;
};

// Gathers one event. The result builds up in out_ and is moved out at the end, so a reader serves
// for a single read(). It refers to the tree and the notes without owning them, and both must
// outlive it.
class EventReader {
 public:
  EventReader(const GedcomTree& tree, EventKind kind, std::vector<NoteEntry>& notes)
      : t_(tree), kind_(kind), notes_(notes) {}

  // The records of the row: the event's own tags first, then the EVEN
  // records that name it.
  GedcomEvent read(const std::vector<Tagged>& tagged, std::size_t row, std::string tag) {
    tag_ = std::move(tag);
    const Tagged* first = nullptr;
    // Two passes, because the order of the calls to take() decides the outcome: the first record
    // is the base and the others are measured against it. A BIRT thus comes before an EVEN of TYPE
    // "birth" even when the EVEN stands earlier in the file.
    for (bool even : {false, true})
      for (const Tagged& t : tagged) {
        // Other rows are passed over. Where CHR and BAPM both occur, only the records of the CHR
        // row are read.
        if (t.row != row || t.even != even) continue;
        take(t, first == nullptr);
        if (first == nullptr) first = &t;
      }
    // Tested after all records are read, as a later one may have filled the gap. first is not null
    // here because readEvents() only asks for a row it found in tagged.
    if (kind_ == EventKind::Death && !out_.dateLine && !out_.placeLine) {
      const GedcomLine& l = t_.lines[first->at];
      const std::string value = trimmed(l.value);
      notes_.push_back({Note::DeathWithoutDate, l.lineNumber,
                        (first->even ? what(*first) : quoted(l.tag + " " + value)) +
                            ": a death without a date or place, which the charts cannot show"});
    }
    return std::move(out_);
  }

 private:
  // The value of the record's DATE or PLAC line; -1 when it has none or a blank one.
  int valueLine(int record, const char* tag) const {
    // A DATE or PLAC with nothing but blanks counts as missing, so that another record can still
    // fill it.
    const int line = t_.child(record, tag);
    return line >= 0 && t_.lines[line].value.find_first_not_of(" \t\n") != std::string::npos ? line : -1;
  }

  std::string what(const Tagged& r) const {
    return r.even ? "an EVEN of TYPE " + quoted(t_.lines[t_.child(r.at, "TYPE")].value)
                  : "another " + tag_ + " record";
  }

  void take(const Tagged& r, bool first) {
    const int date = valueLine(r.at, "DATE"), place = valueLine(r.at, "PLAC");
    const int lineNumber = t_.lines[r.at].lineNumber;
    // The event's line is that of its first record, even if its date or place later comes from
    // another.
    if (first) {
      out_.line = lineNumber;
      if (date >= 0) setDate(date);
      if (place >= 0) setPlace(place);
      if (r.even)
        notes_.push_back({Note::EventFromEven, lineNumber, what(r) + " read as the " + eventName(kind_)});
      return;
    }
    // A record that says otherwise than the first is another account of
    // the event, not the rest of it: nothing of it is taken.
    const bool otherDate =
        date >= 0 && out_.dateLine && comparable(t_.lines[date].value) != comparable(out_.date);
    // Only two values that are both there can disagree. "12 Mar  1850" against "12 MAR 1850" is no
    // conflict, and neither is a place where the event has none yet.
    const bool otherPlace =
        place >= 0 && out_.placeLine && comparable(t_.lines[place].value) != comparable(out_.place);
    if (otherDate || otherPlace) {
      notes_.push_back({Note::EventRecordLeftOut, lineNumber,
                        what(r) + " (" + listed(lineValue(date), lineValue(place)) + ") left out; the " +
                            eventName(kind_) + " keeps " +
                            listed(out_.dateLine ? out_.date : "", out_.placeLine ? out_.place : "")});
      // out_ is unchanged here, so the next record is again compared with the values kept so far.
      return;
    }
    const bool fillsDate = date >= 0 && !out_.dateLine;
    const bool fillsPlace = place >= 0 && !out_.placeLine;
    // A record that merely repeats what is known, or has neither date nor place, adds nothing and
    // gets no note.
    if (!fillsDate && !fillsPlace) return;
    std::string taken = std::string("the ") + eventName(kind_) + "'s ";
    if (fillsDate) taken += "date " + quoted(t_.lines[date].value);
    if (fillsDate && fillsPlace) taken += " and ";
    if (fillsPlace) taken += "place " + quoted(t_.lines[place].value);
    if (fillsDate) setDate(date);
    if (fillsPlace) setPlace(place);
    notes_.push_back({Note::EventFilled, lineNumber, taken + " taken from " + what(r)});
    if (r.even)
      notes_.push_back({Note::EventFromEven, lineNumber, what(r) + " read as the " + eventName(kind_)});
  }

  std::string lineValue(int line) const { return line >= 0 ? t_.lines[line].value : std::string(); }

  // "\"1851\", \"Bergen\"": a date and a place, either perhaps "".
  static std::string listed(const std::string& date, const std::string& place) {
    std::string out;
    for (const std::string* part : {&date, &place}) {
      if (trimmed(*part).empty()) continue;
      out += (out.empty() ? "" : ", ") + quoted(*part);
    }
    return out.empty() ? "nothing" : out;
  }

  // The line number also serves as the sign that a date is there: take() and read() test dateLine,
  // not the text. setPlace() does the same with placeLine.
  void setDate(int line) {
    out_.date = t_.lines[line].value;
    out_.dateLine = t_.lines[line].lineNumber;
  }

  void setPlace(int line) {
    out_.place = t_.lines[line].value;
    out_.placeLine = t_.lines[line].lineNumber;
    // The form describes the levels of this very place, so it is taken together with it.
    if (int f = t_.child(line, "FORM"); f >= 0) out_.placeForm = t_.lines[f].value;
  }

  const GedcomTree& t_;
  EventKind kind_;
  std::vector<NoteEntry>& notes_;
  std::string tag_;
  GedcomEvent out_;
};

}  // namespace

std::array<GedcomEvent, kEventKinds> readEvents(const GedcomTree& tree, int record, EventsOf of,
                                                std::vector<NoteEntry>& notes) {
  // Both sides must agree: a marriage is wanted only from a family, and the other kinds only from
  // an individual.
  auto wanted = [of](EventKind kind) { return (kind == EventKind::Marriage) == (of == EventsOf::Family); };
  // Each line below the record that tells of an event, with the row of its
  // tag, found in one pass.
  std::vector<Tagged> tagged;
  for (int c = tree.lines[record].firstChild; c >= 0; c = tree.lines[c].nextSibling) {
    const std::string& tag = tree.lines[c].tag;
    // A cheap way past most other lines. It holds because EVEN and the tags in the table have
    // three or four letters; a tag of another length added there would never be found.
    if (tag.size() != 3 && tag.size() != 4) continue;
    const bool even = tag == "EVEN";
    const std::string type = even ? evenType(tree, c) : std::string();
    for (std::size_t k = 0; k < kEventTags.size(); ++k)
      if (wanted(kEventTags[k].kind) &&
          (even ? names(kEventTags[k], type) : std::string_view(tag) == kEventTags[k].tag)) {
        if (tagged.empty()) tagged.reserve(8);
        tagged.push_back({c, k, even});
        break;
      }
  }
  std::array<GedcomEvent, kEventKinds> out;
  // The index is the EventKind itself, so kEventKinds must stay equal to the number of its values.
  for (std::size_t kind = 0; kind < out.size(); ++kind) {
    // The table's size stands for "no row found". With a BAPM (row 2) and an EVEN of TYPE
    // "christened" (row 1) the best is 1, and the christening is read from the EVEN.
    std::size_t best = kEventTags.size();
    for (const Tagged& t : tagged)
      if (static_cast<std::size_t>(kEventTags[t.row].kind) == kind) best = std::min(best, t.row);
    if (best != kEventTags.size())
      out[kind] = EventReader(tree, static_cast<EventKind>(kind), notes)
                      .read(tagged, best, std::string(kEventTags[best].tag));
  }
  return out;
}

}  // namespace grv::gedcom
