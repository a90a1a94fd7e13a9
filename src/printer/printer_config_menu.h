// The printer configuration menu: the Initialize and bold commands, the
// PostScript switch, the paper handling, the character translation table,
// and Save, which writes every printing option to prtopt.grv.
#pragma once

#include "formats/printer_settings.h"
#include "host/dos_files.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

// What a failed Save shows; the file on disk is left as it was.
inline constexpr std::string_view kSettingsNotSavedMessage =
    "The printer settings could not be saved: prtopt.grv cannot be written. The file keeps its "
    "earlier settings.";

class PrinterConfigMenu {
 public:
  PrinterConfigMenu(Screen& screen, PrinterSettings& settings, const ColorSettings& colors,
                    const DosFiles& files)
      : screen_(screen), settings_(settings), colors_(colors), files_(files) {}

  // The menu, until Esc; changes stay in memory unless saved with "S".
  void printerConfigMenu();

 private:
  void drawMenu();
  void writePostScript();
  void writePaper();
  void save();

  Screen& screen_;
  PrinterSettings& settings_;
  const ColorSettings& colors_;
  const DosFiles& files_;
};

}  // namespace grv
