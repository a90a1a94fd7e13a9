// One print of a prepared index: the document start, one or two passes over
// the surnames in rank order, page breaks by line count, and the progress
// figures in the window the printer opened.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/name_file.h"
#include "formats/printer_settings.h"
#include "index/index_entries.h"
#include "index/index_kind.h"
#include "person/person_store.h"
#include "printer/printer_output.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

// Where the progress window shows the page and the share done.
inline constexpr int kProgressRow = 13, kPageColumn = 31, kPercentColumn = 44;

struct IndexSources {
  PersonStore& persons;
  const NameFile& names;
  const SurnameTable& table;
  IndexKind kind;
};

class IndexRun {
 public:
  IndexRun(Screen& screen, const ColorSettings& colors, const PrinterSettings& settings,
           PrinterOutput& output, IndexSources sources);

  // The title, the stamp line and the first column headings.
  void documentStart(std::string_view stampDate, std::string_view stampTime);
  // One pass over every surname: pass 1 prints from the first page, pass 2
  // (double-sided) the pages the first one passed over. False when Esc
  // stopped it.
  bool pass(int passNumber);

 private:
  struct Group;
  bool printGroup(const Group& group, int rank);
  void surnameHeading(const std::string& surname);
  void continuedHeading(const std::string& surname);
  void boldHeading(const std::string& surname, std::string_view mark);
  void printEntry(const std::string& name, std::string_view entry);
  void pageBreakA();
  void pageBreakB(bool moreFollows, bool surnameContinues, const std::string& surname);
  void newPage();
  void emptyLines(int count);
  void showPage();
  void showProgress();
  bool groupPrints(int rank);

  Screen& screen_;
  const ColorSettings& colors_;
  const PrinterSettings& settings_;
  PrinterOutput& output_;
  IndexSources sources_;

  int topMargin_, usableLines_, width_;
  int offset_ = 0;
  int page_ = 1;
  int line_ = 1;
  bool printing_ = true;
  bool doubleSided_ = false;
  int done_ = 0;
  float percentFactor_ = 100;
  // Whether anything stands below the headings of the current page.
  bool pageHasBody_ = false;
  // Whether the last page of the pass was ended by page break B.
  bool endedByBreakB_ = false;
  // Per rank: whether its group prints a line (only the unknown surname's
  // group can be all left out). The last rank that prints.
  std::vector<char> rankPrints_;
  int lastPrintingRank_ = 0;
};

}  // namespace grv
