// The title page that opens a printed set of chart pages: the family's name,
// who gathered the data and when it was printed, in bold, one page.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "formats/printer_settings.h"
#include "formats/title_names.h"
#include "host/clock.h"
#include "printer/printer_output.h"

namespace grv {

// Blanks before the title name so that it stands centred on the line:
// (8 - length) / 2 + 36, halves rounded to the even neighbour, for any
// length up to the line's 80 columns.
int titleNameIndent(std::size_t nameLength);

// The printing date as month-day-year, "03-15-1991".
std::string printingDate(const DateTime& date);

// Sends the 30 lines and the form feed of the title page, then asks for the
// next sheet. The credit lines print under "This data was compiled by";
// they are empty unless the family's title file gives them.
void printTitlePage(PrinterOutput& output, const PrinterSettings& settings, Clock& clock,
                    std::string_view titleName, const CreditLines& creditLines = {});
// The same page without the question for the next sheet: a print run asks
// for it only when a chart page follows, so a hand-fed sheet never stays
// blank.
void printTitlePageAlone(PrinterOutput& output, const PrinterSettings& settings, Clock& clock,
                         std::string_view titleName, const CreditLines& creditLines = {});

}  // namespace grv
