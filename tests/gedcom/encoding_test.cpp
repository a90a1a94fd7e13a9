// The same family in every character set GEDCOM files come in gives the
// same PAF files; names come across in ASCII.
#include <map>

#include "gedcom/reading/ansel.h"
#include "gedcom/reading/gedcom_encoding.h"
#include "gedcom_fixture.h"

namespace grv::gedcom::test {
namespace {

// Builds one small family as bytes in UTF-8, UTF-16 and three 8-bit sets, imports each, and
// compares the resulting PAF files with those of the UTF-8 import. The text is held once as UTF-16
// and gets its header before an encoder turns it into bytes. One test pins the reference import to
// literal names, and the comparisons rest on it. The remaining tests feed hand-written bytes to
// the importer, the ANSEL decoder and the header scan.
const std::u16string kFamily =
    u"0 @I1@ INDI\n1 NAME José /Müller/\n1 SEX M\n1 BIRT\n2 DATE 3 MAR 1850\n2 PLAC Köln, Preußen\n1 FAMS @F1@\n"
    u"0 @I2@ INDI\n1 NAME Åsa /Peña/\n1 SEX F\n1 FAMS @F1@\n"
    u"0 @I3@ INDI\n1 NAME François /Müller/\n1 SEX M\n1 FAMC @F1@\n"
    u"0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n";

// An empty charset leaves the CHAR line out altogether, so the importer has to recognise the
// encoding from the bytes.
std::u16string withHeader(const std::u16string& charset) {
  std::u16string s = u"0 HEAD\n1 GEDC\n2 VERS 5.5.1\n";
  if (!charset.empty()) s += u"1 CHAR " + charset + u"\n";
  return s + kFamily + u"0 TRLR\n";
}

// The accented letters of the family in each 8-bit character set; in ANSEL
// the combining mark stands before its letter.
struct EightBit {
  const char* charset;
  // Strings rather than single bytes, since an ANSEL letter can take two: é is E2 followed by a
  // plain e.
  std::map<char16_t, std::string> letters;
};
// clang-format off
const EightBit kAnsi{"ANSI", {{u'é', "\xE9"}, {u'ü', "\xFC"}, {u'ö', "\xF6"}, {u'ß', "\xDF"},
                              {u'Å', "\xC5"}, {u'ñ', "\xF1"}, {u'ç', "\xE7"}}};
const EightBit kIbmPc{"IBMPC", {{u'é', "\x82"}, {u'ü', "\x81"}, {u'ö', "\x94"}, {u'ß', "\xE1"},
                                {u'Å', "\x8F"}, {u'ñ', "\xA4"}, {u'ç', "\x87"}}};
// The literals are split because a hex escape swallows every hex digit after it: E2 and e written
// together would be one escape too large for a char.
const EightBit kAnsel{"ANSEL", {{u'é', "\xE2" "e"}, {u'ü', "\xE8" "u"}, {u'ö', "\xE8" "o"}, {u'ß', "\xCF"},
                                {u'Å', "\xEA" "A"}, {u'ñ', "\xE4" "n"}, {u'ç', "\xF0" "c"}}};
// clang-format on

std::vector<std::uint8_t> eightBit(const EightBit& e) {
  std::vector<std::uint8_t> out;
  for (char16_t c :
       withHeader(std::u16string(e.charset, e.charset + std::char_traits<char>::length(e.charset)))) {
    if (c < 0x80) {
      out.push_back(static_cast<std::uint8_t>(c));
      continue;
    }
    for (char b : e.letters.at(c)) out.push_back(static_cast<std::uint8_t>(b));
  }
  return out;
}

std::vector<std::uint8_t> utf8(const std::u16string& s, bool mark = false) {
  std::vector<std::uint8_t> out;
  if (mark) out = {0xEF, 0xBB, 0xBF};
  for (char16_t c : s) {  // the family has no letters beyond U+07FF
    if (c < 0x80) {
      out.push_back(static_cast<std::uint8_t>(c));
    } else {
      // The upper bits go into the lead byte and the low six into the next: é, U+00E9, gives C3
      // A9.
      out.push_back(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
      out.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::vector<std::uint8_t> utf16(const std::u16string& s, bool bigEndian, bool mark) {
  std::vector<std::uint8_t> out;
  auto put = [&](char16_t c) {
    out.push_back(static_cast<std::uint8_t>(bigEndian ? c >> 8 : c & 0xFF));
    out.push_back(static_cast<std::uint8_t>(bigEndian ? c & 0xFF : c >> 8));
  };
  // The mark goes through put like any other character, so it comes out as FF FE in little-endian
  // and FE FF in big-endian order.
  if (mark) put(0xFEFF);
  for (char16_t c : s) put(c);
  return out;
}

void expectSameFiles(const GedcomImport& expected, const GedcomImport& actual) {
  // Checked along with the files, because two failed imports could otherwise agree with each
  // other.
  EXPECT_EQ(actual.failure, "");
  EXPECT_EQ(actual.individualFile, expected.individualFile);
  EXPECT_EQ(actual.marriageFile, expected.marriageFile);
  EXPECT_EQ(actual.nameFile, expected.nameFile);
  EXPECT_EQ(actual.personFile, expected.personFile);
}

// Letters code page 437 has come across as themselves.
TEST(Encodings, TheUtf8FamilyComesAcrossInCodePage437) {
  Imported f(utf8(withHeader(u"UTF-8")));
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(f.result.encoding, "UTF-8");
  EXPECT_EQ(f.name(1), cp437("José /Müller/"));
  EXPECT_EQ(f.name(2), cp437("Åsa /Peña/"));
  EXPECT_EQ(f.name(3), cp437("François /Müller/"));
  EXPECT_EQ(f.place(f.record(1).birth.place), cp437("Köln,Preußen"));
  EXPECT_EQ(f.count(Note::Transliterated), 0);
}

TEST(Encodings, EveryCharacterSetGivesTheSamePafFiles) {
  const GedcomImport reference = importGedcom(utf8(withHeader(u"UTF-8")));
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* encoding;
  };
  // The header says UNICODE in either byte order, so without a mark only the bytes tell them
  // apart: the leading 0 is 30 00 or 00 30.
  const Case cases[] = {
      {"UTF-8 with a byte order mark", utf8(withHeader(u"UTF-8"), true), "UTF-8"},
      {"UTF-8 without CHAR", utf8(withHeader(u"")), "UTF-8"},
      {"UTF-16 little-endian", utf16(withHeader(u"UNICODE"), false, true), "UTF-16LE"},
      {"UTF-16 big-endian", utf16(withHeader(u"UNICODE"), true, true), "UTF-16BE"},
      {"UTF-16 little-endian without a mark", utf16(withHeader(u"UNICODE"), false, false), "UTF-16LE"},
      {"UTF-16 big-endian without a mark", utf16(withHeader(u"UNICODE"), true, false), "UTF-16BE"},
      {"ANSEL", eightBit(kAnsel), "ANSEL"},
      {"Windows-1252", eightBit(kAnsi), "ANSI (Windows-1252)"},
      {"code page 437", eightBit(kIbmPc), "IBMPC (code page 437)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GedcomImport actual = importGedcom(c.bytes);
    EXPECT_EQ(actual.encoding, c.encoding);
    expectSameFiles(reference, actual);
  }
}

TEST(Encodings, AsciiThatHoldsAccentedLettersIsReadAsWindows1252) {
  // Only the declared name changes; the letters keep their Windows-1252 bytes.
  EightBit mislabelled = kAnsi;
  mislabelled.charset = "ASCII";
  const GedcomImport actual = importGedcom(eightBit(mislabelled));
  expectSameFiles(importGedcom(utf8(withHeader(u"UTF-8"))), actual);
  EXPECT_EQ(actual.report.countOf(Note::ReadAsAnsi), 8);
}

// Programs that cut CONC lines by bytes split a character now and then:
// two bytes of 2, one of 3, across LF and CR LF.
TEST(Encodings, AUtf8CharacterCutByConcIsPutTogether) {
  Imported f(
      gedcomFile("0 @I1@ INDI\n1 NAME Fran\xE1\xB8\n2 CONC \x89ois /Lef\xC3\n2 CONC \xA8vre/\n1 BIRT\n"
                 "2 PLAC Saint-\xC3\r\n3 conc \x89tienne, France\n"));
  ASSERT_EQ(f.result.failure, "");
  // The cut bytes make ḉ, which code page 437 lacks; è it has.
  EXPECT_EQ(f.name(1), cp437("Francois /Lefèvre/"));
  EXPECT_EQ(f.place(f.record(1).birth.place), cp437("Saint-Étienne,France"));
  EXPECT_EQ(f.count(Note::ReadAsAnsi), 0);
  // A lone lead byte before an ordinary line stays a Windows-1252 byte.
  Imported g(gedcomFile("0 @I1@ INDI\n1 NAME Ann\xC3\n2 SURN Lee\n"));
  EXPECT_EQ(g.given(1), "AnnA");
  EXPECT_EQ(g.count(Note::ReadAsAnsi), 1);
}

TEST(Encodings, AnselPlacesEachCombiningMarkAfterItsLetter) {
  int bad = 0;
  // Mark before letter in ANSEL, letter before mark in Unicode; two marks
  // on one letter keep their order; the special letters stand alone.
  EXPECT_EQ(anselToUtf8("M\xE8uller", bad), "Mu\u0308ller");
  // clang-format off
  EXPECT_EQ(anselToUtf8("\xE2\xF0" "c", bad), "c\u0301\u0327");
  EXPECT_EQ(anselToUtf8("\xA1" "od\xB8", bad), "\u0141od\u0131");
  // CF and C7 are both read as ß.
  EXPECT_EQ(anselToUtf8("Stra\xCF" "e \xC7", bad), "Stra\u00DFe \u00DF");
  // clang-format on
  EXPECT_EQ(bad, 0);
  // clang-format off
  EXPECT_EQ(anselToUtf8("a\x90" "b", bad), "a\uFFFD" "b");
  // clang-format on
  EXPECT_EQ(bad, 1);
}

TEST(Encodings, OtherScriptsAreTransliteratedToLatinLetters) {
  Imported f(
      gedcomFile("0 @I1@ INDI\n1 NAME Иван /Петров/\n"
                 "0 @I2@ INDI\n1 NAME Νίκος /Παπαδάκης/\n"
                 "0 @I3@ INDI\n1 NAME Łukasz /Wałęsa/\n"
                 "0 @I4@ INDI\n1 NAME Jürgen /Großmann/\n"));
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(f.name(1), "Ivan /Petrov/");
  EXPECT_EQ(f.name(2), "Nikos /Papadakes/");
  EXPECT_EQ(f.name(3), "Lukasz /Walesa/");
  EXPECT_EQ(f.name(4), cp437("Jürgen /Großmann/"));  // code page 437 has these
}

TEST(Encodings, NoTextHoldsAByteAboveSevenBitsOrAControlCode) {
  // An emoji, the control code 01, two Han characters and DEL, which is seven-bit but still not
  // allowed through.
  Imported f(gedcomFile("0 @I1@ INDI\n1 NAME \xF0\x9F\x98\x80 Ann\x01 /\xE4\xB8\x8A\xE6\xB5\xB7\x7F/\n"));
  ASSERT_EQ(f.result.failure, "");
  for (std::size_t at = 0; at < f.result.nameFile.size(); ++at) {
    const auto b = f.result.nameFile[at];
    // The cast to int prints a failing byte as a number rather than as a character.
    EXPECT_TRUE(b == 0 || (b >= 0x20 && b < 0x7F)) << "byte " << int(b) << " at " << at;
  }
  EXPECT_NE(f.text(f.record(1).surname), "");  // the Han surname has a Latin form
}

TEST(Encodings, TheHeaderCharsetIsFoundBeforeDecoding) {
  // Works on raw bytes, as the encoding is not known yet; here the lines end in CR alone.
  EXPECT_EQ(declaredCharset(bytesOf("0 HEAD\r1 SOUR X\r1 CHAR ANSEL\r0 @I1@ INDI\r")), "ANSEL");
  EXPECT_EQ(declaredCharset(bytesOf("  0 HEAD\n  1 CHAR  IBMPC \n")), "IBMPC");
  // The next level 0 line ends the header, so a CHAR inside a later record does not count.
  EXPECT_EQ(declaredCharset(bytesOf("0 HEAD\n1 SOUR X\n0 @I1@ INDI\n1 CHAR ANSEL\n")), "");
  // Leading zeros, tabs and doubled blanks, lower case: the line reader takes them, so must this.
  EXPECT_EQ(declaredCharset(bytesOf("00 HEAD\n01 GEDC\n02 VERS 5.5\n01 CHAR ANSEL\n")), "ANSEL");
  EXPECT_EQ(declaredCharset(bytesOf("0 HEAD\r\n1\tCHAR\tANSI\r\n")), "ANSI");
  EXPECT_EQ(declaredCharset(bytesOf("0  HEAD\n1  char  IBMPC\n")), "IBMPC");
  // CHAR counts only at level 1, directly under HEAD.
  EXPECT_EQ(declaredCharset(bytesOf("0 HEAD\n2 CHAR ANSEL\n")), "");
}

}  // namespace
}  // namespace grv::gedcom::test
