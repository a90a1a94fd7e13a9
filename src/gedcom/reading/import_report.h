// What became of a GEDCOM file on its way into PAF's form: each kind of
// simplification and each problem of the input, with the GEDCOM line it
// was found on.
#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

namespace grv::gedcom {

enum class Note {
  // Problems of the input: always listed.
  UnreadableLine,
  LevelJump,
  UnknownCharset,
  UndecodableCharacter,
  NoHeader,
  DuplicateIdentifier,
  MissingLink,
  UnconfirmedSpouseLink,
  PartnerTwice,
  ChildTwice,
  FamilyLoop,
  MarriageOrderConflict,
  // Simplifications: counted, listed with --verbose.
  ReadAsAnsi,
  Transliterated,
  NameCut,
  PlaceNameCut,
  FurtherGivenNames,
  SuffixNotShown,
  RomanisedName,
  Underscores,
  SurnamesJoined,
  SuffixRead,
  NoFamilyName,
  TitleLeftOut,
  GivenAfterSurname,
  NamePrefixLeftOut,
  FurtherNames,
  PlaceShortened,
  DateApproximate,
  DualYear,
  JulianDate,
  DateConverted,
  DateImpossible,
  DateNonGedcom,
  DateDropped,
  EventFilled,
  EventFromEven,
  EventRecordLeftOut,
  DeathWithoutDate,
  SecondParentsIgnored,
  EmptyFamily,
};
inline constexpr int kNoteKinds = static_cast<int>(Note::EmptyFamily) + 1;

bool isProblem(Note kind);
// "links to missing records": the summary's words for a count of them.
const char* noteLabel(Note kind);

struct NoteEntry {
  Note kind;
  int line;  // 0 when no line can be named
  std::string text;
};

// For messages: the text with every control code shown as "?", so that no
// file can send escape sequences to the user's terminal.
std::string printable(const std::string& utf8);

class ImportReport {
 public:
  // The text is kept printable.
  void add(Note kind, int line, const std::string& text);
  // Counted only: for kinds that would list every byte of a damaged file.
  void count(Note kind, int times = 1);

  int countOf(Note kind) const { return counts_[static_cast<int>(kind)]; }
  const std::vector<NoteEntry>& entries() const { return entries_; }
  int problemCount() const;

 private:
  std::array<int, kNoteKinds> counts_{};
  std::vector<NoteEntry> entries_;
};

}  // namespace grv::gedcom
