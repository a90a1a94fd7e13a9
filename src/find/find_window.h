// The Find window: a name typed letter by letter over the chart page, the
// people who match it listed at once, and the page of the one chosen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "find/find_list.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

// Find over some of the people, choosing something of theirs: the rows
// listed, what the list's last column says and what Enter gives.
struct FindScope {
  std::string title = "Find a Person";
  std::string whereHeading = "Chart page";
  std::string enterAction = "Go to the page";  // on the keys line
  // Only the rows it keeps are listed; every row while it is not set.
  std::function<bool(const FindRow&)> keep;
  // The last column in the width given; whereText while it is not set.
  std::function<std::string(const FindRow&, std::size_t width)> where;
  // What Enter on the row gives, 0 when it cannot be chosen (a beep).
  std::function<int(const FindRow&)> choose;
};

class FindWindow {
 public:
  FindWindow(Screen& screen, PersonStore& persons, const NameFile& names, const ColorSettings& colors)
      : screen_(screen), colors_(colors), list_(persons, names) {}

  // Opens the window and reads keys until Enter on a person with a page
  // (that page is returned) or Esc (0). The window is closed again either
  // way and nothing else is changed.
  int findPerson();
  // The same window over the scope's people: what the scope chooses for
  // the person Enter is pressed on, 0 after Esc.
  int findIn(const FindScope& scope);

  // The window's place and the list's rows on the screen.
  static constexpr int kTop = 2, kLeft = 3, kBottom = 23, kRight = 78;
  static constexpr int kFieldRow = 3, kFieldColumn = 20, kFieldLength = 30;
  static constexpr int kHeadingRow = 4, kFirstListRow = 5, kListRows = 18;
  static constexpr int kListColumn = 5, kListWidth = 72;

  // The line of a row as the list shows it: surname, given names, years
  // and where the person is, in 72 columns.
  static std::string rowLine(const FindRow& row);
  static std::string rowLine(const FindRow& row, const std::string& where);
  static constexpr std::size_t kWhereWidth = 24;

  FindList& list() { return list_; }

 private:
  void drawFrame();
  void drawField();
  void drawList();
  void writeKeysLine();
  void retype();
  void move(int amount);
  std::string lineOf(const FindRow& row) const;

  Screen& screen_;
  const ColorSettings& colors_;
  FindList list_;
  const FindScope* scope_ = nullptr;  // while the window is open
  std::vector<bool> kept_;  // per row of the list, for the scope
  std::string typed_;
  std::vector<int> found_;
  int highlight_ = 0;  // index into found_
  int firstShown_ = 0;
};

}  // namespace grv
