// Where a PDF printer puts the PDF of each print run, and what it calls it:
// in the folder the printer destination names, or beside the .pdf file it
// names with that file's name in front; after what was printed and when.
#pragma once

#include <filesystem>
#include <string>

#include "host/clock.h"
#include "host/printer_port.h"

namespace grv {

struct PdfDestination {
  std::filesystem::path folder;
  std::string prefix;  // "family-" for family.pdf, nothing for a folder
};

// For a destination printsToPdf takes.
PdfDestination pdfDestinationOf(const std::string& destination);

// "charts-2027-01-03-1412.pdf" in the folder, or "charts-2027-01-03-1412-2.pdf"
// and on when a file of that name is there already.
std::filesystem::path pdfNameFor(const PdfDestination& destination, const PrintRun& run,
                                 const DateTime& when);

}  // namespace grv
