#include "index/index_run.h"

#include <cstdio>

#include "index/index_layout.h"
#include "index/index_printing.h"

namespace grv {

namespace {
constexpr std::string_view kUnknownHeading = "LAST NAME UNKNOWN";
// Lines of the first page above the first surname: the top margin, the
// title, the stamp or empty line and the four heading lines; later pages
// lack the title and the stamp.
constexpr int kFirstPageHead = 7, kLaterPageHead = 5;
}  // namespace

struct IndexRun::Group {
  std::string heading;
  bool unknown = false;
  std::vector<std::string> entries;
};

IndexRun::IndexRun(Screen& screen, const ColorSettings& colors, const PrinterSettings& settings,
                   PrinterOutput& output, IndexSources sources)
    : screen_(screen), colors_(colors), settings_(settings), output_(output), sources_(sources),
      topMargin_(settings.indexTopMargin), usableLines_(settings.indexUsableLines),
      width_(settings.indexColumnWidth), doubleSided_(settings.indexDoubleSided != 0),
      percentFactor_(doubleSided_ ? 50.0f : 100.0f) {
  const auto& byRank = sources_.table.byRank;
  rankPrints_.assign(byRank.size() + 1, 0);
  for (std::size_t r = 1; r <= byRank.size(); ++r) {
    rankPrints_[r] = groupPrints(static_cast<int>(r));
    if (rankPrints_[r]) lastPrintingRank_ = static_cast<int>(r);
  }
}

// Every group prints but the unknown surname's when all its people are
// nameless: a heading with nothing under it would only waste a line.
bool IndexRun::groupPrints(int rank) {
  const int position = sources_.table.byRank[static_cast<std::size_t>(rank - 1)];
  if (sources_.table.surnames[static_cast<std::size_t>(position)] != kUnknownSurname) return true;
  for (const auto& entry :
       groupEntries(sources_.table, position, sources_.kind, sources_.persons, sources_.names))
    if (!namelessEntry(entry)) return true;
  return false;
}

void IndexRun::documentStart(std::string_view stampDate, std::string_view stampTime) {
  output_.pageSetup();
  output_.printText(settings_.indexModeCommand, 0);
  offset_ = settings_.indexLeftMargin + settings_.indexBindingSpaces;
  emptyLines(topMargin_);
  output_.printText(blankRun(offset_) + "INDEX", -1);
  if (sources_.kind == IndexKind::wall)
    output_.printText(
        blankRun(offset_) + "Prepared on " + std::string(stampDate) + "  " + std::string(stampTime), -1);
  else output_.printText("", -1);
  columnHeads(output_, sources_.kind, offset_, width_);
  printing_ = true;
  done_ = 0;
}

bool IndexRun::pass(int passNumber) {
  if (passNumber == 2) {
    printing_ = false;
    offset_ = settings_.indexLeftMargin;
  }
  page_ = 1;
  showPage();
  line_ = topMargin_ + kFirstPageHead;
  pageHasBody_ = false;
  endedByBreakB_ = false;
  const auto& table = sources_.table;
  for (std::size_t r = 1; r <= table.byRank.size(); ++r) {
    const int position = table.byRank[r - 1];
    Group group;
    group.heading = table.surnames[static_cast<std::size_t>(position)];
    group.unknown = group.heading == kUnknownSurname;
    if (group.unknown) group.heading = kUnknownHeading;
    group.entries = groupEntries(table, position, sources_.kind, sources_.persons, sources_.names);
    if (!rankPrints_[r]) {
      // Only nameless people: they count for the progress, nothing prints.
      done_ += static_cast<int>(group.entries.size());
      showProgress();
      continue;
    }
    if (!printGroup(group, static_cast<int>(r))) return false;
  }
  if (!endedByBreakB_ && printing_) {
    while (line_ < topMargin_ + usableLines_) {
      output_.printText("", -1);
      ++line_;
    }
    output_.printText(pageFooter(page_, offset_, width_), 0);
    output_.printText(PrinterOutput::formFeed, 0);
  }
  // An Esc (or a failed write) during the last page's footer ends the run
  // too: no turn-over prompt for a print that has stopped.
  return output_.printCancelled == 0;
}

// False when Esc stopped the print after an entry.
bool IndexRun::printGroup(const Group& group, int rank) {
  // A page that holds nothing below its headings yet takes the heading
  // whatever the line count says, so that every page gets an entry.
  if (line_ >= topMargin_ + usableLines_ - 3 && pageHasBody_) pageBreakA();
  surnameHeading(group.heading);

  const auto& entries = group.entries;
  std::size_t lastPrinted = 0;
  for (std::size_t k = 0; k < entries.size(); ++k)
    if (!(group.unknown && namelessEntry(entries[k]))) lastPrinted = k;

  std::string previous = kNoPreviousEntry;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const std::string& entry = entries[k];
    const std::string name = fitName(entryName(previous, entry), width_ - 18);
    previous = entry;
    const bool leftOut = group.unknown && namelessEntry(entry);
    if (!leftOut) printEntry(name, entry);
    ++done_;
    showProgress();
    if (!leftOut && line_ >= topMargin_ + usableLines_ - 2) {
      const bool continues = k < lastPrinted;
      pageBreakB(continues || rank < lastPrintingRank_, continues, group.heading);
    }
    if (output_.printCancelled != 0) return false;
  }
  return true;
}

void IndexRun::surnameHeading(const std::string& surname) { boldHeading(surname, " "); }

void IndexRun::continuedHeading(const std::string& surname) { boldHeading(surname, " (continued) "); }

// The surname in bold, then the mark and dashes to the column's width.
void IndexRun::boldHeading(const std::string& surname, std::string_view mark) {
  if (printing_) {
    output_.printText(blankRun(offset_), 0);
    output_.printText(settings_.boldOnCommand, 0);
    output_.printPersonText(surname, 0);
    output_.printText(settings_.boldOffCommand, 0);
    std::string rest(mark);
    rest += dashRun(width_ - static_cast<int>(surname.size() + mark.size()));
    output_.printText(rest, -1);
  }
  ++line_;
  pageHasBody_ = true;
}

void IndexRun::printEntry(const std::string& name, std::string_view entry) {
  if (printing_) output_.printPersonText(blankRun(offset_ + 1) + name + std::string(entryFigures(entry)), -1);
  ++line_;
  pageHasBody_ = true;
}

// Before a surname heading that would come too low on the page.
void IndexRun::pageBreakA() {
  if (printing_) {
    emptyLines(3);
    output_.printText(pageFooter(page_, offset_, width_), 0);
    output_.printText(PrinterOutput::formFeed, 0);
    output_.promptNextSheet();
  }
  newPage();
}

// After an entry that filled the page.
void IndexRun::pageBreakB(bool moreFollows, bool surnameContinues, const std::string& surname) {
  if (printing_) {
    emptyLines(2);
    output_.printText(pageFooter(page_, offset_, width_), 0);
  }
  line_ += 3;
  if (!moreFollows) {
    if (printing_) output_.printText(PrinterOutput::formFeed, 0);
    endedByBreakB_ = true;
    return;
  }
  if (printing_) {
    output_.printText(PrinterOutput::formFeed, 0);
    output_.promptNextSheet();
  }
  newPage();
  if (surnameContinues) continuedHeading(surname);
}

// The next page number; with double-sided printing every other page is
// passed over in this pass.
void IndexRun::newPage() {
  ++page_;
  showPage();
  if (doubleSided_) printing_ = !printing_;
  if (printing_) {
    emptyLines(topMargin_);
    columnHeads(output_, sources_.kind, offset_, width_);
  }
  line_ = topMargin_ + kLaterPageHead;
  pageHasBody_ = false;
}

void IndexRun::emptyLines(int count) {
  for (int i = 0; i < count; ++i) output_.printText("", -1);
}

void IndexRun::showPage() {
  screen_.writeDirect(threeColumns(page_), kProgressRow, kPageColumn, attribute(colors_.key()));
}

void IndexRun::showProgress() {
  // The share of the records taken into the index (in the chart index every
  // record), so that the wall chart index too ends at 100.
  if (sources_.table.indexed <= 0) return;
  const float percent =
      static_cast<float>(done_) / static_cast<float>(sources_.table.indexed) * percentFactor_;
  char text[16];
  std::snprintf(text, sizeof text, "%6.2f", static_cast<double>(percent));
  screen_.writeDirect(text, kProgressRow, kPercentColumn, attribute(colors_.key()));
}

}  // namespace grv
