// Names as the genealogist wrote them, on the chart page: what follows the
// surname's slashes read rule by rule (a second surname, a suffix, a
// regnal name, a title left out, Eastern order), underscores, the
// romanised form of a name in another script, capitals after
// transliteration; each rule counted for the summary.
#include "chart_screen.h"
#include "find/find_list.h"
#include "wallchart/printing/wall_print_cells.h"

namespace grv::gedcom::test {
namespace {

// The name kinds the summary counts.
constexpr Note kNameNotes[] = {Note::FurtherGivenNames, Note::SuffixNotShown, Note::RomanisedName,
                               Note::Underscores,       Note::SurnamesJoined, Note::SuffixRead,
                               Note::NoFamilyName,      Note::TitleLeftOut,   Note::GivenAfterSurname,
                               Note::NamePrefixLeftOut, Note::FurtherNames,   Note::Transliterated};

// The person as the only child of a couple, so that the chart page lists
// the name as grv shows it.
std::string asChild(const std::string& nameLines) {
  return gedcomFile(
      "0 @I1@ INDI\n1 NAME Far /Test/\n1 SEX M\n1 FAMS @F1@\n"
      "0 @I2@ INDI\n1 NAME Mor /Test/\n1 SEX F\n1 FAMS @F1@\n"
      "0 @I3@ INDI\n" +
      nameLines +
      "\n1 FAMC @F1@\n"
      "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n");
}

// The child's name in the chart page's children list.
std::string shownChild(Imported& f) {
  ChartScreen screen(f);
  if (!screen.loaded) return "(not loaded)";
  screen.draw(1);
  std::string name = screen.h.text(17, 16, 33);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

struct RuleCase {
  const char* nameLines;  // NAME and its parts, at level 1 and 2
  const char* shown;  // in the children list of the chart page
  std::vector<Note> counted;  // the name kinds counted, once each
};

void expectShownAndCounted(const RuleCase& c) {
  SCOPED_TRACE(c.nameLines);
  Imported f(asChild(c.nameLines));
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(shownChild(f), c.shown);
  for (Note kind : kNameNotes)
    EXPECT_EQ(f.count(kind), std::count(c.counted.begin(), c.counted.end(), kind)) << noteLabel(kind);
}

// clang-format off
const RuleCase kAfterTheSurname[] = {
    // A second slashed part joins the surname.
    // í and ó are kept; code page 437 has no capitals for them.
    {"1 NAME Juan /García/ /López/", "Juan GARCIA LOPEZ", {Note::SurnamesJoined}},
    {"1 NAME Juan /Garcia/ y /Lopez/", "Juan GARCIA Y LOPEZ", {Note::SurnamesJoined}},
    {"1 NAME Ana /Ruiz/ /Gil/ Jr.", "Ana Jr. RUIZ GIL", {Note::SurnamesJoined, Note::SuffixRead}},
    // Generation and regnal numbers, Esq. and their like are the suffix,
    // shown after the given names.
    {"1 NAME John /Smith/, Jr.", "John Jr. SMITH", {Note::SuffixRead}},
    {"1 NAME John /Smith/ Jr", "John Jr SMITH", {Note::SuffixRead}},
    {"1 NAME John /Smith/ Snr.", "John Snr. SMITH", {Note::SuffixRead}},
    {"1 NAME John /Smith/ Jnr", "John Jnr SMITH", {Note::SuffixRead}},
    {"1 NAME John /Smith/ 2nd", "John 2nd SMITH", {Note::SuffixRead}},
    {"1 NAME John /Smith/ 4th", "John 4th SMITH", {Note::SuffixRead}},
    {"1 NAME John /Smith/ Esq.", "John Esq. SMITH", {Note::SuffixRead}},
    {"1 NAME John /Smith/ III,", "John III SMITH", {Note::SuffixRead}},
    {"1 NAME John /Smith/ Sr., Esq.", "John Sr., Esq. SMITH", {Note::SuffixRead}},
    {"1 NAME Mary Ann /Smith/ Jr.", "Mary Ann Jr. SMITH", {Note::SuffixRead}},
    {"1 NAME /Smith/ Jr.", "Jr. SMITH", {Note::SuffixRead}},
    // A slashed part and a regnal number alone: no family name.
    {"1 NAME /William/ I", "William I", {Note::NoFamilyName}},
    {"1 NAME /Kamanawa/II", "Kamanawa II", {Note::NoFamilyName}},
    {"1 NAME /William Pitt Leleiohoku/I", "William Pitt I", {Note::NoFamilyName, Note::FurtherGivenNames}},
    {"1 NAME /John/ XXIII", "John XXIII", {Note::NoFamilyName}},
    // Other text after the surname, given names before it: a title.
    {"1 NAME Anne /Boleyn/ Queen of England", "Anne BOLEYN", {Note::TitleLeftOut}},
    {"1 NAME Pedro /Alvarez/ y Cabral", "Pedro ALVAREZ", {Note::TitleLeftOut}},
    {"1 NAME John /Smith/ Jr. of Boston", "John Jr. SMITH", {Note::SuffixRead, Note::TitleLeftOut}},
    {"1 NAME Anne /Boleyn/ Queen of England\n2 GIVN Anne\n2 SURN Boleyn", "Anne BOLEYN", {Note::TitleLeftOut}},
    // Other text after the surname with nothing before it: given names.
    {"1 NAME /Kovács/ János", "János KOVACS", {Note::GivenAfterSurname}},
    {"1 NAME /Kovacs/ Janos Jr.", "Janos Jr. KOVACS", {Note::GivenAfterSurname, Note::SuffixRead}},
    {"1 NAME /Kovacs/ Janos\n2 GIVN Janos\n2 SURN Kovacs", "Janos KOVACS", {}},
    // Names that read as before.
    {"1 NAME John /Smith/", "John SMITH", {}},
    {"1 NAME John Henry /Smith/", "John Henry SMITH", {}},
    {"1 NAME John /Smith/\n2 NSFX Jr.", "John Jr. SMITH", {}},
    // Underscores join words.
    {"1 NAME Edward_VII /Wettin/", "Edward VII WETTIN", {Note::Underscores}},
    {"1 NAME Henry_VIII", "Henry VIII", {Note::Underscores}},
    {"1 NAME Jan /van_Gogh/", "Jan VAN GOGH", {Note::Underscores}},
    {"1 NAME Edward /Wettin/\n2 GIVN Edward_VII", "Edward VII WETTIN", {Note::Underscores}},
    // The pieces' commas.
    {"1 NAME Robert /de Clermont/\n2 SPFX de,\n2 SURN CLERMONT", "Robert DE CLERMONT", {}},
    {"1 NAME Robert /de Clermont/\n2 SURN de, CLERMONT", "Robert DE CLERMONT", {}},
    {"1 NAME John /Smith/\n2 NSFX Jr., Esq.", "John Jr. Esq. SMITH", {}},
    // Titles before the name have no place in PAF.
    {"1 NAME Dr. John /Smith/\n2 NPFX Dr.\n2 GIVN John", "John SMITH", {Note::NamePrefixLeftOut}},
    {"1 NAME Sir Walter /Raleigh/\n2 NPFX Sir\n2 GIVN Walter\n2 SURN Raleigh", "Walter RALEIGH", {Note::NamePrefixLeftOut}},
};
// clang-format on

TEST(NameRules, TheTextAfterTheSurnameIsReadRuleByRule) {
  for (const RuleCase& c : kAfterTheSurname) expectShownAndCounted(c);
}

// clang-format off
const RuleCase kScripts[] = {
    // The file's romanised form before our own transliteration.
    {"1 NAME /山田/ 太郎\n2 ROMN /Yamada/ Taro\n3 TYPE romaji", "Taro YAMADA", {Note::RomanisedName, Note::GivenAfterSurname}},
    {"1 NAME 太郎 /山田/\n2 ROMN Taro /Yamada/", "Taro YAMADA", {Note::RomanisedName}},
    {"1 NAME /山田/ 太郎\n2 ROMN\n3 GIVN Taro\n3 SURN Yamada", "Taro YAMADA", {Note::RomanisedName}},
    {"1 NAME /山田/ 太郎\n2 FONE /やまだ/ たろう\n3 TYPE kana\n2 ROMN /Yamada/ Taro", "Taro YAMADA", {Note::RomanisedName, Note::GivenAfterSurname}},
    {"1 NAME /山田/ 太郎\n2 FONE /Yamada/ Taro", "Taro YAMADA", {Note::RomanisedName, Note::GivenAfterSurname}},
    {"1 NAME /山田/ 太郎\n2 TRAN /Yamada/ Taro\n3 LANG ja-Latn", "Taro YAMADA", {Note::RomanisedName, Note::GivenAfterSurname}},
    {"1 NAME Taro /Yamada/\n2 ROMN Jiro /Tanaka/", "Taro YAMADA", {}},
    // Without a romanised form: our transliteration, each word with a capital.
    {"1 NAME /山田/ 太郎", "Tai Lang SHAN TIAN", {Note::GivenAfterSurname, Note::Transliterated, Note::Transliterated}},
    {"1 NAME /山田/ 太郎\n2 FONE /やまだ/ たろう", "Tai Lang SHAN TIAN", {Note::GivenAfterSurname, Note::Transliterated, Note::Transliterated}},
    {"1 NAME 泽东 /毛/", "Ze Dong MAO", {Note::Transliterated, Note::Transliterated}},
    {"1 NAME Иван /Петров/", "Ivan PETROV", {Note::Transliterated, Note::Transliterated}},
    // Þ before small letters is Th, then the surname in capitals; the
    // letters code page 437 has (ó, Æ, å) are kept.
    {"1 NAME Þórður /Þórðarson/", "Thórdur THORDARSON", {Note::Transliterated, Note::Transliterated}},
    {"1 NAME ÞÓRA /Jónsdóttir/", "THORA JONSDOTTIR", {Note::Transliterated}},
    {"1 NAME Æsa /Ødegård/", "Æsa ODEGÅRD", {Note::Transliterated}},
};
// clang-format on

TEST(NameRules, ANameInAnotherScriptIsReadFromItsRomanisedFormOrTransliteratedWithCapitals) {
  for (const RuleCase& c : kScripts) expectShownAndCounted(c);
}

// Each rule's line under --verbose: the name as written and what was made of it.
TEST(NameRules, EachRuleIsListedWithTheNameAsWritten) {
  Imported f(
      gedcomFile("0 @I1@ INDI\n1 NAME Juan /Garcia/ /Lopez/\n"  // line 8
                 "0 @I2@ INDI\n1 NAME John /Smith/, Jr.\n"  // 10
                 "0 @I3@ INDI\n1 NAME /William/ I\n"  // 12
                 "0 @I4@ INDI\n1 NAME Anne /Boleyn/ Queen of England\n"  // 14
                 "0 @I5@ INDI\n1 NAME /Kovacs/ Janos\n"  // 16
                 "0 @I6@ INDI\n1 NAME Henry_VIII\n"  // 18
                 "0 @I7@ INDI\n1 NAME /\xE5\xB1\xB1\xE7\x94\xB0/\n2 ROMN /Yamada/\n"  // 20, 21
                 "0 @I8@ INDI\n1 NAME John /Smith/\n2 NPFX Dr.\n"));  // 23
  std::vector<std::string> listed;
  for (const NoteEntry& e : f.result.report.entries())
    listed.push_back(std::to_string(e.line) + ": " + e.text);
  EXPECT_EQ(listed,
            (std::vector<std::string>{
                "8: \"Juan /Garcia/ /Lopez/\": the surname read as \"Garcia Lopez\"",
                "10: \"John /Smith/, Jr.\": \"Jr.\" read as the suffix",
                "12: \"/William/ I\": \"William\" read as given names and \"I\" as the suffix, without a "
                "surname",
                "14: \"Anne /Boleyn/ Queen of England\": \"Queen of England\" left out as a title",
                "16: \"/Kovacs/ Janos\": \"Janos\" read as given names",
                "18: \"Henry_VIII\": its underscores read as blanks",
                "21: \"/\xE5\xB1\xB1\xE7\x94\xB0/\" read from its ROMN \"/Yamada/\"",
                "23: \"Dr.\" before \"John /Smith/\" not shown",
            }));
}

// "Edward_VII": the regnal number is the second given name, so the wall
// chart's cell shows Edward over VII (not "Edward_VI", another king), and
// Find finds Henry VIII by his number.
TEST(NameRules, AnUnderscoredRegnalNumberIsASecondGivenNameOnTheWallChartAndInFind) {
  Imported f(
      gedcomFile("0 @I1@ INDI\n1 NAME Edward_VII\n1 SEX M\n1 FAMC @F1@\n"
                 "0 @I2@ INDI\n1 NAME Henry_VIII\n1 SEX M\n1 FAMC @F1@\n"
                 "0 @I3@ INDI\n1 NAME Edward_VI\n1 SEX M\n1 FAMC @F1@\n"
                 "0 @F1@ FAM\n1 CHIL @I1@\n1 CHIL @I2@\n1 CHIL @I3@\n"));
  ASSERT_EQ(f.result.failure, "");
  PersonCellFacts facts;
  facts.givenName1 = f.text(f.record(1).givenName1);
  facts.givenName2 = f.text(f.record(1).givenName2);
  facts.surname = f.text(f.record(1).surname);
  const CellLines cell = personCell(facts, 0, 0);
  EXPECT_EQ(cell[1].substr(1, 9), " Edward  ");
  EXPECT_EQ(cell[2].substr(1, 9), "   VII   ");

  ChartScreen screen(f);
  ASSERT_TRUE(screen.loaded);
  FindList find(screen.persons, f.names);
  std::vector<std::string> found;
  for (int k : find.matches("henry viii"))
    found.push_back(find.rows()[static_cast<std::size_t>(k)].givenNames);
  EXPECT_EQ(found, (std::vector<std::string>{"Henry VIII"}));
  found.clear();
  for (int k : find.matches("edward vi"))
    found.push_back(find.rows()[static_cast<std::size_t>(k)].givenNames);
  EXPECT_EQ(found, (std::vector<std::string>{"Edward VI", "Edward VII"}));
}

}  // namespace
}  // namespace grv::gedcom::test
