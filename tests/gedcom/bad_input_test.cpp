// Input that is not a good GEDCOM file: never a crash or a hang, what can be
// read is imported, and a file without individuals is refused clearly.
#include <random>

#include "gedcom_fixture.h"

namespace grv::gedcom::test {
namespace {

TEST(BadInput, FilesWithoutIndividualsAreRefused) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* failure;
  };
  std::vector<std::uint8_t> binary(4096);
  // The fixed seed gives the same 4096 bytes in every run, so a failure here can be repeated.
  std::mt19937 random(7);
  for (auto& b : binary) b = static_cast<std::uint8_t>(random());
  const Case cases[] = {
      {"an empty file", {}, "the file is empty"},
      {"a text file", bytesOf("Dear Ann,\nthe family tree is attached.\n"),
       "no individual found: this does not look like a GEDCOM file"},
      {"binary bytes", binary, "no individual found: this does not look like a GEDCOM file"},
      {"only a header", bytesOf(gedcomFile("")), "no individual found: the file holds no INDI record"},
      {"zero bytes", std::vector<std::uint8_t>(1000, 0),
       "no individual found: this does not look like a GEDCOM file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GedcomImport r = importGedcom(c.bytes);
    EXPECT_EQ(r.failure, c.failure);
    // A refusal must hand back no person data along with its message.
    EXPECT_TRUE(r.personFile.empty());
  }
}

TEST(BadInput, AFileWithoutHeaderIsStillRead) {
  // The text goes in bare, not wrapped by gedcomFile as in the other tests, so the record is the
  // very first line.
  Imported f("0 @I1@ INDI\n1 NAME Ann /Lee/\n");
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(f.name(1), "Ann /Lee/");
  EXPECT_EQ(f.count(Note::NoHeader), 1);
}

TEST(BadInput, ALineOfAMegabyteIsReadAndCut) {
  // 1 << 20 is 1,048,576 characters, put into a name, a note, a place and a date in turn.
  const std::string huge(1 << 20, 'x');
  Imported f(gedcomFile("0 @I1@ INDI\n1 NAME " + huge + " /Lee/\n1 NOTE " + huge + "\n1 BIRT\n2 PLAC " +
                        huge + "\n2 DATE " + huge + "\n0 @I2@ INDI\n1 NAME Bo /Lee/\n"));
  ASSERT_EQ(f.result.failure, "");
  EXPECT_EQ(f.given(1), std::string(16, 'x'));
  // The second individual shows that reading picks up at the right line after the huge ones.
  EXPECT_EQ(f.name(2), "Bo /Lee/");
  EXPECT_EQ(f.count(Note::DateDropped), 1);
}

TEST(BadInput, DamagedCopiesOfAGoodFileNeverCrash) {
  // Every damage keeps the rest readable: bytes changed, cut short, lines
  // doubled or dropped.
  const std::string good = gedcomFile(
      "0 @I1@ INDI\n1 NAME Hans /Vik/\n1 SEX M\n1 FAMS @F1@\n1 BIRT\n2 DATE ABT 1850\n2 PLAC Oslo, Norway\n"
      "0 @I2@ INDI\n1 NAME Eva /Vik/\n1 SEX F\n1 FAMS @F1@\n"
      "0 @I3@ INDI\n1 NAME Bo /Vik/\n1 FAMC @F1@\n"
      "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 MARR\n2 DATE 1875\n");
  // Seeded once outside the loop: the rounds differ from each other but the whole sequence
  // repeats, so a round depends on all those before it.
  std::mt19937 random(1991);
  for (int round = 0; round < 300; ++round) {
    std::string bad = good;
    const int changes = 1 + static_cast<int>(random() % 8);
    for (int k = 0; k < changes; ++k) {
      // The remainder keeps the position inside the text, which must not be empty here.
      const std::size_t at = random() % bad.size();
      switch (random() % 4) {
        case 0: bad[at] = static_cast<char>(random()); break;
        case 1: bad.resize(at); break;
        // substr copies up to 39 characters, fewer near the end, before insert changes the string.
        case 2: bad.insert(at, bad.substr(at, random() % 40)); break;
        default: bad.erase(at, random() % 40); break;
      }
      // A cut or an erase at position 0 can leave nothing, and the next change would then divide
      // by a size of zero.
      if (bad.empty()) bad = "0";
    }
    SCOPED_TRACE(bad);
    const GedcomImport r = importGedcom(bytesOf(bad));
    // Damage may also lead to a refusal; only an accepted file must hold whole records and at
    // least one individual.
    if (r.failure.empty()) {
      EXPECT_EQ(r.personFile.size() % kPersonRecordSize, 0u);
      EXPECT_GE(r.individuals, 1);
    }
  }
}

}  // namespace
}  // namespace grv::gedcom::test

namespace grv::gedcom::test {
namespace {

TEST(BadInput, NoMessageCarriesAControlCodeToTheTerminal) {
  Imported f(
      gedcomFile("0 @I1\x1b[2J@ INDI\n1 NAME Ann\x1b]0;x\x07 /Lee/\n1 FAMS @F\x1b[31m@\n"
                 "1 BIRT\n2 DATE \x1b[5m 1900 \x9b\n"));
  ASSERT_EQ(f.result.failure, "");
  // Without entries the loop below would pass having checked nothing.
  ASSERT_GE(f.result.report.entries().size(), 2u);
  for (const NoteEntry& e : f.result.report.entries())
    for (char c : e.text) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << e.text;
}

}  // namespace
}  // namespace grv::gedcom::test
