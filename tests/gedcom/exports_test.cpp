// Files as the common genealogy programs export them, each with its own
// habits (vendor tags, name forms, character sets, line quirks): every
// individual, every family and every child link comes across, as grv loads
// the person file.
#include <numeric>

#include "gedcom_fixture.h"
#include "person/person_store.h"

namespace grv::gedcom::test {
namespace {

struct Couple {
  std::string husband, wife;  // first given names; "" for a partner the family lacks
  std::vector<std::string> children;  // in the order grv lists them
};

struct Export {
  const char* program;
  std::string bytes;
  int individuals;
  std::vector<Couple> couples;
  // "Given1 Given2 /Surname/" of records 1, 2, ..., in UTF-8: the name file
  // holds the letters code page 437 has.
  std::vector<std::string> names;
};

// The couple's record whose partner is the wife named, searched through
// every record of the husband (or of the wife, for a family without one).
int coupleRecord(const Imported& f, const Couple& c) {
  for (std::size_t n = 1; n < f.records.size(); ++n) {
    const Person& p = f.records[n];
    if (p.spouse == 0 || f.given(static_cast<int>(n)) != cp437(c.husband.empty() ? c.wife : c.husband))
      continue;
    if (f.given(p.spouse) == cp437(c.husband.empty() ? c.husband : c.wife)) return static_cast<int>(n);
  }
  return 0;
}

void expectCameAcross(const Export& e) {
  SCOPED_TRACE(e.program);
  Imported f(bytesOf(e.bytes));
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(f.result.individuals, e.individuals);
  EXPECT_EQ(f.result.families, static_cast<int>(e.couples.size()));
  for (std::size_t n = 0; n < e.names.size(); ++n)
    EXPECT_EQ(f.name(static_cast<int>(n + 1)), cp437(e.names[n])) << n + 1;
  int links = 0;
  for (const Couple& c : e.couples) {
    SCOPED_TRACE(c.husband + " and " + c.wife);
    const int r = coupleRecord(f, c);
    ASSERT_NE(r, 0);
    std::vector<std::string> children;
    for (const std::string& child : c.children) children.push_back(cp437(child));
    EXPECT_EQ(f.children(r), children);
    EXPECT_EQ(f.children(f.record(r).spouse), children);
    for (int child = f.record(r).firstChild; child != 0; child = f.record(child).nextSibling)
      EXPECT_TRUE(f.record(child).parent == r || f.record(child).parent == f.record(r).spouse)
          << f.given(child);
    links += static_cast<int>(c.children.size());
  }
  EXPECT_EQ(f.result.childLinks, links);
  EXPECT_EQ(f.result.report.problemCount(), 0);
  // grv's own load pass: one chart page per family.
  PersonStore persons;
  ASSERT_TRUE(persons.open(f.dir / "INDIV2.GRV"));
  persons.loadPersons();
  EXPECT_EQ(persons.lastPage(), static_cast<int>(e.couples.size()));
  EXPECT_EQ(persons.personCount(), f.result.personRecords);
}

std::string crlf(std::string s) {
  std::string out;
  for (char c : s) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

std::string crOnly(std::string s) {
  for (char& c : s)
    if (c == '\n') c = '\r';
  return s;
}

// Gramps: SUBM, SPFX beside SURN, a second NAME of TYPE aka, OBJE and NOTE
// records, CHAN everywhere, PEDI in mixed case.
const Export kGramps = {
    "Gramps 5.1",
    "0 HEAD\n1 SOUR Gramps\n2 VERS 5.1.6\n2 NAME Gramps\n1 DATE 23 DEC 2026\n2 TIME 10:00:00\n1 SUBM @SUBM@\n"
    "1 FILE /home/user/beethoven.ged\n1 COPR Copyright (c) 2026 User.\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n"
    "1 CHAR UTF-8\n1 LANG German\n0 @SUBM@ SUBM\n1 NAME User\n1 ADDR Street\n2 CONT Town\n"
    "0 @I0000@ INDI\n1 NAME Ludwig /van Beethoven/\n2 GIVN Ludwig\n2 SPFX van\n2 SURN Beethoven\n"
    "1 NAME Louis /van Beethoven/\n2 TYPE aka\n2 GIVN Louis\n1 SEX M\n1 BIRT\n2 TYPE Birth of Ludwig\n"
    "2 DATE 17 DEC 1770\n2 PLAC Bonn, K\xC3\xB6ln, Deutschland\n1 FAMC @F0000@\n2 PEDI Birth\n1 OBJE @O0000@\n"
    "1 NOTE @N0000@\n1 CHAN\n2 DATE 1 JAN 2020\n3 TIME 10:00:00\n"
    "0 @I0001@ INDI\n1 NAME Johann /van Beethoven/\n2 GIVN Johann\n2 SPFX van\n2 SURN Beethoven\n1 SEX M\n"
    "1 FAMS @F0000@\n1 CHAN\n2 DATE 1 JAN 2020\n"
    "0 @I0002@ INDI\n1 NAME Maria Magdalena /Keverich/\n2 GIVN Maria Magdalena\n2 SURN Keverich\n1 SEX F\n"
    "1 FAMS @F0000@\n"
    "0 @I0003@ INDI\n1 NAME Kaspar Anton /van Beethoven/\n1 SEX M\n1 FAMC @F0000@\n2 PEDI Birth\n"
    "0 @F0000@ FAM\n1 HUSB @I0001@\n1 WIFE @I0002@\n1 CHIL @I0000@\n1 CHIL @I0003@\n1 MARR\n2 TYPE Married\n"
    "2 DATE 12 NOV 1767\n1 CHAN\n2 DATE 1 JAN 2020\n"
    "0 @O0000@ OBJE\n1 FILE portrait.jpg\n2 FORM jpg\n2 TITL Portrait\n"
    "0 @N0000@ NOTE A note that Gramps cuts into CONC lines in the mid\n1 CONC dle of a word and goes on.\n"
    "0 TRLR\n",
    4,
    {{"Johann", "Maria", {"Ludwig", "Kaspar"}}},
    {"Ludwig /van Beethoven/", "Johann /van Beethoven/", "Maria Magdalena /Keverich/",
     "Kaspar Anton /van Beethoven/"}};

// RootsMagic: a byte order mark, _UID on every record, _PRIM on media
// links, _FREL/_MREL "Birth" under CHIL, a man married twice, SOUR records
// with long text.
const Export kRootsMagic = {
    "RootsMagic 8",
    "\xEF\xBB\xBF"
    "0 HEAD\n1 SOUR RootsMagic\n2 NAME RootsMagic\n2 VERS 8.0\n2 CORP RootsMagic, Inc.\n1 DEST RootsMagic\n"
    "1 DATE 23 DEC 2026\n1 FILE rm.ged\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Thomas /Carter/\n2 GIVN Thomas\n2 SURN Carter\n1 SEX M\n1 BIRT\n2 DATE 3 MAR 1820\n"
    "2 PLAC Leeds, Yorkshire, England\n2 SOUR @S1@\n3 PAGE p. 12\n3 QUAY 3\n1 FAMS @F1@\n1 FAMS @F2@\n"
    "1 OBJE\n2 FILE C:\\Pictures\\thomas.jpg\n2 FORM jpg\n2 _PRIM Y\n1 _UID 6C9E9A1B2F3D4E5F\n"
    "0 @I2@ INDI\n1 NAME Ann /Wood/\n1 SEX F\n1 DEAT\n2 DATE 1850\n1 FAMS @F1@\n1 _UID 1A2B\n"
    "0 @I3@ INDI\n1 NAME Jane /Hall/\n1 SEX F\n1 FAMS @F2@\n1 _UID 3C4D\n"
    "0 @I4@ INDI\n1 NAME William /Carter/\n1 SEX M\n1 FAMC @F1@\n1 _UID 5E6F\n"
    "0 @I5@ INDI\n1 NAME Mary /Carter/\n1 SEX F\n1 FAMC @F2@\n1 _UID 7A8B\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I4@\n2 _FREL Birth\n2 _MREL Birth\n1 MARR\n2 DATE 1845\n"
    "1 _UID 9C0D\n"
    "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I3@\n1 CHIL @I5@\n2 _FREL Birth\n2 _MREL Birth\n1 _UID 1E2F\n"
    "0 @S1@ SOUR\n1 TITL England, Parish Registers\n1 TEXT " +
        std::string(20000, 'x') + "\n2 CONC " + std::string(20000, 'y') +
        "\n1 _UID 3A4B\n"
        "0 TRLR\n",
    5,
    {{"Thomas", "Ann", {"William"}}, {"Thomas", "Jane", {"Mary"}}},
    {"Thomas /Carter/", "Ann /Wood/", "Jane /Hall/", "William /Carter/", "Mary /Carter/"}};

// Family Tree Maker / Ancestry: long numeric identifiers, _APID under the
// citations, _FREL/_MREL telling an adoptive family apart, FAMC without
// PEDI, dates as people type them, _MILT and _DNA vendor events, a place
// cut by CONC through a character.
const Export kFamilyTreeMaker = {
    "Family Tree Maker 2019 / Ancestry",
    "0 HEAD\n1 SOUR FTM\n2 VERS 24.0\n2 NAME Family Tree Maker for Windows\n2 CORP The Software MacKiev Company\n"
    "1 DATE 23 Dec 2026\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n1 SUBM @SUBM@\n"
    "1 _TREE Smith Family Tree\n2 RIN 12345\n2 _ENV prd\n0 @SUBM@ SUBM\n"
    "0 @I112233445566@ INDI\n1 NAME Robert /Miller/\n1 SEX M\n1 BIRT\n2 DATE Abt. 1850\n"
    "2 PLAC Springfield, Sangamon, Illinois, USA\n2 SOUR @S998877@\n3 PAGE Year: 1850\n3 _APID 1,8054::123456\n"
    "1 _MILT\n2 DATE 1862\n1 FAMS @F77@\n"
    "0 @I112233445567@ INDI\n1 NAME Clara /Schr\xC3\n2 CONC \xB6"
    "der/\n1 SEX F\n1 BIRT\n2 DATE Bef. 1855\n"
    "1 FAMS @F77@\n"
    "0 @I112233445568@ INDI\n1 NAME Emil /Novak/\n1 SEX M\n1 FAMS @F78@\n"
    "0 @I112233445569@ INDI\n1 NAME Rosa /Novak/\n1 SEX F\n1 FAMS @F78@\n"
    "0 @I112233445570@ INDI\n1 NAME Lena /Miller/\n1 SEX F\n1 FAMC @F78@\n1 FAMC @F77@\n1 BIRT\n"
    "2 DATE Bet. 1870 and 1875\n1 _DNA\n2 TYPE Y\n"
    "0 @I112233445571@ INDI\n1 NAME Otto /Miller/\n1 SEX M\n1 FAMC @F77@\n1 BIRT\n2 DATE 1 June 1872\n"
    "0 @F77@ FAM\n1 HUSB @I112233445566@\n1 WIFE @I112233445567@\n1 CHIL @I112233445570@\n2 _FREL Natural\n"
    "2 _MREL Natural\n1 CHIL @I112233445571@\n2 _FREL Natural\n2 _MREL Natural\n1 MARR\n2 DATE 1869\n"
    "0 @F78@ FAM\n1 HUSB @I112233445568@\n1 WIFE @I112233445569@\n1 CHIL @I112233445570@\n2 _FREL Adopted\n"
    "2 _MREL Adopted\n"
    "0 @S998877@ SOUR\n1 TITL 1850 United States Federal Census\n1 AUTH Ancestry.com\n1 _APID 1,8054::0\n"
    "0 TRLR\n",
    6,
    {{"Robert", "Clara", {"Lena", "Otto"}}, {"Emil", "Rosa", {}}},
    {"Robert /Miller/", "Clara /Schröder/", "Emil /Novak/", "Rosa /Novak/", "Lena /Miller/",
     "Otto /Miller/"}};

// Legacy Family Tree: Windows-1252 ("ANSI"), CR LF, its _EVENT_DEFN and
// _PLAC_DEFN records without identifiers, _PRIM, a family without a wife.
const Export kLegacy = {
    "Legacy 9",
    crlf("0 HEAD\n1 SOUR Legacy\n2 VERS 9.0\n2 NAME Legacy (R)\n2 CORP MyHeritage\n1 DEST DISKETTE\n1 GEDC\n"
         "2 VERS 5.5\n2 FORM LINEAGE-LINKED\n1 CHAR ANSI\n"
         "0 @I1@ INDI\n1 NAME Fran\xE7ois /L\xE9vesque/\n1 SEX M\n1 BIRT\n2 DATE 12 Feb 1801\n"
         "2 PLAC Qu\xE9"
         "bec, Qu\xE9"
         "bec, Canada\n1 FAMS @F1@\n1 _UID A1B2C3\n1 OBJE\n2 _PRIM Y\n2 FILE f.jpg\n"
         "0 @I2@ INDI\n1 NAME Jos\xE9phine /L\xE9vesque/\n1 SEX F\n1 FAMC @F1@\n"
         "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n1 _UID D4E5F6\n"
         "0 _EVENT_DEFN Emigration\n1 _CONF_FLAG N\n1 _DATE_TYPE 1\n0 _PLAC_DEFN\n1 PLAC Qu\xE9"
         "bec\n"
         "0 TRLR\n"),
    2,
    {{"François", "", {"Joséphine"}}},
    {"François /Lévesque/", "Joséphine /Lévesque/"}};

// MyHeritage: _UPD, RIN, _MARNM, a married name as a second NAME, its
// _UID, a woman married three times.
const Export kMyHeritage = {
    "MyHeritage Family Tree Builder",
    "0 HEAD\n1 SOUR MYHERITAGE\n2 NAME MyHeritage Family Tree Builder\n2 VERS 5.5.1\n1 DATE 23 DEC 2026\n"
    "1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n1 LANG English\n1 _PROJECT_GUID ABCD\n"
    "1 _EXPORTED_FROM_SITE_ID 123\n1 SUBM @U1@\n0 @U1@ SUBM\n1 NAME Someone\n"
    "0 @I1@ INDI\n1 _UPD 23 DEC 2026 10:00:00 GMT -0500\n1 NAME Eva /Nilsson/\n2 GIVN Eva\n2 SURN Nilsson\n"
    "2 _MARNM Berg\n1 NAME Eva /Berg/\n2 TYPE married\n1 SEX F\n1 FAMS @F1@\n1 FAMS @F2@\n1 FAMS @F3@\n"
    "1 RIN MH:I1\n1 _UID 5F1E2D3C\n"
    "0 @I2@ INDI\n1 NAME Lars /Berg/\n1 SEX M\n1 FAMS @F1@\n1 RIN MH:I2\n"
    "0 @I3@ INDI\n1 NAME Nils /Holm/\n1 SEX M\n1 FAMS @F2@\n1 RIN MH:I3\n"
    "0 @I4@ INDI\n1 NAME Sven /Ek/\n1 SEX M\n1 FAMS @F3@\n"
    "0 @I5@ INDI\n1 NAME Karin /Holm/\n1 SEX F\n1 FAMC @F2@\n"
    "0 @F3@ FAM\n1 _UPD 23 DEC 2026\n1 HUSB @I4@\n1 WIFE @I1@\n1 RIN MH:F3\n"
    "0 @F2@ FAM\n1 HUSB @I3@\n1 WIFE @I1@\n1 CHIL @I5@\n1 RIN MH:F2\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 MARR\n2 DATE ABT 1900\n1 RIN MH:F1\n"
    "0 TRLR\n",
    5,
    {{"Lars", "Eva", {}}, {"Nils", "Eva", {"Karin"}}, {"Sven", "Eva", {}}},
    {"Eva /Nilsson/", "Lars /Berg/", "Nils /Holm/", "Sven /Ek/", "Karin /Holm/"}};

// PAF 5 and FamilySearch's Ancestral File: ANSEL with combining marks,
// CR LF, _UID, BAPM without CHR, a Julian dual year, PEDI adopted.
const Export kPaf5 = {
    "PAF 5 / FamilySearch",
    crlf(
        "0 HEAD\n1 SOUR PAF\n2 NAME Personal Ancestral File\n2 VERS 5.2.18.0\n2 CORP The Church\n1 DEST PAF\n"
        "1 DATE 23 Dec 2026\n1 CHAR ANSEL\n1 GEDC\n2 VERS 5.5\n2 FORM LINEAGE-LINKED\n1 SUBM @SUB1@\n"
        "0 @SUB1@ SUBM\n1 NAME Someone\n"
        "0 @I1@ INDI\n1 NAME J\xE8ozef /W\xE2ojcik/\n1 SEX M\n1 BAPM\n2 DATE @#DJULIAN@ 11 FEB 1700/01\n"
        "2 PLAC Krak\xE2ow, Ma\xB1opolskie, Poland\n1 FAMS @F1@\n1 _UID 0011AABB\n"
        "0 @I2@ INDI\n1 NAME Zofia /W\xE2ojcik/\n1 SEX F\n1 FAMS @F1@\n1 _UID 0022\n"
        "0 @I3@ INDI\n1 NAME Piotr /W\xE2ojcik/\n1 SEX M\n1 FAMC @F1@\n2 PEDI adopted\n"
        "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 _UID 0033\n"
        "0 TRLR\n"),
    3,
    {{"Jözef", "Zofia", {"Piotr"}}},
    {"Jözef /Wójcik/", "Zofia /Wójcik/", "Piotr /Wójcik/"}};

// Geneanet and webtrees: French places of five levels, a French
// republican date, SEX U, @ inside a note, @@ escapes, webtrees' _WT_USER.
const Export kGeneanetWebtrees = {
    "Geneanet / webtrees",
    "0 HEAD\n1 SOUR GENEANET\n2 NAME Geneanet\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n"
    "1 PLAC\n2 FORM Town, Area code, County, Region, Country\n"
    "0 @I1@ INDI\n1 NAME Jean /Dupont/\n2 GIVN Jean\n2 SURN Dupont\n1 SEX M\n1 BIRT\n"
    "2 DATE @#DFRENCH R@ 12 VEND AN III\n2 PLAC Saint-\xC3\x89tienne, 42218, Loire, Auvergne-Rh\xC3\xB4ne-Alpes, France\n"
    "1 FAMS @F1@\n1 NOTE Contact: jean.dupont@example.fr, or @@jd on the forum\n1 CHAN\n2 DATE 1 JAN 2026\n"
    "3 _WT_USER admin\n"
    "0 @I2@ INDI\n1 NAME Marie /Martin/\n1 SEX F\n1 FAMS @F1@\n"
    "0 @I3@ INDI\n1 NAME Camille /Dupont/\n1 SEX U\n1 FAMC @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 MARR\n2 DATE 1820\n2 PLAC Lyon, , Rh\xC3\xB4ne, , France\n"
    "0 TRLR\n",
    3,
    {{"Jean", "Marie", {"Camille"}}},
    {"Jean /Dupont/", "Marie /Martin/", "Camille /Dupont/"}};

// Reunion and old MacFamilyTree: MACINTOSH (Mac Roman) and CR line ends.
const Export kReunion = {
    "Reunion (Macintosh)",
    crOnly(
        "0 HEAD\n1 SOUR Reunion\n2 VERS 13.0\n1 GEDC\n2 VERS 5.5\n2 FORM LINEAGE-LINKED\n1 CHAR MACINTOSH\n"
        "0 @I1@ INDI\n1 NAME J\x9Frgen /M\x9Fller/\n1 SEX M\n1 FAMS @F1@\n"
        "0 @I2@ INDI\n1 NAME Ren\x8E"
        "e /Dub\x8F/\n1 SEX F\n1 FAMS @F1@\n"
        "0 @I3@ INDI\n1 NAME Bj\x9Arn /M\x9Fller/\n1 FAMC @F1@\n"
        "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n0 TRLR\n"),
    3,
    {{"Jürgen", "Renée", {"Björn"}}},
    {"Jürgen /Müller/", "Renée /Dubè/", "Björn /Müller/"}};

// GEDCOM 7.0: no CHAR, SCHMA, a second NAME with TYPE, @VOID@ as husband
// and as a child with its PHRASE, SNOTE with a leading @@, no TRLR.
const Export kGedcom7 = {
    "GEDCOM 7.0",
    "0 HEAD\n1 GEDC\n2 VERS 7.0\n1 SCHMA\n2 TAG _SKYPEID http://xmlns.com/foaf/0.1/skypeID\n1 SOUR App\n"
    "0 @I1@ INDI\n1 NAME John /Smith/\n2 TYPE BIRTH\n1 NAME Johnny /Smith/\n2 TYPE AKA\n1 SEX M\n"
    "1 FAMS @F1@\n1 SNOTE @N1@\n1 _SKYPEID john\n"
    "0 @I2@ INDI\n1 NAME Mary /Jones/\n1 SEX F\n1 FAMS @F1@\n1 FAMS @F2@\n"
    "0 @I3@ INDI\n1 NAME Ann /Smith/\n1 SEX F\n1 FAMC @F1@\n2 PEDI BIRTH\n1 BIRT\n2 DATE JULIAN 5 MAR 1700\n"
    "0 @I4@ INDI\n1 NAME Tom /Jones/\n1 SEX M\n1 FAMC @F2@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @VOID@\n2 PHRASE A child whose name is lost\n1 CHIL @I3@\n"
    "0 @F2@ FAM\n1 HUSB @VOID@\n2 PHRASE Unknown father\n1 WIFE @I2@\n1 CHIL @I4@\n"
    "0 @N1@ SNOTE @@home: john@example.com\n",
    4,
    {{"John", "Mary", {"Ann"}}, {"", "Mary", {"Tom"}}},
    {"John /Smith/", "Mary /Jones/", "Ann /Smith/", "Tom /Jones/"}};

// Hand-edited and damaged-looking but readable: leading zeros, tabs,
// doubled blanks, lower-case tags, trailing blanks, a BOM with CR LF, a
// note of 300,000 characters in CONC lines, a 5.5 OBJE with its BLOB.
std::string quirkyLines() {
  std::string note = "0 @N1@ NOTE Start\n";
  for (int k = 0; k < 3000; ++k) note += "1 CONC " + std::string(100, 'a' + k % 26) + "\n";
  return crlf(
      "0 HEAD\n01 GEDC\n02 VERS 5.5\n01  CHAR\tUTF-8\n"
      "0 @I1@ INDI\n01 NAME Karl /Lind/\n1\tSEX\tM\n1 fams @F1@ \n1 birt \n2  date  ABT 1850\n"
      "0 @I2@ indi\n  1 name Greta /Lind/\n1 sex F\n1 FAMS @F1@\n"
      "0 @I3@ INDI \n1 NAME Olle /Lind/\n1 FAMC\t@F1@\n"
      "0 @F1@ fam\n1 husb @I1@\n1 wife @I2@\n1 chil @I3@\n" +
      note +
      "0 @O1@ OBJE\n1 FORM bmp\n1 BLOB\n2 CONT .HM.......k.1..F.jwA.Dzzzzw............A....1.........0U.66..E.8\n"
      "2 CONT .......A..k.a6.A.......A..k.........zk..A..l..2U...w.A..a.E.S.\n");
}
const Export kQuirky = {"lines as people edit them",
                        "\xEF\xBB\xBF" + quirkyLines(),
                        3,
                        {{"Karl", "Greta", {"Olle"}}},
                        {"Karl /Lind/", "Greta /Lind/", "Olle /Lind/"}};

TEST(Exports, EveryIndividualFamilyAndChildLinkComesAcross) {
  for (const Export* e : {&kGramps, &kRootsMagic, &kFamilyTreeMaker, &kLegacy, &kMyHeritage, &kPaf5,
                          &kGeneanetWebtrees, &kReunion, &kGedcom7, &kQuirky})
    expectCameAcross(*e);
}

// What the summary counts for these exports is what happened to them.
TEST(Exports, TheSummaryCountsWhatWasSimplified) {
  Imported ftm(bytesOf(kFamilyTreeMaker.bytes));
  EXPECT_EQ(ftm.count(Note::SecondParentsIgnored), 1);  // Lena's adoptive family
  EXPECT_EQ(ftm.count(Note::DateApproximate), 1);  // Bet.; Abt. and Bef. are kept whole
  EXPECT_EQ(ftm.count(Note::DateDropped), 0);
  EXPECT_EQ(ftm.count(Note::ReadAsAnsi), 0);  // the character cut by CONC
  EXPECT_EQ(ftm.result.encoding, "UTF-8");
  Imported legacy(bytesOf(kLegacy.bytes));
  EXPECT_EQ(legacy.result.encoding, "ANSI (Windows-1252)");
  EXPECT_EQ(legacy.count(Note::Transliterated), 0);  // code page 437 has ç and é
  Imported paf(bytesOf(kPaf5.bytes));
  EXPECT_EQ(paf.count(Note::JulianDate), 1);
  EXPECT_EQ(paf.count(Note::DualYear), 1);
  EXPECT_EQ(paf.text(paf.record(1).christening.place.levels[1]), "Malopolskie");
  Imported fr(bytesOf(kGeneanetWebtrees.bytes));
  EXPECT_EQ(fr.count(Note::DateDropped), 1);  // the republican calendar
  EXPECT_EQ(fr.count(Note::PlaceShortened), 2);  // the area code; the empty levels
  EXPECT_EQ(fr.place(fr.record(1).birth.place), cp437("Saint-Étienne,Loire,Auvergne-Rhône-A,France"));
  EXPECT_EQ(fr.place(fr.record(1).marriagePlace), cp437("Lyon,Rhône,France"));
  // The further names (Gramps' aka, MyHeritage's married name, 7.0's AKA)
  // are counted; nothing else of these exports is read by a name rule.
  for (const Export* e : {&kGramps, &kMyHeritage, &kGedcom7}) {
    Imported f(bytesOf(e->bytes));
    EXPECT_EQ(f.count(Note::FurtherNames), 1) << e->program;
  }
  for (const Export* e : {&kGramps, &kRootsMagic, &kFamilyTreeMaker, &kLegacy, &kMyHeritage, &kPaf5,
                          &kGeneanetWebtrees, &kReunion, &kGedcom7, &kQuirky}) {
    Imported f(bytesOf(e->bytes));
    for (Note kind : {Note::RomanisedName, Note::Underscores, Note::SurnamesJoined, Note::SuffixRead,
                      Note::NoFamilyName, Note::TitleLeftOut, Note::GivenAfterSurname,
                      Note::NamePrefixLeftOut, Note::DateImpossible, Note::DateNonGedcom, Note::EventFilled,
                      Note::EventFromEven, Note::EventRecordLeftOut, Note::DeathWithoutDate})
      EXPECT_EQ(f.count(kind), 0) << e->program << ": " << noteLabel(kind);
  }
  Imported quirky(bytesOf(kQuirky.bytes));
  EXPECT_EQ(quirky.result.encoding, "UTF-8");
  // Its ABT 1850 is kept whole, qualifier and all.
  EXPECT_EQ(quirky.count(Note::DateApproximate), 0);
  EXPECT_EQ(qualifiedDateText(quirky.record(1).birth.date, true), "abt    1850");
}

}  // namespace
}  // namespace grv::gedcom::test
