// The name index on paper: its printing options, the preparation under a
// progress window and the print, one column per page, for the chart pages
// or for the wall chart.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "formats/name_file.h"
#include "formats/printer_settings.h"
#include "index/index_entries.h"
#include "index/index_kind.h"
#include "person/person_store.h"
#include "printer/printer_output.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

class IndexPrinter {
 public:
  IndexPrinter(Screen& screen, PersonStore& persons, const NameFile& names, const ColorSettings& colors,
               PrinterSettings& settings, PrinterOutput& output);
  // The index printing options, the preparation and the print; stamps only for the wall chart index.
  // printCancelled is -1 afterwards when the options were left with Esc or
  // the print was cancelled.
  void printIndex(IndexKind kind, std::string_view stampDate = {}, std::string_view stampTime = {});

 private:
  // True when "I" was pressed: the options window then stays open.
  bool indexOptions();
  void drawOptions();
  void numberField(int row, int& value);
  void printAlignmentLines();
  // The surname table; false when Esc ended the preparation.
  bool prepareIndex(IndexKind kind, SurnameTable& table);
  void showPrintingWindow();
  void writeEscLine();
  bool turnOverPaper();
  void finishRun(bool cancelled);

  // Texts written one after the other from the column, key letters in the
  // key colour, the rest in the bar colours.
  struct Piece {
    std::string_view text;
    bool key = false;
  };
  void writePieces(int row, int column, std::initializer_list<Piece> pieces);

  int barAttr() const { return attribute(colors_.bar()); }
  int keyAttr() const { return attribute(colors_.key()); }

  Screen& screen_;
  PersonStore& persons_;
  const NameFile& names_;
  const ColorSettings& colors_;
  PrinterSettings& settings_;
  PrinterOutput& output_;
};

// A number right-aligned in three columns, as the option fields show it.
std::string threeColumns(int value);

}  // namespace grv
