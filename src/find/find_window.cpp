/*
 * Runs the search window as one loop in findIn: it takes the scope, works out which rows that
 * scope keeps, draws the frame, then handles one key at a time. A change to the typed text goes
 * through retype, which makes found_ anew, and a cursor key through move; both repaint by
 * drawList, which ends in drawField. found_ holds indices into list_.rows(), while highlight_ and
 * firstShown_ index found_, so a new found_ needs both set back to 0. The drawing methods read
 * scope_, so they may run only while findIn has it set.
 */
#include "find/find_window.h"

#include <algorithm>

#include "host/cp437.h"
#include "host/keyboard.h"
#include "screen/bar_line.h"

namespace grv {
namespace {

// With three blanks between the columns, nine columns of years and the 24 of kWhereWidth, these
// make the 72 of kListWidth: 16 + 20 + 9 + 24 + 3. Change one and another must give way.
constexpr std::size_t kSurnameWidth = 16, kGivenWidth = 20;

// Cuts a long text as well as padding a short one, so the columns after it keep their place.
std::string fitted(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A letter or sign that can stand in a name: printable ASCII, and the
// accented letters of code page 437, which the terminal gives for é or ü.
bool typable(const std::string& key) {
  if (key.size() != 1) return false;
  const auto c = static_cast<unsigned char>(key[0]);
  // Blanks and digits fall in the first range, so several words and years can be typed. 225 is ß,
  // which code page 437 keeps apart from the run that ends with Ñ at 165.
  return (c >= ' ' && c <= '~') || (c >= 128 && c <= 165) || c == 225;
}

}  // namespace

std::string FindWindow::rowLine(const FindRow& row) { return rowLine(row, whereText(row, kWhereWidth)); }

std::string FindWindow::rowLine(const FindRow& row, const std::string& where) {
  // Only the line shown gets these words; the search reads row.words, so typing them does not
  // bring up such rows.
  std::string given = row.givenNames.empty() && !row.surname.empty() ? "First name unknown" : row.givenNames;
  return fitted(row.surname, kSurnameWidth) + " " + fitted(given, kGivenWidth) + " " + yearsText(row) + " " +
         fitted(where, kWhereWidth);
}

std::string FindWindow::lineOf(const FindRow& row) const {
  if (!scope_->where) return rowLine(row);
  return rowLine(row, scope_->where(row, kWhereWidth));
}

int FindWindow::findPerson() {
  FindScope everyone;
  everyone.choose = pageToGo;
  return findIn(everyone);
}

int FindWindow::findIn(const FindScope& scope) {
  // Only the address is kept, so the scope must live until this call returns.
  scope_ = &scope;
  const std::vector<FindRow>& rows = list_.rows();
  // One flag per row, at the same index as in rows(). The scope's test runs once per opening
  // rather than at every key.
  kept_.assign(rows.size(), true);
  if (scope.keep)
    for (std::size_t k = 0; k < rows.size(); ++k) kept_[k] = scope.keep(rows[k]);
  screen_.openWindow(kTop, kLeft, kBottom, kRight, 1, colors_.bar(), 0);
  drawFrame();
  writeKeysLine();
  typed_.clear();
  retype();
  screen_.showCursor(true);
  int page = 0;
  for (;;) {
    const std::string key = screen_.waitKey();
    if (key == keys::kEsc) break;
    if (key == keys::kEnter) {
      // highlight_ is 0 even when the list is empty, so found_ has to be checked before it is
      // indexed.
      page = found_.empty() || !scope.choose
                 ? 0
                 : scope.choose(list_.rows()[static_cast<std::size_t>(found_[highlight_])]);
      if (page != 0) break;
      screen_.errorBeep();
    } else if (key == keys::kBackspace) {
      if (typed_.empty()) {
        screen_.errorBeep();
      } else {
        // In code page 437 a letter is one byte, so this takes off an accented letter whole.
        typed_.pop_back();
        retype();
      }
    } else if (typable(key)) {
      if (static_cast<int>(typed_.size()) >= kFieldLength) {
        screen_.errorBeep();
      } else {
        typed_ += key;
        retype();
      }
    } else if (key == keys::extended(keys::kScanUp)) {
      move(-1);
    } else if (key == keys::extended(keys::kScanDown)) {
      move(1);
    } else if (key == keys::extended(keys::kScanPgUp)) {
      move(-kListRows);
    } else if (key == keys::extended(keys::kScanPgDn)) {
      move(kListRows);
    } else if (key == keys::extended(keys::kScanHome)) {
      // A step as long as the list always reaches its end, since move clamps it: from 12 among 40
      // people, 12 - 40 becomes 0, and End's 12 + 40 becomes 39.
      move(-static_cast<int>(found_.size()));
    } else if (key == keys::extended(keys::kScanEnd)) {
      move(static_cast<int>(found_.size()));
    } else {
      screen_.errorBeep();
    }
  }
  screen_.showCursor(false);
  screen_.closeWindow();
  scope_ = nullptr;
  return page;
}

void FindWindow::drawFrame() {
  const int bar = attribute(colors_.bar());
  screen_.writeDirect(cp437("┤") + scope_->title + cp437("├"), kTop, kLeft + 1, bar);
  screen_.writeDirect("Name or year:", kFieldRow, kListColumn, bar);
  screen_.writeDirect(fitted("Surname", kSurnameWidth) + " " + fitted("Given names", kGivenWidth) + " " +
                          "Born-Died" + " " + scope_->whereHeading,
                      kHeadingRow, kListColumn, bar);
}

void FindWindow::writeKeysLine() {
  const std::string arrows = cp437("↑ ↓ PgUp PgDn Home End");
  // clang-format off
  const int end = writeOptionLine(screen_, colors_, 25, 1,
                                  {{" "}, {arrows, true}, {" Choose   "}, {"[Enter]", true},
                                   {" " + scope_->enterAction + "   "}, {"[ESC]", true}, {" Cancel"}});
  // clang-format on
  screen_.writeDirect(std::string(static_cast<std::size_t>(kScreenCols + 1 - end), ' '), 25, end,
                      attribute(colors_.bar()));
}

// What is typed changed: a new list from its first person.
void FindWindow::retype() {
  // Searches all rows again rather than narrowing the last result, so that Backspace can bring
  // people back.
  found_ = list_.matches(typed_);
  std::erase_if(found_, [&](int k) { return !kept_[static_cast<std::size_t>(k)]; });
  highlight_ = 0;
  firstShown_ = 0;
  drawList();
}

void FindWindow::move(int amount) {
  if (found_.empty()) {
    screen_.errorBeep();
    return;
  }
  const int last = static_cast<int>(found_.size()) - 1;
  // A page step near the end stops at the last person; the beep comes only when the highlight
  // cannot move at all.
  const int next = std::clamp(highlight_ + amount, 0, last);
  if (next == highlight_) {
    screen_.errorBeep();
    return;
  }
  highlight_ = next;
  if (highlight_ < firstShown_) firstShown_ = highlight_;
  // Scrolls just far enough to show the highlight on the bottom row: with 18 rows, moving to index
  // 18 makes index 1 the first shown.
  if (highlight_ >= firstShown_ + kListRows) firstShown_ = highlight_ - kListRows + 1;
  drawList();
}

void FindWindow::drawField() {
  const int bar = attribute(colors_.bar());
  const int key = attribute(colors_.key());
  // The extra column leaves the cursor a blank place after 30 letters, and the padding wipes a
  // letter just taken off.
  screen_.writeDirect(fitted(typed_, kFieldLength + 1), kFieldRow, kFieldColumn, key);
  const std::string count = countText(found_.size());
  const int countColumn = kListColumn + kListWidth - 16;
  // The old count is wiped first, as a shorter one would leave its start standing: "1 person"
  // begins two columns after "250 people".
  screen_.writeDirect(std::string(16, ' '), kFieldRow, countColumn, bar);
  screen_.writeDirect(count, kFieldRow, kListColumn + kListWidth - static_cast<int>(count.size()), bar);
  screen_.locate(kFieldRow, kFieldColumn + static_cast<int>(typed_.size()));
}

void FindWindow::drawList() {
  const int bar = attribute(colors_.bar());
  const int chosen = attribute(colors_.barBack, colors_.barColor);
  const std::vector<FindRow>& rows = list_.rows();
  for (int r = 0; r < kListRows; ++r) {
    const int k = firstShown_ + r;
    // Rows past the end of found_ are written as blanks, which clears what a longer list left
    // there.
    std::string line(kListWidth, ' ');
    int attr = bar;
    if (k < static_cast<int>(found_.size())) {
      line = lineOf(rows[static_cast<std::size_t>(found_[static_cast<std::size_t>(k)])]);
      if (k == highlight_) attr = chosen;
    }
    screen_.writeDirect(line, kFirstListRow + r, kListColumn, attr);
  }
  drawField();
}

}  // namespace grv
