/*
 * Turns the names, places, dates and events read from a GEDCOM file into PAF's own fields, and
 * reports what is changed or lost on the way. Name and place texts end in text(), which makes them
 * ASCII, cuts them to PAF's length and trades them for a number from names_. Dates go through
 * dates_, and the flags of its result become notes here. event() joins a date and a place. A note
 * carries the GEDCOM line it is about, so the line travels with the value through the calls.
 */
#include "gedcom/paf_fields.h"

#include <vector>

#include "gedcom/place_levels.h"
#include "person/names.h"

namespace grv::gedcom {
namespace {

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

std::string trimmed(const std::string& s) {
  auto first = s.find_first_not_of(" \t\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\n") - first + 1);
}

// Split at blanks and commas (GIVN may list names either way).
std::vector<std::string> givenNames(const std::string& s) {
  std::vector<std::string> out;
  std::string w;
  for (char c : s) {
    if (c == ' ' || c == '\t' || c == '\n' || c == ',') {
      // A moved-from string has no promised content, so clear() is what makes w an empty word
      // again. Empty words are not stored: "Anna, Maria" gives two names, not three.
      if (!w.empty()) out.push_back(std::move(w));
      w.clear();
    } else {
      w += c;
    }
  }
  if (!w.empty()) out.push_back(std::move(w));
  return out;
}

std::string joined(const std::vector<std::string>& v, std::size_t from, const char* between) {
  std::string out;
  for (std::size_t k = from; k < v.size(); ++k) out += (k > from ? between : "") + v[k];
  return out;
}

// SURN without its articles ("van", "de, la") where SPFX holds them, as
// some programs write it; the articles belong in front of the surname.
std::string withPrefix(const std::string& prefix, const std::string& surname) {
  const std::string articles = joined(givenNames(prefix), 0, " ");
  const std::string s = trimmed(surname);
  // The blank after the articles is part of the test. With the prefix "van", "van Berg" stays as
  // it is; with "de", "dekker" still becomes "de dekker".
  if (articles.empty() || s.rfind(articles + " ", 0) == 0) return surname;
  return articles + " " + s;
}

struct NameParts {
  std::string given, surname, suffix;
};

// "Given names /Surname/ suffix"; GIVN, SURN and NSFX win where given.
NameParts nameParts(const GedcomName& name) {
  NameParts p;
  const std::string& v = name.value;
  auto open = v.find('/');
  if (open == std::string::npos) {
    p.given = v;
  } else {
    p.given = v.substr(0, open);
    auto close = v.find('/', open + 1);
    // In "Ole /Berg/ Jr" the slashes stand at 4 and 9, so 4 characters from 5 on are taken:
    // "Berg". Without a second slash the whole rest is the surname and there is no suffix.
    p.surname = v.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    if (close != std::string::npos) p.suffix = v.substr(close + 1);
  }
  // The flags decide, not the texts: a flag set beside an empty text still replaces the part read
  // from the value.
  if (name.hasGiven) p.given = name.given;
  if (name.hasSurname) p.surname = withPrefix(name.surnamePrefix, name.surname);
  if (name.hasSuffix) p.suffix = name.suffix;
  return p;
}

// The date as the charts show it, without the blanks of missing parts.
std::string shownDate(const PackedDate& d) {
  // A blank is copied only behind a character that is not one, so a missing day or month leaves no
  // gap.
  std::string out;
  for (char c : dateText(d))
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  return trimmed(out);
}

}  // namespace

std::int16_t PafFields::text(const std::string& utf8, int line, Note cutKind) {
  AsciiText a = ascii_.ascii(utf8);
  if (a.transliterated) report_.add(Note::Transliterated, line, inQuotes(trimmed(utf8)) + " as " + inQuotes(a.text));
  // The length is measured after the change to ASCII, since that is the text stored. Exactly
  // kNameTextLength characters pass uncut.
  if (a.text.size() > paf::kNameTextLength) {
    std::string cut = a.text.substr(0, paf::kNameTextLength);
    report_.add(cutKind, line, inQuotes(a.text) + " cut to " + inQuotes(cut));
    // A blank left at the cut would only be trimmed away when shown.
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    a.text = cut;
  }
  return static_cast<std::int16_t>(names_.number(a.text));
}

std::array<std::int16_t, 5> PafFields::nameWords(const GedcomName& name) {
  std::array<std::int16_t, 5> words{};
  if (name.line == 0) return words;
  const NameParts p = nameParts(name);
  const int line = name.line;
  const std::vector<std::string> given = givenNames(p.given);
  words[0] = text(p.surname, line, Note::NameCut);
  if (given.size() > 0) words[1] = text(given[0], line, Note::NameCut);
  if (given.size() > 1) words[2] = text(given[1], line, Note::NameCut);
  // The order is surname, first, second and further given names, suffix. "Anna Maria Sofie Elise"
  // fills words 1 and 2 with "Anna" and "Maria", and word 3 with "Sofie Elise".
  if (given.size() > 2) {
    report_.add(Note::FurtherGivenNames, line, inQuotes(joined(given, 2, " ")) + " kept as a further name, not shown");
    words[3] = text(joined(given, 2, " "), line, Note::NameCut);
  }
  words[4] = text(p.suffix, line, Note::NameCut);
  return words;
}

PlaceRef PafFields::place(const std::string& place, int line, const std::string& ownForm) {
  PlaceRef ref;
  if (trimmed(place).empty()) return ref;
  const std::vector<std::string> levels = placeLevels(place);
  // The place's own form goes before the one of the file's header, unless it is blank.
  const std::string& form = trimmed(ownForm).empty() ? headerPlaceForm_ : ownForm;
  std::vector<std::string> kept = fourLevels(levels, form.empty() ? "" : ascii_.ascii(form).text);
  if (kept.size() < levels.size())
    report_.add(Note::PlaceShortened, line, inQuotes(trimmed(place)) + " as " + inQuotes(joined(kept, 0, ", ")));
  for (std::size_t k = 0; k < kept.size(); ++k) ref.levels[k] = text(kept[k], line, Note::PlaceNameCut);
  return ref;
}

PackedDate PafFields::date(const std::string& value, int line) {
  const PafDate d = dates_.read(value);
  const std::string v = inQuotes(trimmed(value));
  const std::string shown = shownDate(d.date);
  if (!d.dropped.empty()) report_.add(Note::DateDropped, line, v + " dropped: " + d.dropped);
  if (!d.convertedFrom.empty())
    report_.add(Note::DateConverted, line, v + " converted from the " + d.convertedFrom + " calendar: " + shown);
  if (d.dualYear) report_.add(Note::DualYear, line, v + " kept with its later year, " + shown);
  // Every approximate date has at least one of these three reasons, so the note never ends without
  // one. For "1716/19" the second reads "19 is not the year after 1716".
  if (d.approximate) {
    std::vector<std::string> why;
    if (d.qualified) why.push_back("kept as its first date");
    if (!d.oddDualYear.empty())
      why.push_back("kept with its first year (" + d.oddDualYear.substr(d.oddDualYear.find('/') + 1) +
                    " is not the year after " + d.oddDualYear.substr(0, d.oddDualYear.find('/')) + ")");
    if (d.spansYears) why.push_back("kept as " + shown + ", the Gregorian year it begins in");
    report_.add(Note::DateApproximate, line, v + " " + joined(why, 0, "; "));
  }
  if (d.julian) report_.add(Note::JulianDate, line, v + " kept as written");
  return d.date;
}

Event PafFields::event(const GedcomEvent& e) {
  Event out;
  // A line of 0 means the event has no such value; the field then keeps its default and no note is
  // made.
  if (e.dateLine) out.date = date(e.date, e.dateLine);
  if (e.placeLine) out.place = place(e.place, e.placeLine, e.placeForm);
  return out;
}

}  // namespace grv::gedcom
