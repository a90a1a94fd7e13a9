// The character translation table editor: what the printer gets for each of
// the 26 box characters, keyed by the letters A to Z.
#pragma once

#include "formats/printer_settings.h"
#include "screen/colors.h"
#include "screen/screen.h"

namespace grv {

// A translation code the editor takes: a byte, and none of the codes 34,
// 10 and 13, which prtopt.grv could not read back.
bool translationCodeAccepted(int code);

// The editor over the configuration menu, until Esc.
void editTranslationTable(Screen& screen, PrinterSettings& settings, const ColorSettings& colors);

}  // namespace grv
