/*
 * Builds PAF's individual and marriage records from a GEDCOM file in a single run of an Assembler.
 * Families are linked first, then marriages and individuals get their numbers, and only then are
 * the records filled, since they refer to each other by those numbers. Two tables translate file
 * positions into PAF numbers, with 0 for none. Counts that decide whether the numbers fit are
 * checked before numbering, and the totals known only at the end are checked last; a file over a
 * limit comes back with the reason in its refused text.
 */
#include "gedcom/paf/paf_import.h"

#include <algorithm>
#include <cctype>

#include "formats/name_file.h"
#include "gedcom/paf/family_links.h"
#include "gedcom/paf/paf_fields.h"
#include "gedcom/paf/tree_start.h"
#include "gedcom/reading/name_parts.h"
#include "gedcom/reading/name_script.h"
#include "grvprep/conversion.h"
#include "host/cp437.h"
#include "host/cp437_letters.h"
#include "person/names.h"

namespace grv::gedcom {
namespace {

using prep::kMaxRecordNumber;

std::string tooMany(long count, const char* what) {
  return "the file holds " + std::to_string(count) + " " + what + ", more than the " +
         std::to_string(kMaxRecordNumber) + " PAF's 16-bit record numbers can hold";
}

// grvprep reverses a couple's children chain once for each of the couple's
// two records whose sex is F (a missing wife's placeholder is F), so the
// chain is written reversed where that happens an odd number of times, and
// grv then lists the children in the GEDCOM file's order.
bool chainGetsReversed(std::uint8_t husbandSex, std::uint8_t wifeSex) {
  // Husband M and wife F count 1, so the chain is reversed; two records of F count 2 and two of M
  // count 0, and both leave the order as it is.
  return ((husbandSex == 'F') + (wifeSex == 'F')) % 2 == 1;
}

// Good for one run: run() moves the result out, so a second call would start from emptied records.
class Assembler {
 public:
  Assembler(const GedcomFile& file, ImportReport& report, AsciiTransliterator& ascii,
            const std::vector<bool>& living)
      : file_(file), report_(report), fields_(out_.records.names, ascii, report, file.placeForm),
        living_(living) {}

  PafImport run() {
    // The family ged2paf writes keeps its accented letters, early years and
    // qualifiers, and says so.
    out_.records.names.markFamily();
    if (file_.individuals.size() > static_cast<std::size_t>(kMaxRecordNumber)) {
      out_.refused = tooMany(static_cast<long>(file_.individuals.size()), "individuals");
      // The result is a member, so without std::move the return would copy all records.
      return std::move(out_);
    }
    links_ = linkFamilies(file_, report_);
    if (links_.order.size() > static_cast<std::size_t>(kMaxRecordNumber)) {
      out_.refused = tooMany(static_cast<long>(links_.order.size()), "families");
      return std::move(out_);
    }
    // The order matters: makeIndividuals needs both number tables, and makeMarriages needs the
    // finished individuals for their sexes and to chain the children.
    numberMarriages();
    start_ = chooseTreeStart(file_, links_, report_);
    number_ = individualNumbers(file_.individuals.size(), start_.individual);
    makeIndividuals();
    // shownName reads the finished records, so this text can only be made after makeIndividuals. A
    // living individual thus appears in it as "Living" with the surname.
    if (!start_.why.empty())
      out_.treeStart = "the tree starts from " + shownName(start_.individual) + ", " + start_.why +
                       "; the file's first individual, " + shownName(0) + ", has no relatives";
    makeMarriages();
    countPersonRecords();
    // Placeholders and repeated marriages can push this total over the limit even though the
    // individuals alone passed the check above.
    if (out_.records.personRecords > kMaxRecordNumber) {
      out_.refused = "the family needs " + std::to_string(out_.records.personRecords) +
                     " person records (one per individual per marriage, and partners for families that lack "
                     "one), more than the " +
                     std::to_string(kMaxRecordNumber) + " a person file can number";
    } else if (out_.records.names.entryCount() > kMaxNameEntries) {
      out_.refused = "the file holds " + std::to_string(out_.records.names.entryCount()) +
                     " distinct names and places, more than the " + std::to_string(kMaxNameEntries) +
                     " entries PAF's name file can number";
    }
    return std::move(out_);
  }

 private:
  void numberMarriages() {
    // With families 0 to 2 and the order {2, 0}, family 2 becomes marriage 1 and family 0 marriage
    // 2, while family 1 keeps 0.
    marriageOf_.assign(file_.families.size(), 0);
    for (std::size_t k = 0; k < links_.order.size(); ++k)
      marriageOf_[links_.order[k]] = static_cast<int>(k + 1);
  }

  // PAF's number of an individual; 0 for none.
  int number(int individual) const { return individual >= 0 ? number_[individual] : 0; }
  // The individual must exist and the record vector must already have its full size; the number
  // counts from 1, the vector from 0.
  paf::PafIndividual& paf(int individual) { return out_.records.individuals[number_[individual] - 1]; }

  // "Henry STUART (1545)": the name as the charts show it, the birth year.
  std::string shownName(int individual) const {
    const paf::PafIndividual& p = out_.records.individuals[number_[individual] - 1];
    const paf::NameFileWriter& names = out_.records.names;
    std::string name;
    for (int word : {p.names[1], p.names[2]})
      if (word) name += names.text(word) + " ";
    name += capitalLetters(names.text(p.names[0]));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // With no name to show, the individual's GEDCOM identifier stands in.
    if (name.empty()) return "the individual " + file_.individuals[individual].xref;
    // The year field is padded with blanks. Leading ones are removed, and a field of blanks alone
    // becomes empty, which leaves out the brackets.
    std::string year = yearField(p.events[0].date, true);
    year.erase(0,
               year.find_first_not_of(' ') == std::string::npos ? year.size() : year.find_first_not_of(' '));
    name = toUtf8(name);
    return year.empty() ? name : name + " (" + year + ")";
  }

  // A missing partner (-1) is not living, and neither is an individual beyond the end of the
  // marks, so the default empty vector marks nobody.
  bool living(int individual) const {
    return individual >= 0 && static_cast<std::size_t>(individual) < living_.size() &&
           living_[static_cast<std::size_t>(individual)];
  }

  // "Living" and the surname, and nothing else of the person.
  void makeLiving(const GedcomIndividual& g, paf::PafIndividual& p) {
    GedcomName shown;
    shown.line = g.name.line != 0 ? g.name.line : g.line;
    // The surname is taken from the form nameToRead chooses, because the name built here carries
    // no romanised form of its own.
    const std::string surname = g.name.line != 0 ? nameParts(nameToRead(g.name)).surname : std::string();
    shown.value = "Living /" + surname + "/";
    p.names = fields_.nameWords(shown);
    p.sex = static_cast<std::uint8_t>(g.sex);
  }

  void makeIndividuals() {
    auto& out = out_.records.individuals;
    // Sized in advance because paf(i) writes at the place of the PAF number, which differs from
    // the file's order when the tree starts from someone else.
    out.resize(file_.individuals.size());
    for (std::size_t k = 0; k < file_.individuals.size(); ++k) {
      const int i = static_cast<int>(k);
      const GedcomIndividual& g = file_.individuals[k];
      paf::PafIndividual& p = paf(i);
      const int parents = links_.parents[i];
      // Set before the test for the living, so that they too stay linked to their parents.
      p.parentsMarriage = static_cast<std::int16_t>(parents >= 0 ? marriageOf_[parents] : 0);
      if (living(i)) {
        makeLiving(g, p);
        continue;
      }
      p.names = fields_.nameWords(g.name);
      fields_.noteRecords(g.notes);
      p.sex = static_cast<std::uint8_t>(g.sex);
      // Birth comes first; shownName takes the birth year from events[0].
      p.events = {fields_.event(g.birth), fields_.event(g.christening), fields_.event(g.death),
                  fields_.event(g.burial)};
    }
  }

  // A partner the family lacks has no record yet, so the caller gives the sex of the placeholder.
  std::uint8_t sexOfRecord(int individual, std::uint8_t placeholder) {
    return individual >= 0 ? paf(individual).sex : placeholder;
  }

  void makeMarriages() {
    auto& out = out_.records.marriages;
    // Marriages are added in the order numberMarriages counted them, so marriage n lands at index
    // n - 1.
    for (int f : links_.order) {
      const int h = links_.husband[f], w = links_.wife[f];
      paf::PafMarriage m;
      m.husband = static_cast<std::int16_t>(number(h));
      m.wife = static_cast<std::int16_t>(number(w));
      // A living partner's marriage keeps no date or place.
      const bool privateMarriage = living(h) || living(w);
      if (!privateMarriage) fields_.noteRecords(file_.families[f].notes);
      const Event marriage = privateMarriage ? Event{} : fields_.event(file_.families[f].marriage);
      m.place = marriage.place;
      m.date = marriage.date;
      std::vector<int> chain = links_.children[f];
      if (chainGetsReversed(sexOfRecord(h, 'M'), sexOfRecord(w, 'F')))
        std::reverse(chain.begin(), chain.end());
      // Children A, B, C of a husband M and a wife F are chained C, B, A: firstChild is C, C
      // points to B, B to A, and A ends with 0. An individual has a single nextSibling word, so a
      // child must not be listed under two families.
      for (std::size_t k = 0; k < chain.size(); ++k)
        paf(chain[k]).nextSibling =
            static_cast<std::int16_t>(k + 1 < chain.size() ? number(chain[k + 1]) : 0);
      m.firstChild = static_cast<std::int16_t>(chain.empty() ? 0 : number(chain.front()));
      out_.records.childLinks += static_cast<int>(chain.size());
      out.push_back(m);
    }
    // Runs on the complete list, once no more marriages will be added.
    paf::setNextMarriageWords(out);
  }

  // The individuals, a further record for every marriage after an
  // individual's first, and a partner for every family that lacks one.
  void countPersonRecords() {
    // Four individuals, one of them married twice, in two families of which one lacks a wife, need
    // 4 + 1 + 1 = 6 records.
    long records = static_cast<long>(file_.individuals.size());
    for (const auto& list : links_.marriages)
      records += std::max<long>(0, static_cast<long>(list.size()) - 1);
    for (int f : links_.order) records += (links_.husband[f] < 0) + (links_.wife[f] < 0);
    // Capped before the narrowing to int, so that a huge total still exceeds the limit in run()
    // instead of wrapping.
    out_.records.personRecords = static_cast<int>(std::min<long>(records, 1L << 30));
  }

  const GedcomFile& file_;
  ImportReport& report_;
  PafImport out_;
  // Declared after out_, since it is constructed with a reference to the name file inside out_.
  PafFields fields_;
  const std::vector<bool>& living_;
  FamilyLinks links_;
  TreeStart start_;
  std::vector<int> number_;  // per individual: its PAF number, from 1
  std::vector<int> marriageOf_;  // per family: its marriage number, 0 when left out
};

}  // namespace

PafImport importToPaf(const GedcomFile& file, ImportReport& report, AsciiTransliterator& ascii,
                      const std::vector<bool>& living) {
  return Assembler(file, report, ascii, living).run();
}

}  // namespace grv::gedcom
