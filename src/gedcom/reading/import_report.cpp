/*
 * Keeps the tally and the list of what happened to the input, and words each kind of note. An
 * added note raises a counter and stores an entry whose text has gone through printable(); a
 * counted one raises the counter alone. Both share one array indexed by the value of Note, so the
 * order of that enum carries meaning: isProblem() splits it at one point, and problemCount() sums
 * the counters before it.
 */
#include "gedcom/reading/import_report.h"

namespace grv::gedcom {

// The kinds declared before ReadAsAnsi are problems, that one and those after it simplifications.
// A new problem kind must be declared above ReadAsAnsi, or problemCount() will miss it.
bool isProblem(Note kind) { return static_cast<int>(kind) < static_cast<int>(Note::ReadAsAnsi); }

// Without a default case, a compiler that checks switches over enums can point out a kind that has
// no label.
const char* noteLabel(Note kind) {
  switch (kind) {
    case Note::UnreadableLine: return "lines that could not be read";
    case Note::LevelJump: return "lines more than one level below the line above";
    case Note::UnknownCharset: return "unknown character sets, read as UTF-8";
    case Note::UndecodableCharacter: return "characters that could not be read";
    case Note::NoHeader: return "files without a 0 HEAD line";
    case Note::DuplicateIdentifier: return "records whose identifier was already used";
    case Note::MissingLink: return "links to missing records";
    case Note::UnconfirmedSpouseLink: return "spouse links the family does not confirm";
    case Note::PartnerTwice: return "families naming one individual as both partners";
    case Note::ChildTwice: return "children listed twice in one family";
    case Note::FamilyLoop: return "individuals in a loop of families (parents dropped)";
    case Note::MarriageOrderConflict: return "marriages whose order conflicts";
    case Note::ReadAsAnsi: return "bytes that were not UTF-8, read as Windows-1252";
    case Note::Transliterated: return "texts with letters code page 437 lacks, transliterated";
    case Note::NameCut: return "names cut to 16 characters";
    case Note::PlaceNameCut: return "place names cut to 16 characters";
    case Note::FurtherGivenNames: return "names with more than two given names (the rest not shown)";
    case Note::SuffixNotShown: return "suffixes with no room beside the second given name (not shown)";
    case Note::RomanisedName:
      return "names without Latin letters, read from the file's romanised form (ROMN, FONE)";
    case Note::Underscores: return "names with underscores between words, read as blanks (Edward_VII)";
    case Note::SurnamesJoined: return "second surnames between slashes, joined to the first";
    case Note::SuffixRead: return "suffixes after the surname (Jr., III ...), put after the given names";
    case Note::NoFamilyName:
      return "names of a slashed part and a regnal number (/William/ I), read as given names without a surname";
    case Note::TitleLeftOut: return "titles after the surname (Anne /Boleyn/ Queen of England), left out";
    case Note::GivenAfterSurname:
      return "names written surname first (/Kovacs/ Janos), the rest read as given names";
    case Note::NamePrefixLeftOut: return "name prefixes and titles (NPFX: Dr., Sir ...), not shown";
    case Note::FurtherNames: return "further names of an individual (married names, aka ...), not shown";
    case Note::PlaceShortened: return "places of more than four levels shortened";
    case Note::DateApproximate:
      return "dates approximate (BET ... AND, FROM ... TO, INT ...), the first date kept";
    case Note::DualYear: return "dual years, the later year kept";
    case Note::JulianDate: return "Julian dates, kept as written";
    case Note::DateConverted: return "French Republican and Hebrew dates, converted to Gregorian";
    case Note::DateImpossible: return "impossible dates (31 APR, 29 FEB 1900 ...), the day left out";
    case Note::DateNonGedcom: return "dates read from a non-GEDCOM form (1850-03-12)";
    case Note::DateDropped: return "dates dropped (other calendars, phrases, years out of range)";
    case Note::EventFilled: return "dates and places of an event taken from its second record";
    case Note::EventFromEven:
      return "EVEN records read as the birth, christening, death, burial or marriage they name";
    case Note::EventRecordLeftOut: return "further records of an event with another date or place, left out";
    case Note::DeathWithoutDate:
      return "deaths without a date or place (DEAT Y), which the charts cannot show";
    case Note::SecondParentsIgnored: return "second parents' families ignored";
    case Note::EmptyFamily: return "families without partners or children, left out";
  }
  // Reached only by a value that matches no case; the caller still gets a valid string, not null.
  return "";
}

std::string printable(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // A plain char may be signed: a byte such as 0xC3 would then be negative, pass the test for c
    // < 0x20 and turn accented letters into question marks.
    auto c = static_cast<unsigned char>(utf8[i]);
    auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
    if (c < 0x20 || c == 0x7F) {
      // Tabs and line breaks end here too, so an entry's text stays on one line.
      out += '?';
    } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {  // C1 control codes
      out += '?';
      ++i;
    } else {
      out += utf8[i];
    }
  }
  return out;
}

void ImportReport::add(Note kind, int line, const std::string& text) {
  ++counts_[static_cast<int>(kind)];
  entries_.push_back({kind, line, printable(text)});
}

// Leaves no entry, so countOf() can exceed the number of entries of that kind.
void ImportReport::count(Note kind, int times) { counts_[static_cast<int>(kind)] += times; }

int ImportReport::problemCount() const {
  int n = 0;
  for (int k = 0; k < kNoteKinds; ++k)
    if (isProblem(static_cast<Note>(k))) n += counts_[k];
  return n;
}

}  // namespace grv::gedcom
