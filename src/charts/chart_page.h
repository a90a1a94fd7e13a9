// The three-generation chart page on the screen: the frame of boxes and
// lines, the couple with both pairs of parents, the children list, the page
// references and the markings' colours. The page drawn last stays described
// by the slots and the children list, which the main screen, the details
// chart and the printed page read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/name_file.h"
#include "formats/person_record.h"
#include "host/cp437_letters.h"
#include "host/upper_case.h"
#include "person/person_store.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

// The children box holds 57 columns inside its frame from the entries'
// first column: an entry of a wide child number or page reference fills it.
inline constexpr int kLongestChildEntry = 57;
// A printed chart page carries screen columns 4 to 77.
inline constexpr int kFirstPrintedColumn = 4;
inline constexpr int kLastPrintedColumn = 77;

class ChartPages {
 public:
  ChartPages(Screen& screen, PersonStore& persons, const NameFile& names, const ColorSettings& colors);

  void drawChartFrame(bool full);
  void drawChartPage(int page);
  // Blanks the children box and writes the five entries from firstChildShown.
  void showChildEntries();
  void drawDetailsChart();

  std::string fullNameField(int givenName1, int givenName2, int surname, int width) const;

  // The page slots of the page drawn last. Each side's parent slot is the
  // left box and holds the record the child's parent names, the other parent
  // slot its spouse; when that record is a woman's with a spouse, the two
  // change places, so the father stands on the left.
  Person husband, wife;
  Person husbandParent, husbandOtherParent, wifeParent, wifeOtherParent;
  Person child, childSpouse;

  // The children list, entries 1..childCount (index 0 unused). It holds every
  // child of the couple; the printed page lists the first 20.
  std::vector<std::string> childText{1};
  std::vector<int> childColor{1};
  std::vector<int> childPerson{1};
  int childCount = 0;
  int firstChildShown = 1;

  bool pageModified = false;
  long modifiedSince = 0;
  bool quietDrawing = false;

  // The record numbers of the shown couple, as the slots link them.
  int husbandRecord() const { return wife.spouse; }
  int wifeRecord() const { return husband.spouse; }

 private:
  // The record shown in each parent box of one side; 0 for an empty box.
  struct ParentBoxes {
    int left = 0, right = 0;
  };
  void assemblePage(int page);
  ParentBoxes fetchParents(int parentRecord, Person& left, Person& right);
  void noteChange(const Person& p);
  int personColor(int record) const;
  void drawParent(int record, const Person& p, int column);
  void drawSpouse(int record, const Person& p, int nameColumn, int dateColumn);
  void drawOtherMarriageReference(const Person& p, int otherRecord, int row, int column);
  void buildChildrenList();
  void drawMoreChildrenLabel();
  // The family's files are marked: accented letters, early years, qualifiers.
  bool marked() const { return names_.familyMarked(); }

  Screen& screen_;
  PersonStore& persons_;
  const NameFile& names_;
  const ColorSettings& colors_;
  ParentBoxes husbandParents_, wifeParents_;
};

// The text centred in 15 columns (an odd blank to the right); 15 characters
// or more unchanged.
std::string centerName(std::string_view text);
// A number right-aligned in width columns, or three; larger numbers keep
// all digits.
std::string rightAligned(int n, int width);
std::string rightAligned3(int n);
// The column where a page number field of `digits` columns starts on row 25
// when one of three or four starts at `column`: a field of five digits
// starts one column further left, so a blank stays on each side of it.
int pageFieldColumn(int column, int digits);
// A page reference: "{", the page in three columns, "}".
std::string pageReference(int page);

}  // namespace grv
