// The Index Printing Options: the index's own page settings, changed in
// memory, and the alignment lines.
#include <string>

#include "host/cp437.h"
#include "host/keyboard.h"
#include "host/upper_case.h"
#include "index/index_layout.h"
#include "index/index_printing.h"

namespace grv {
namespace {

constexpr int kTop = 12, kBottom = 25;
// A field has its key letter at column 3 and 22 more label characters, so its value starts at 3 +
// 1 + 22 = 26. The labels in drawOptions must keep that length.
constexpr int kNumberColumn = 26;
// The width's three columns and the 11 characters of "  (leaves  " put this number at 26 + 3 + 11
// = 40.
constexpr int kLeavesColumn = 40;
constexpr int kCommandRow = 15, kCommandWidth = 75;
constexpr int kFontRow = 16, kLeftRow = 17, kBindingRow = 18, kWidthRow = 19, kUsableRow = 20, kTopRow = 21,
              kDoubleRow = 22;

// Both texts are three wide, so one fully overwrites the other.
const char* yesNo(int flag) { return flag != 0 ? "Yes" : " No"; }

}  // namespace

// A longer number is not cut: 1234 takes four columns.
std::string threeColumns(int value) {
  std::string digits = std::to_string(value);
  return digits.size() >= 3 ? digits : std::string(3 - digits.size(), ' ') + digits;
}

// Each piece starts where the one before it ended. The texts are views, so the strings behind them
// must last until the call returns.
void IndexPrinter::writePieces(int row, int column, std::initializer_list<Piece> pieces) {
  for (const Piece& piece : pieces) {
    screen_.writeDirect(piece.text, row, column, piece.key ? keyAttr() : barAttr());
    column += static_cast<int>(piece.text.size());
  }
}

void IndexPrinter::drawOptions() {
  const PrinterSettings& s = settings_;
  auto field = [&](int row, std::string_view key, const std::string& rest) {
    writePieces(row, 3, {{key, true}, {rest}});
  };
  writePieces(kTop, 2, {{cp437("┤") + "Index Printing Options" + cp437("├")}});
  field(14, "P", "rinter Mode Command: ");
  screen_.showCommand(kCommandRow, 3, colors_.bar(), kCommandWidth, s.indexModeCommand);
  // indexOptions accepts "F" under the same condition, so the key works only while its field is
  // shown.
  if (s.postScript == 1) field(kFontRow, "F", "ont Size:             " + threeColumns(s.indexFontSize));
  field(kLeftRow, "L", "eft Margin:           " + threeColumns(s.indexLeftMargin));
  field(kBindingRow, "B", "inding Spaces:        " + threeColumns(s.indexBindingSpaces));
  // The 18 columns that names lose are the blank printed before an entry and the 17 characters of
  // entryFigures: a width of 50 leaves 32.
  field(kWidthRow, "W",
        "idth of Column:       " + threeColumns(s.indexColumnWidth) + "  (leaves  " +
            threeColumns(s.indexColumnWidth - 18) + "  characters for names)");
  field(kUsableRow, "U", "sable Lines/Page:     " + threeColumns(s.indexUsableLines));
  field(kTopRow, "T", "op Margin:            " + threeColumns(s.indexTopMargin));
  field(kDoubleRow, "D", std::string("ouble Sided Printing: ") + yesNo(s.indexDoubleSided));
  // clang-format off
  writePieces(24, 3,
              {{"Print "}, {"A", true}, {"lignment line     Print "}, {"I", true}, {"ndex     "}, {"[ESC]", true},
               {" Cancel"}});
  // clang-format on
}

// Edits go straight into settings_, so leaving with Esc does not undo them.
bool IndexPrinter::indexOptions() {
  PrinterSettings& s = settings_;
  screen_.openWindow(kTop, 1, kBottom, 80, 1, colors_.bar(), 0);
  drawOptions();
  // The output holds a font size of its own, which has to follow the setting here and after an
  // edit, before alignment lines print.
  output_.fontSize = s.indexFontSize;
  for (;;) {
    // Written anew before each key, so that a changed column width shows here at once.
    screen_.writeDirect(threeColumns(s.indexColumnWidth - 18), kWidthRow, kLeavesColumn, barAttr());
    const std::string key = upperCase(screen_.waitKey());
    if (key == "P") {
      screen_.editCommand(kCommandRow, 3, colors_.bar(), kCommandWidth, s.indexModeCommand);
    } else if (key == "F" && s.postScript == 1) {
      numberField(kFontRow, s.indexFontSize);
      output_.fontSize = s.indexFontSize;
    } else if (key == "L") {
      numberField(kLeftRow, s.indexLeftMargin);
    } else if (key == "B") {
      numberField(kBindingRow, s.indexBindingSpaces);
    } else if (key == "W") {
      numberField(kWidthRow, s.indexColumnWidth);
    } else if (key == "U") {
      numberField(kUsableRow, s.indexUsableLines);
    } else if (key == "T") {
      numberField(kTopRow, s.indexTopMargin);
    } else if (key == "D") {
      // Any value other than 0 counts as on and is switched to 0; 0 becomes -1.
      s.indexDoubleSided = s.indexDoubleSided != 0 ? 0 : -1;
      screen_.writeDirect(yesNo(s.indexDoubleSided), kDoubleRow, kNumberColumn, barAttr());
    } else if (key == "A") {
      // An Esc that stopped the last alignment lines must not silence these.
      output_.printCancelled = 0;
      output_.beginRun("alignment");
      printAlignmentLines();
    } else if (key == "I") {
      return true;
    } else if (key == keys::kEsc) {
      screen_.closeWindow();
      output_.printCancelled = -1;
      return false;
    } else {
      screen_.errorBeep();
    }
  }
}

void IndexPrinter::numberField(int row, int& value) {
  // The field is emptied in the key colours while a number is typed and goes back to the bar
  // colours afterwards.
  screen_.writeDirect("   ", row, kNumberColumn, keyAttr());
  screen_.locate(row, kNumberColumn);
  screen_.color(colors_.key());
  value = screen_.readNumber(value);
  screen_.writeDirect(threeColumns(value), row, kNumberColumn, barAttr());
}

void IndexPrinter::printAlignmentLines() {
  const PrinterSettings& s = settings_;
  // A negative width converted to size_t would ask for an enormous string, so it counts as 0.
  const std::string stars(static_cast<std::size_t>(s.indexColumnWidth > 0 ? s.indexColumnWidth : 0), '*');
  output_.pageSetup();
  // The offsets are those IndexRun prints with: a left margin of 5 and 4 binding spaces put the
  // stars after 5 blanks on left-hand pages and after 9 on right-hand or single-sided ones.
  if (s.indexDoubleSided != 0) {
    output_.printText("Left hand page", -1);
    output_.printText(blankRun(s.indexLeftMargin) + stars, -1);
    output_.printText("Right hand page", -1);
  }
  output_.printText(blankRun(s.indexLeftMargin + s.indexBindingSpaces) + stars, -1);
}

}  // namespace grv
