/*
 * Runs the layout screen as a loop: draw the values, refresh the headcount, wait for a key, act on
 * it. Changes go straight into the shared settings and grid of the context, so they stay in force
 * even after Esc. LayoutScreen does the drawing and editing, while wallLayoutOptions decides what
 * each key does and which windows are still open on return.
 */
#include "wallchart/printing/wall_layout.h"

#include <optional>
#include <string>

#include "host/cp437.h"
#include "host/keyboard.h"
#include "host/upper_case.h"
#include "wallchart/printing/wall_print_cells.h"
#include "wallchart/printing/wall_printed_size.h"
#include "wallchart/wall_names.h"

namespace grv {
namespace {

constexpr int kLimitRow = 16;
// Where the limit's dots and value, or the note for All People, stand.
constexpr int kLimitValueFrom = 40;
constexpr int kValueColumn = 56;
// The start person and the way to change it, below the window's shadow,
// and how many people the chart will hold.
constexpr int kStartRow = 22, kChangeRow = 23, kHeadcountRow = 24;
constexpr std::string_view kChangeStart = "Press T on the main screen to start the tree from another person.";

// What the layout chosen is counted by: a change of any of them may put
// other people on the chart.
struct CountedLayout {
  int chartType, spacing, optimization, generationLimit;
  bool operator==(const CountedLayout&) const = default;
};

struct LayoutScreen {
  const WallChartContext& context;
  const WallHeadcounter& countPeople;
  // Empty until the first count, so the first pass of the loop always counts.
  std::optional<CountedLayout> counted;

  int bar() const { return attribute(context.colors.bar()); }
  int key() const { return attribute(context.colors.key()); }

  // A line of the layout window: its hot key in the key colour between the
  // texts before and after it.
  void hotLine(int row, std::string_view before, std::string_view hot, std::string_view after) {
    int column = 21;
    context.screen.writeDirect(cp437(before), row, column, bar());
    // Advances by the length of the converted text. The leader dots take three bytes each in UTF-8
    // but one screen cell, so the length of the source text would push the next part too far
    // right.
    column += static_cast<int>(cp437(before).size());
    context.screen.writeDirect(cp437(hot), row, column, key());
    column += static_cast<int>(cp437(hot).size());
    context.screen.writeDirect(cp437(after), row, column, bar());
  }

  // Opens two windows, the full-screen one below and the layout window over it. Each way out of
  // the dialogue has to account for both.
  void open() {
    const ColorSettings& k = context.colors;
    context.screen.openWindow(1, 1, 25, 80, 0, k.text(), 0);
    context.persons.clearWallGrid();
    context.screen.openWindow(10, 19, 19, 60, 2, k.bar(), 1);
    context.screen.writeDirect("Wall Chart Layout Options", 11, 28, bar());
    hotLine(13, "Horizontal ", "S", "pacing: ∙∙∙∙∙∙∙∙∙∙∙∙∙∙ ");
    hotLine(14, "", "H", "orizontal Optimization: ∙∙∙∙∙∙∙∙∙ ");
    hotLine(15, "", "C", "hart Type: ∙∙∙∙∙∙∙∙∙∙∙∙∙∙");
    hotLine(kLimitRow, "", "L", "imit Generations: ");
    hotLine(17, "", "G", "enerate Wall Chart");
    hotLine(18, "", "[ESC]", " Cancel");
  }

  void showValues() {
    const PrinterSettings& s = context.settings;
    // Both texts are three characters wide, so one fully covers the other. The chart types below
    // are padded to eleven characters for the same reason.
    context.screen.writeDirect(s.wallSpacing == 2 ? "Yes" : " No", 13, 56, key());
    context.screen.writeDirect(usingFormat(s.wallOptimization, 3), 14, 56, key());
    static constexpr std::string_view kTypes[] = {" All People", "Descendants", "  Ancestors"};
    int type = context.grid.chartType;
    // A type outside 0 to 2 is shown as All People, which matches how allPeople() treats it.
    context.screen.writeDirect(type >= 0 && type <= 2 ? kTypes[type] : kTypes[0], 15, 48, key());
    if (allPeople()) {
      // The note fills columns 40 to 58. The dots and the three-character value of the other
      // branch cover the same stretch, so switching the chart type leaves no remains of either.
      context.screen.writeDirect("not for All People ", kLimitRow, kLimitValueFrom, bar());
    } else {
      context.screen.writeDirect(cp437("∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙ "), kLimitRow, kLimitValueFrom, bar());
      const int limit = context.grid.generationLimit;
      // A limit of 0 stands for no limit.
      context.screen.writeDirect(limit == 0 ? "All" : usingFormat(limit, 3), kLimitRow, kValueColumn, key());
    }
  }

  bool allPeople() const { return context.grid.chartType < 1 || context.grid.chartType > 2; }

  // Blanks the three cells of the old value and puts the cursor there before reading. The current
  // limit is handed to readNumber, and whatever comes back is stored as it is.
  void editLimit() {
    context.screen.writeDirect("   ", kLimitRow, kValueColumn, key());
    context.screen.locate(kLimitRow, kValueColumn);
    context.screen.color(context.colors.key());
    context.grid.generationLimit = context.screen.readNumber(context.grid.generationLimit);
  }

  // The person the tree starts from, centred below the layout window.
  void showStart() {
    const int text = attribute(context.colors.text());
    const int bright = attribute(context.colors.bright());
    const std::string label = "The tree starts at ";
    std::string who = startPersonText();
    // Leaves space for the label and the closing full stop. Cutting the name to this also keeps
    // the unsigned subtraction for the starting column from wrapping below zero.
    const std::size_t room = kScreenCols - label.size() - 1;
    if (who.size() > room) who.resize(room);
    // On 80 columns, the 19 characters of the label, a name of 20 and the full stop make 40, so
    // the line starts at 40 / 2 + 1 = 21.
    const int from = static_cast<int>(kScreenCols - label.size() - who.size() - 1) / 2 + 1;
    context.screen.writeDirect(label, kStartRow, from, text);
    context.screen.writeDirect(who, kStartRow, from + static_cast<int>(label.size()), bright);
    context.screen.writeDirect(".", kStartRow, from + static_cast<int>(label.size() + who.size()), text);
    context.screen.writeDirect(kChangeStart, kChangeRow,
                               static_cast<int>(kScreenCols - kChangeStart.size()) / 2 + 1, text);
  }

  // Given names, surname in capitals and years; the record number when the
  // record holds no name.
  std::string startPersonText() {
    const int start = context.persons.treeStart;
    Person p;
    context.persons.fetchPerson(start, p);
    std::string name = wallChartName(p, context.names);
    if (name.empty()) return "record " + std::to_string(start);
    // What an empty date turns into; a birth or death year that reads the same counts as unknown
    // and is dropped below.
    const std::string noYear = yearText(PackedDate{}, 0);
    const bool marked = context.names.familyMarked();
    std::string born = yearText(p.birth.date, -1, marked), died = yearText(p.death.date, -1, marked);
    // A marked family's early year stands without its leading blanks.
    for (std::string* year : {&born, &died}) {
      if (*year == noYear) year->clear();
      year->erase(0, year->find_first_not_of(' ') == std::string::npos ? 0 : year->find_first_not_of(' '));
    }
    // One known year is enough for the brackets: a birth in 1850 without a death gives "(1850-)".
    if (!born.empty() || !died.empty()) name += " (" + born + "-" + died + ")";
    return name;
  }

  // The people the chart will hold, counted again when the layout changed.
  void showHeadcount() {
    if (!countPeople) return;
    const CountedLayout now{context.grid.chartType, context.settings.wallSpacing,
                            context.settings.wallOptimization, context.grid.generationLimit};
    // The loop comes here after every key, so an unchanged layout returns before the people are
    // counted again.
    if (counted == now) return;
    counted = now;
    const std::string line = headcountText(countPeople());
    const int text = attribute(context.colors.text());
    // The new line may be shorter than the last one, and as both are centred, remains could show
    // at either end.
    context.screen.writeDirect(std::string(kScreenCols, ' '), kHeadcountRow, 1, text);
    context.screen.writeDirect(line, kHeadcountRow, static_cast<int>(kScreenCols - line.size()) / 2 + 1,
                               text);
  }

  // The preview of the generation run has the cleared screen to itself.
  void clearStart() {
    const int text = attribute(context.colors.text());
    for (int row : {kStartRow, kChangeRow, kHeadcountRow})
      context.screen.writeDirect(std::string(kScreenCols, ' '), row, 1, text);
  }

  void editOptimization() {
    context.screen.writeDirect("   ", 14, kValueColumn, key());
    context.screen.locate(14, kValueColumn);
    context.screen.color(context.colors.key());
    context.settings.wallOptimization = context.screen.readNumber(context.settings.wallOptimization);
  }
};

}  // namespace

std::string headcountText(const WallHeadcount& count) {
  if (count.inFile == 1 && count.onChart == 1) return "The chart will hold the one person in the file.";
  // Asking for more than one person sends an empty file to the general sentence, as "0 of the 0
  // people".
  if (count.onChart == count.inFile && count.inFile > 1)
    return "The chart will hold all " + std::to_string(count.inFile) + " people in the file.";
  return "The chart will hold " + std::to_string(count.onChart) + " of the " + std::to_string(count.inFile) +
         (count.inFile == 1 ? " person" : " people") + " in the file.";
}

bool wallLayoutOptions(const WallChartContext& context, WallStamps& stamps,
                       const std::function<bool()>& generateWallChart, const WallHeadcounter& countPeople) {
  stamps = wallStampsAt(context.clock.now());
  LayoutScreen layout{context, countPeople, std::nullopt};
  layout.open();
  layout.showStart();
  for (;;) {
    layout.showValues();
    layout.showHeadcount();
    std::string key = context.screen.waitKey();
    // Only single characters are raised to capitals; longer key strings such as those of special
    // keys are compared unchanged.
    if (key.size() == 1) key[0] = upperCase(key[0]);
    if (key == "C") {
      // Steps 0, 1, 2 and back to 0. A value out of range also returns to 0.
      context.grid.chartType =
          context.grid.chartType >= 2 || context.grid.chartType < 0 ? 0 : context.grid.chartType + 1;
    } else if (key == "S") {
      // Any spacing other than 2 becomes 2, so the key always lands on one of the two valid
      // values.
      context.settings.wallSpacing = context.settings.wallSpacing == 2 ? 1 : 2;
    } else if (key == "H") {
      layout.editOptimization();
    } else if (key == "L" && !layout.allPeople()) {
      // For All People the condition above fails and "L" ends in the beep, as does "G" when no
      // generation function is set.
      layout.editLimit();
    } else if (key == "G" && generateWallChart) {
      layout.clearStart();
      // Success leaves the full-screen window open for the caller to close.
      if (generateWallChart()) return true;
      // One close is enough here, since the generation run has closed the layout window itself.
      context.screen.closeWindow();
      return false;
    } else if (key == keys::kEsc) {
      // Closes the layout window first, then the full-screen one under it.
      context.screen.closeWindow();
      context.screen.closeWindow();
      return false;
    } else {
      context.screen.errorBeep();
    }
  }
}

}  // namespace grv
