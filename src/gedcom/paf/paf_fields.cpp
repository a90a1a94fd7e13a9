/*
 * Turns the names, places and dates of GEDCOM records into the number words and packed dates of
 * PAF records. Each name part and place level goes through text(), which transliterates it, cuts
 * it and swaps it for its number in the shared name file writer. Names are first split into parts,
 * places reduced to the levels that are kept, and dates read by the date reader. Where a value is
 * changed or shortened on the way, a note with its GEDCOM line goes into the shared report, so a
 * call adds both entries and notes.
 */
#include "gedcom/paf/paf_fields.h"

#include <vector>

#include "formats/name_file.h"
#include "gedcom/reading/name_parts.h"
#include "gedcom/reading/name_script.h"
#include "gedcom/reading/place_levels.h"
#include "host/cp437.h"
#include "person/names.h"

namespace grv::gedcom {
namespace {

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// A text of blanks alone gives an empty string, which callers use to tell a missing value from a
// written one.
std::string trimmed(const std::string& s) {
  auto first = s.find_first_not_of(" \t\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\n") - first + 1);
}

// The date as the charts show it, without the blanks of missing parts.
std::string shownDate(const PackedDate& d) {
  // A blank is copied only after a character that is not one, so the gaps of missing parts shrink
  // to single blanks; trimmed() then takes the one that may be left at the end.
  std::string out;
  for (char c : qualifiedDateText(d, true))
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  return trimmed(out);
}

}  // namespace

// The text from letters() has one byte per character in code page 437, so its size counts
// characters and a cut never splits a letter. It needs toUtf8 before it goes into the report,
// which is UTF-8.
std::int16_t PafFields::text(const std::string& utf8, int line, Note cutKind) {
  AsciiText a = ascii_.letters(utf8);
  if (a.transliterated)
    report_.add(Note::Transliterated, line, inQuotes(trimmed(utf8)) + " as " + inQuotes(toUtf8(a.text)));
  if (a.text.size() > kNameTextLength) {
    std::string cut = a.text.substr(0, kNameTextLength);
    report_.add(cutKind, line, inQuotes(toUtf8(a.text)) + " cut to " + inQuotes(toUtf8(cut)));
    // A blank left at the cut would only be trimmed away when shown.
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    a.text = cut;
  }
  // The number has to fit 16 bits; importToPaf compares the entry count with its limit only after
  // all texts have been numbered.
  return static_cast<std::int16_t>(names_.number(a.text));
}

std::array<std::int16_t, 5> PafFields::nameWords(const GedcomName& written) {
  std::array<std::int16_t, 5> words{};
  if (written.line == 0) return words;
  const GedcomName& name = nameToRead(written);
  // The addresses differ only when nameToRead chose another form than the name as written.
  if (&name != &written) {
    // A form given only in parts is put together for the note: given "Ze Dong" and surname "Mao"
    // show as "Ze Dong /Mao/".
    const std::string form =
        trimmed(name.value).empty() ? trimmed(name.given) + " /" + trimmed(name.surname) + "/" : name.value;
    report_.add(Note::RomanisedName, name.line,
                inQuotes(trimmed(written.value)) + " read from its " + std::string(name.tag) + " " +
                    inQuotes(trimmed(form)));
  }
  const NameParts p = nameParts(name);
  // From here on the notes carry the line of the form that was read, not that of the written name.
  const int line = name.line;
  noteNameRules(name, p);
  const std::vector<std::string>& given = p.given;
  words[0] = text(p.surname, line, Note::NameCut);
  if (given.size() > 0) words[1] = text(given[0], line, Note::NameCut);
  if (given.size() > 1) words[2] = text(given[1], line, Note::NameCut);
  // "Anna Maria Luise Charlotte" fills words 1 and 2 with Anna and Maria, and word 3 with "Luise
  // Charlotte".
  if (given.size() > 2) {
    report_.add(Note::FurtherGivenNames, line,
                inQuotes(joined(given, 2, " ")) + " kept as a further name, not shown");
    words[3] = text(joined(given, 2, " "), line, Note::NameCut);
  }
  words[4] = text(p.suffix, line, Note::NameCut);
  // The suffix keeps its own word whatever showSuffix does; this call only repeats it where the
  // charts will show it.
  if (words[4] != 0) showSuffix(words, given, p.suffix, line);
  return words;
}

// What each reading rule did, with the name as the file has it.
void PafFields::noteNameRules(const GedcomName& name, const NameParts& p) {
  const int line = name.line;
  // A name that no rule touched ends here without a note. A prefix of blanks alone gets past this
  // test but is trimmed before its own note below.
  if (!p.underscores && p.joinedSurname.empty() && !p.withoutFamilyName && p.suffixRead.empty() &&
      p.title.empty() && p.givenAfterSurname.empty() && name.prefix.empty())
    return;
  const std::string v = inQuotes(trimmed(name.value));
  if (p.underscores) report_.add(Note::Underscores, line, v + ": its underscores read as blanks");
  if (!p.joinedSurname.empty())
    report_.add(Note::SurnamesJoined, line, v + ": the surname read as " + inQuotes(p.joinedSurname));
  // This note already names the suffix, so the separate suffix note is its alternative and the
  // same reading is not reported twice.
  if (p.withoutFamilyName)
    report_.add(Note::NoFamilyName, line,
                v + ": " + inQuotes(joined(p.given, 0, " ")) + " read as given names and " +
                    inQuotes(p.suffix) + " as the suffix, without a surname");
  else if (!p.suffixRead.empty())
    report_.add(Note::SuffixRead, line, v + ": " + inQuotes(p.suffixRead) + " read as the suffix");
  if (!p.title.empty())
    report_.add(Note::TitleLeftOut, line, v + ": " + inQuotes(p.title) + " left out as a title");
  if (!p.givenAfterSurname.empty())
    report_.add(Note::GivenAfterSurname, line,
                v + ": " + inQuotes(p.givenAfterSurname) + " read as given names");
  if (!trimmed(name.prefix).empty())
    report_.add(Note::NamePrefixLeftOut, line,
                inQuotes(trimmed(name.prefix)) + " before " + v + " not shown");
}

void PafFields::noteRecords(const std::vector<NoteEntry>& notes) {
  for (const NoteEntry& n : notes) report_.add(n.kind, n.line, n.text);
}

// The charts show two given names and the surname: a suffix is shown after
// the last given name shown, in a given name word of its own while one is
// free, else with the second given name when the 16 characters allow.
void PafFields::showSuffix(std::array<std::int16_t, 5>& words, const std::vector<std::string>& given,
                           const std::string& suffix, int line) {
  // With no given name the suffix goes into word 1, with one into word 2. Reusing the number in
  // words[4] avoids transliterating and reporting the suffix again.
  if (given.size() < 2) {
    words[given.size() + 1] = words[4];
    return;
  }
  const std::string second = ascii_.letters(given[1]).text;
  // Measured after transliteration and before any cut: "William" and "Jr" make 10 characters and
  // fit, "Christopher" and "Junior" make 18 and do not, so word 2 keeps the given name alone.
  const std::string both = second + " " + ascii_.letters(suffix).text;
  if (both.size() <= kNameTextLength) {
    // The text is already code page 437; text() would read its bytes as UTF-8, so it goes straight
    // to the name file.
    words[2] = static_cast<std::int16_t>(names_.number(both));
    return;
  }
  report_.add(Note::SuffixNotShown, line,
              inQuotes(trimmed(suffix)) + " kept as a further name, not shown: " + inQuotes(toUtf8(both)) +
                  " is longer than 16 characters");
}

PlaceRef PafFields::place(const std::string& place, int line, const std::string& ownForm) {
  PlaceRef ref;
  if (trimmed(place).empty()) return ref;
  const std::vector<std::string> levels = placeLevels(place);
  // The place's own FORM wins; the header's serves only where that is missing or blank.
  const std::string& form = trimmed(ownForm).empty() ? headerPlaceForm_ : ownForm;
  std::vector<std::string> kept = fourLevels(levels, form.empty() ? "" : ascii_.ascii(form).text);
  if (kept.size() < levels.size())
    report_.add(Note::PlaceShortened, line,
                inQuotes(trimmed(place)) + " as " + inQuotes(joined(kept, 0, ", ")));
  // Each level is cut and reported by itself. fourLevels must return no more levels than
  // ref.levels has room for, as the index is not checked here.
  for (std::size_t k = 0; k < kept.size(); ++k) ref.levels[k] = text(kept[k], line, Note::PlaceNameCut);
  return ref;
}

PackedDate PafFields::date(const std::string& value, int line) {
  const PafDate d = dates_.read(value);
  // A date the reader took over unchanged returns without a note; otherwise one date may get
  // several.
  if (d.dropped.empty() && d.convertedFrom.empty() && !d.dualYear && !d.approximate && !d.julian &&
      !d.impossibleDay && !d.nonGedcom)
    return d.date;
  const std::string v = inQuotes(trimmed(value));
  const std::string shown = shownDate(d.date);
  if (!d.dropped.empty()) report_.add(Note::DateDropped, line, v + " dropped: " + d.dropped);
  if (d.nonGedcom) report_.add(Note::DateNonGedcom, line, v + " read as " + shown);
  if (d.impossibleDay)
    report_.add(Note::DateImpossible, line, v + " names a day its month does not have: kept as " + shown);
  if (!d.convertedFrom.empty())
    report_.add(Note::DateConverted, line,
                v + " converted from the " + d.convertedFrom + " calendar: " + shown);
  if (d.dualYear) report_.add(Note::DualYear, line, v + " kept with its later year, " + shown);
  if (d.approximate) {
    // More than one reason can hold for a date, so they are gathered into a single note. An odd
    // dual year "1640/45" is split at the slash and reads "45 is not the year after 1640".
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
  // A line of 0 means the event has no such entry, and the field keeps its default.
  if (e.dateLine) out.date = date(e.date, e.dateLine);
  if (e.placeLine) out.place = place(e.place, e.placeLine, e.placeForm);
  return out;
}

}  // namespace grv::gedcom
