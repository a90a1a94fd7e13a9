// The page size of a PostScript printer file's pages in the PDF. The job
// starts on a letter page, as grv's PostScript does, and may set its own
// size (a poster print does, with setpagedevice). On letter or A4 paper
// every page is scaled down to the paper's width and height, at its top;
// with fit every page keeps the size the job gives it.
#pragma once

#include <string>

#include "grvpdf/base/paper.h"

namespace grv {

// PostScript to run before the stream: it takes charge of setpagedevice.
// largestSide: what a fitted page may measure in its units before the units
// grow.
std::string pageDeviceProlog(const Paper& paper, bool fitPages, double largestSide = kLargestPdfSide);

}  // namespace grv
