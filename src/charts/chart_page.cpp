// Assembling one chart page and drawing it into the frame.
#include "charts/chart_page.h"

#include <algorithm>
#include <utility>

#include "host/cp437.h"
#include "person/names.h"

namespace grv {
namespace {

// "b1501   d1560": the letter and the year, and the qualifiers' marks
// where they stand ("b~1501  d1560"), in 13 columns.
std::string parentYears(const PackedDate& birth, const PackedDate& death, bool marked) {
  const std::string born = "b" + markedYearText(birth, marked), died = "d" + markedYearText(death, marked);
  return born + std::string(13 - born.size() - died.size(), ' ') + died;
}

// " b1501  d1560  ": eight columns for the birth, seven for the death; a
// qualifier's mark takes a blank after its year.
std::string childYears(const PackedDate& birth, const PackedDate& death, bool marked) {
  std::string born = " b" + markedYearText(birth, marked), died = "d" + markedYearText(death, marked);
  born.resize(8, ' ');
  died.resize(7, ' ');
  return born + died;
}

}  // namespace

ChartPages::ChartPages(Screen& screen, PersonStore& persons, const NameFile& names,
                       const ColorSettings& colors)
    : screen_(screen), persons_(persons), names_(names), colors_(colors) {}

void ChartPages::noteChange(const Person& p) {
  if (modifiedSince <= persons_.changeDate(p)) pageModified = true;
}

int ChartPages::personColor(int record) const {
  if (record == persons_.treeStart) return colors_.startColor;
  if (record >= 1 && record <= static_cast<int>(persons_.stopMarks.size()) &&
      persons_.stopMarks[static_cast<std::size_t>(record - 1)] != '\0')
    return colors_.stopColor;
  return colors_.brightColor;
}

void ChartPages::assemblePage(int page) {
  husband = wife = husbandParent = husbandOtherParent = wifeParent = wifeOtherParent = child = Person{};
  for (int n = 1; n <= persons_.personCount(); ++n) {
    if (persons_.pageOfPerson(n) == page) {
      persons_.fetchPerson(n, husband);
      break;
    }
  }
  if (husband.sex != 'F') {
    if (husband.spouse != 0) persons_.fetchPerson(husband.spouse, wife);
  } else {
    wife = husband;
    husband = Person{};
    if (wife.spouse != 0) persons_.fetchPerson(wife.spouse, husband);
  }
  noteChange(wife.spouse != 0 ? husband : wife);

  husbandParents_ = fetchParents(husband.parent, husbandParent, husbandOtherParent);
  wifeParents_ = fetchParents(wife.parent, wifeParent, wifeOtherParent);
}

// The record a child's parent names may be the mother's (her marriage an
// added record of higher number): the father still goes in the left box,
// as the couple's husband does.
ChartPages::ParentBoxes ChartPages::fetchParents(int parentRecord, Person& left, Person& right) {
  ParentBoxes boxes;
  if (parentRecord == 0) return boxes;
  persons_.fetchPerson(parentRecord, left);
  noteChange(left);
  boxes.left = parentRecord;
  if (left.spouse == 0) return boxes;
  boxes.right = left.spouse;
  persons_.fetchPerson(boxes.right, right);
  if (left.sex == 'F') {
    std::swap(left, right);
    std::swap(boxes.left, boxes.right);
  }
  return boxes;
}

void ChartPages::drawParent(int record, const Person& p, int column) {
  if (record == 0) return;
  const int attr = attribute(personColor(record), colors_.brightBack);
  screen_.writeDirect(centerName(names_.nameText(p.givenName1)), 2, column, attr);
  screen_.writeDirect(centerName(names_.nameText(p.givenName2)), 3, column, attr);
  screen_.writeDirect(centerName(capitalLetters(names_.nameText(p.surname))), 4, column, attr);
  screen_.writeDirect(parentYears(p.birth.date, p.death.date, marked()), 5, column + 1, attr);
}

void ChartPages::drawSpouse(int record, const Person& p, int nameColumn, int dateColumn) {
  const int attr = attribute(personColor(record), colors_.brightBack);
  screen_.writeDirect(centerName(names_.nameText(p.givenName1)), 9, nameColumn, attr);
  screen_.writeDirect(centerName(names_.nameText(p.givenName2)), 10, nameColumn, attr);
  screen_.writeDirect(centerName(capitalLetters(names_.nameText(p.surname))), 11, nameColumn, attr);
  screen_.writeDirect("Born: " + qualifiedDateText(p.birth.date, marked()), 12, dateColumn, attr);
  screen_.writeDirect("Died: " + qualifiedDateText(p.death.date, marked()), 13, dateColumn, attr);
}

// The page of the person's next marriage, or from the last back to the first.
void ChartPages::drawOtherMarriageReference(const Person& p, int ownRecord, int row, int column) {
  const int attr = attribute(colors_.bright());
  int target = 0;
  if (p.nextRecord != 0) {
    target = persons_.pageOfPerson(p.nextRecord);
  } else if (ownRecord != 0 && persons_.pageOfPerson(p.headRecord) != persons_.pageOfPerson(ownRecord)) {
    target = persons_.pageOfPerson(p.headRecord);
  } else {
    return;
  }
  screen_.writeDirect(pageReference(target), row, column, attr);
}

void ChartPages::drawChartPage(int page) {
  pageModified = false;
  const int bar = attribute(colors_.bar());
  if (!quietDrawing) {
    screen_.writeDirect(std::string(80, ' '), 25, 1, bar);
    screen_.writeDirect(" Drawing tree chart, please wait.....", 25, 1, bar);
  }
  drawChartFrame(false);
  assemblePage(page);

  // The references and the page line are as wide as the highest page
  // number needs, so a page after one with a longer number keeps no trace of it.
  const int bright = attribute(colors_.bright());
  // The wife's parents' reference ends at the last column a printed page
  // carries, however many digits it has.
  const std::string referenceBlanks(pageReference(persons_.lastPage()).size(), ' ');
  const auto endingAtPrintedEdge = [](const std::string& text) {
    return kLastPrintedColumn + 1 - static_cast<int>(text.size());
  };
  screen_.writeDirect(referenceBlanks, 7, 4, bright);
  screen_.writeDirect(referenceBlanks, 7, endingAtPrintedEdge(referenceBlanks), bright);
  if (husband.parent != 0)
    screen_.writeDirect(pageReference(persons_.pageOfPerson(husband.parent)), 7, 4, bright);
  if (wife.parent != 0) {
    const std::string reference = pageReference(persons_.pageOfPerson(wife.parent));
    screen_.writeDirect(reference, 7, endingAtPrintedEdge(reference), bright);
  }
  screen_.writeDirect(referenceBlanks, 15, 11, bright);
  screen_.writeDirect(referenceBlanks, 15, 66, bright);
  const int text = attribute(colors_.text());
  screen_.writeDirect(std::string(5 + rightAligned3(persons_.lastPage()).size(), ' '), 23, 36, text);
  screen_.writeDirect("Page " + rightAligned3(page), 23, 36, text);

  drawParent(husbandParents_.left, husbandParent, 5);
  drawParent(husbandParents_.right, husbandOtherParent, 23);
  drawParent(wifeParents_.left, wifeParent, 44);
  drawParent(wifeParents_.right, wifeOtherParent, 62);
  drawSpouse(husbandRecord(), husband, 14, 13);
  drawSpouse(wifeRecord(), wife, 53, 52);

  drawOtherMarriageReference(husband, husbandRecord(), 15, 11);
  drawOtherMarriageReference(wife, wifeRecord(), 15, 66);
  screen_.writeDirect("Marriage", 12, 37, bright);
  std::string married = qualifiedDateText(husband.marriageDate, marked());
  // "bef Mar 1501" is a column longer, so a marked family's line is always
  // as long and leaves nothing of the page before.
  if (marked()) married.resize(kDateTextLength + 1, ' ');
  screen_.writeDirect(married, 13, 35, bright);

  buildChildrenList();
  firstChildShown = 1;
  for (int k = 1; k <= 5 && k <= childCount; ++k)
    screen_.writeDirect(childText[k], 16 + k, 13, attribute(childColor[k], colors_.brightBack));
  drawMoreChildrenLabel();
}

void ChartPages::buildChildrenList() {
  childCount = 0;
  childText.assign(1, "");
  childColor.assign(1, 0);
  childPerson.assign(1, 0);
  if (wife.firstChild == 0 || wife.spouse == 0) return;
  int record = wife.firstChild;
  // A damaged file may link the children in a ring: the chain ends where it
  // comes back to a record it has already passed.
  std::vector<bool> passed(static_cast<std::size_t>(persons_.personCount()) + 1, false);
  while (record != 0) {
    if (record >= 1 && record <= persons_.personCount()) {
      if (passed[static_cast<std::size_t>(record)]) break;
      passed[static_cast<std::size_t>(record)] = true;
    }
    persons_.fetchPerson(record, child);
    int k = ++childCount;
    std::string number = k < 10 ? " " + std::to_string(k) + " " : std::to_string(k) + " ";
    int ownPage = persons_.pageOfPerson(child.headRecord);
    std::string years = childYears(child.birth.date, child.death.date, marked());
    std::string reference = "{" + (ownPage == 0 ? std::string("   ") : rightAligned3(ownPage)) + "}";
    // A child number or page reference wider than usual takes its room from
    // the end of the name, so the entry never reaches the box's frame.
    const int wider = std::max(
        0, static_cast<int>(number.size() + years.size() + reference.size()) + 33 - kLongestChildEntry);
    childText.push_back(number +
                        fullNameField(child.givenName1, child.givenName2, child.surname, 33 - wider) + years +
                        reference);
    if (child.sex != 'M' && child.spouse != 0) {
      persons_.fetchPerson(child.spouse, childSpouse);
      noteChange(childSpouse);
    } else {
      noteChange(child);
    }
    childColor.push_back(personColor(record));
    childPerson.push_back(record);
    record = child.nextSibling;
  }
}

void ChartPages::drawMoreChildrenLabel() {
  const int frame = attribute(colors_.text());
  if (firstChildShown + 4 < childCount) {
    screen_.writeDirect(cp437("┤"), 22, 32, frame);
    screen_.writeDirect(" M", 22, 33, attribute(colors_.key()));
    screen_.writeDirect("ore children ", 22, 35, attribute(colors_.bar()));
    screen_.writeDirect(cp437("├"), 22, 48, frame);
  } else {
    screen_.writeDirect(repeated(cp437("─"), 29), 22, 32, frame);
  }
}

void ChartPages::showChildEntries() {
  screen_.drawBox(17, 12, 21, 69, 0, colors_.bright());
  for (int k = firstChildShown; k <= firstChildShown + 4 && k <= childCount; ++k)
    screen_.writeDirect(childText[static_cast<std::size_t>(k)], 17 + k - firstChildShown, 13,
                        attribute(childColor[static_cast<std::size_t>(k)], colors_.brightBack));
}

}  // namespace grv
