/*
 * Finds the title page's family name and credit lines for an imported family. The family name
 * comes from the finished PAF records: surnames are counted by their number in the name file,
 * grouped without regard to case, and the winner is turned into ASCII. The credit lines come from
 * the GEDCOM tree instead, from one submitter record and its address. Both parts cut their text to
 * the title file's lengths only after the conversion to ASCII, so a cut by bytes cannot split a
 * character.
 */
#include "gedcom/paf/gedcom_title.h"

#include <map>
#include <string>
#include <vector>

#include "host/cp437.h"
#include "host/cp437_letters.h"

namespace grv::gedcom {
namespace {

// The text of each NAME2.DAT entry the writer made, by its number.
std::vector<std::string> entryTexts(const paf::NameFileWriter& names) {
  // Entry n begins at n * kNameEntrySize, so the numbers index texts directly and texts[0] stays
  // empty. A text ends at its first zero byte, at the full text length or at the end of the bytes,
  // whichever comes first.
  const std::vector<std::uint8_t> bytes = names.bytes();
  std::vector<std::string> texts(static_cast<std::size_t>(names.entryCount()) + 1);
  for (std::size_t n = 1; n < texts.size(); ++n) {
    const std::size_t start = n * kNameEntrySize + kNameTextOffset;
    for (std::size_t k = 0; k < kNameTextLength && start + k < bytes.size() && bytes[start + k] != 0; ++k)
      texts[n] += static_cast<char>(bytes[start + k]);
  }
  return texts;
}

// Counts in two levels. If 3 people bear "Smith", 2 "SMITH" and 4 "Jones", the Smith group wins by
// 5 to 4, and within it "Smith" wins by 3 to 2.
std::string familyName(const PafRecords& records, AsciiTransliterator& ascii) {
  const std::vector<std::string> texts = entryTexts(records.names);
  struct Group {
    int people = 0;
    std::size_t firstMet = 0;
    std::map<int, int> spellings;  // text number -> people
  };
  std::map<std::string, Group> groups;
  std::size_t met = 0;
  for (const paf::PafIndividual& p : records.individuals) {
    const int surname = p.names[0];
    // A number of 0 or less means no surname, and one past the table has no text to look up.
    if (p.deleted() || surname <= 0 || static_cast<std::size_t>(surname) >= texts.size()) continue;
    auto [at, added] = groups.try_emplace(capitalLetters(texts[static_cast<std::size_t>(surname)]));
    // met grows only when a group is new, so firstMet ranks the groups by first appearance. The
    // map itself runs in key order, which is why a tie needs this rank.
    if (added) at->second.firstMet = met++;
    ++at->second.people;
    ++at->second.spellings[surname];
  }
  const Group* best = nullptr;
  for (const auto& [key, g] : groups)
    if (best == nullptr || g.people > best->people ||
        (g.people == best->people && g.firstMet < best->firstMet))
      best = &g;
  if (best == nullptr) return {};
  // The strict comparison lets the lowest entry number win when two spellings are equally common.
  int spelling = 0, most = 0;
  for (const auto& [number, people] : best->spellings)
    if (people > most) spelling = number, most = people;
  // The title file holds ASCII: the accented letters of the name file as
  // plain ones.
  std::string name = ascii.ascii(toUtf8(texts[static_cast<std::size_t>(spelling)])).text;
  if (name.size() > kFamilyNameLength) name.resize(kFamilyNameLength);
  return name;
}

// Gives "" both when at is -1 and when the tag is absent, so callers need only test for empty
// text.
std::string valueOf(const GedcomTree& tree, int at, std::string_view tag) {
  const int line = at >= 0 ? tree.child(at, tag) : -1;
  return line >= 0 ? tree.lines[static_cast<std::size_t>(line)].value : std::string();
}

// The submitter the header names, else the file's first one; -1 for none.
int submitterRecord(const GedcomTree& tree) {
  // Found in a pass of its own, so the header's choice is known before any SUBM record is
  // compared. If it matches no record, the first submitter serves.
  std::string wanted;
  for (int r : tree.records)
    if (tree.lines[static_cast<std::size_t>(r)].tag == "HEAD") wanted = valueOf(tree, r, "SUBM");
  int first = -1;
  for (int r : tree.records) {
    const GedcomLine& l = tree.lines[static_cast<std::size_t>(r)];
    if (l.tag != "SUBM") continue;
    if (!wanted.empty() && l.xref == wanted) return r;
    if (first < 0) first = r;
  }
  return first;
}

// The text of ADDR itself wins; its separate fields are read only when that text gives no line.
// subm must be a valid line index.
std::vector<std::string> addressLines(const GedcomTree& tree, int subm, AsciiTransliterator& ascii) {
  std::vector<std::string> lines;
  const int addr = tree.child(subm, "ADDR");
  if (addr < 0) return lines;
  std::string value = tree.lines[static_cast<std::size_t>(addr)].value;
  std::size_t pos = 0;
  // The <= lets the piece after the last line break be read too. For "1 High St\nYork" the pieces
  // start at 0 and 10, then pos becomes 15, past the size of 14, and the loop ends. Pieces that
  // are empty in ASCII are dropped.
  while (pos <= value.size()) {
    std::size_t end = value.find('\n', pos);
    if (end == std::string::npos) end = value.size();
    if (std::string line = ascii.ascii(value.substr(pos, end - pos)).text; !line.empty())
      lines.push_back(line);
    pos = end + 1;
  }
  if (!lines.empty()) return lines;
  // No ADDR text: the address from its own fields, the street lines, the town with its post code, the
  // country.
  std::string town;
  // Absent parts leave no stray space: a city "York" and a post code "YO1" without a state give
  // "York YO1".
  for (const char* tag : {"CITY", "STAE", "POST"})
    if (std::string t = ascii.ascii(valueOf(tree, addr, tag)).text; !t.empty())
      town += (town.empty() ? "" : " ") + t;
  for (const std::string& part :
       {ascii.ascii(valueOf(tree, addr, "ADR1")).text, ascii.ascii(valueOf(tree, addr, "ADR2")).text, town,
        ascii.ascii(valueOf(tree, addr, "CTRY")).text})
    if (!part.empty()) lines.push_back(part);
  return lines;
}

}  // namespace

CreditLines submitterLines(const GedcomTree& tree, AsciiTransliterator& ascii) {
  CreditLines credit;
  const int subm = submitterRecord(tree);
  if (subm < 0) return credit;
  std::vector<std::string> lines;
  if (std::string name = ascii.ascii(valueOf(tree, subm, "NAME")).text; !name.empty()) lines.push_back(name);
  std::string email = ascii.ascii(valueOf(tree, subm, "EMAIL")).text;
  if (email.empty()) email = ascii.ascii(valueOf(tree, subm, "_EMAIL")).text;
  std::vector<std::string> address = addressLines(tree, subm, ascii);
  // The e-mail's line is set aside before the address is placed, so a long address cannot push it
  // out. A missing name or e-mail leaves one more line to the address. With room for 2, the
  // address lines A, B and C become "A" and "B, C".
  const std::size_t room = credit.size() - lines.size() - (email.empty() ? 0 : 1);
  // An address longer than the lines left keeps its first lines and joins
  // the rest into the last one.
  for (std::size_t k = 0; k < address.size() && room > 0; ++k) {
    if (k < room) lines.push_back(address[k]);
    else lines.back() += ", " + address[k];
  }
  if (!email.empty()) lines.push_back(email);
  // Credit lines beyond those found keep their initial value.
  for (std::size_t k = 0; k < credit.size() && k < lines.size(); ++k) {
    credit[k] = lines[k];
    if (credit[k].size() > kCreditLineLength) credit[k].resize(kCreditLineLength);
  }
  return credit;
}

TitleNames gedcomTitleNames(const GedcomTree& tree, const PafRecords& records, AsciiTransliterator& ascii) {
  TitleNames names;
  names.familyName = familyName(records, ascii);
  names.creditLines = submitterLines(tree, ascii);
  return names;
}

}  // namespace grv::gedcom
