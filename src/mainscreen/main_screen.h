// The main screen: one chart page at a time on rows 1 to 24, the command
// line on row 25, and the single keys that move through the family.
#pragma once

#include <functional>
#include <string>

#include "charts/chart_page.h"
#include "mainscreen/startup.h"
#include "person/person_store.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

class MainScreen {
 public:
  MainScreen(Screen& screen, ChartPages& chart, PersonStore& persons, const ColorSettings& colors,
             StartUp& startUp);

  // The command loop; returns once the quit path has shown the title screen.
  void mainScreen();
  // Opens the print menu; the key is refused while it is not set.
  std::function<void()> printMenu;
  // The Find window: the page of the person chosen, 0 when nothing was
  // chosen. The key is refused while it is not set.
  std::function<int()> findPerson;

  int currentPage = 1;
  int shownPage = 0;

 private:
  bool havePages() const { return persons_.lastPage() > 0; }
  void writeCommands();
  void goToPage(int page);
  void nextPage();
  void moreChildren();
  void details();
  void jump();
  void childCommand();
  void treeMenu();
  // A child chosen by number: 1..childCount, or 0 for none.
  int chooseChild(const std::string& prompt, int promptColumn);
  void writeNumberPrompt(const std::string& prompt, int promptColumn, int highest);
  int childPage(int entry) const;
  void invertMark(int record);

  Screen& screen_;
  ChartPages& chart_;
  PersonStore& persons_;
  const ColorSettings& colors_;
  StartUp& startUp_;
};

}  // namespace grv
