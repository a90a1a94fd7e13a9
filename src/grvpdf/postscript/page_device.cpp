#include "grvpdf/postscript/page_device.h"

#include <cstdio>

namespace grv {
namespace {

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Common to both: the job's own setpagedevice, with the size it asks for
// handed to grvPageDevice (w h -> the device keys for that page); the
// page's UserUnit, given to the PDF writer (and reported, kUnitMark) as each
// page is shown, before the
// page end in force when the job starts (which counts the pages); and a box
// character of each DOSfont shown outside every page: Ghostscript writes
// the Unicode of a font's characters into the PDF only for a font that
// shows one of its characters named by number (the box characters), and
// without it a page of letters alone loses its text where the PDF is
// redrawn (the tiles).
constexpr const char* kCommon = R"(/grvSetPageDevice /setpagedevice load def
/grvUserUnit { dup 1 gt { (%%grvpdf-unit ) print dup =only (\n) print flush
  1 dict dup /UserUnit 4 -1 roll put [ {ThisPage} 3 -1 roll /PUT pdfmark } { pop } ifelse } bind def
/grvNameCharacters { gsave /DOSfont findfont 1 scalefont setfont -100 -100 moveto (\304) show
  /DOSfont-Bold findfont 1 scalefont setfont (\304) show grestore } bind def
/grvEndPage currentpagedevice /EndPage get def
/grvPageEnd { exch dup 0 eq { exch grvUserUnit } { exch pop } ifelse grvEndPage } bind def
/setpagedevice { dup /PageSize known { dup length 3 add dict copy dup /PageSize get aload pop grvPageDevice
  { 2 index 3 1 roll put } forall } if grvSetPageDevice } bind def
)";

// With fit: the page as large as asked, in units of u points, u the least
// whole number that brings each side within the largest a PDF page may be.
std::string fitDevice(double largestSide) {
  return "/grvPageDevice {\n"
         "  2 copy 2 copy lt { exch } if pop " +
         number(largestSide) +
         " div ceiling cvi dup 1 lt { pop 1 } if\n"
         "  3 1 roll 2 index div exch 2 index div exch 3 -1 roll\n"
         "  << /PageSize 5 -2 roll 2 array astore /BeginPage [ /pop cvx 1 7 index div dup /scale cvx /grvNameCharacters cvx ] cvx\n"
         "     /EndPage [ 7 index /grvPageEnd cvx ] cvx >> exch pop\n"
         "} bind def\n";
}

// On paper: the page scaled by s (at most 1) to fit the paper, at its top.
std::string paperDevice(const Paper& paper) {
  std::string w = number(paper.width), h = number(paper.height);
  // clang-format off
  return "/grvPageDevice {\n"
         "  2 copy " + h + " exch div exch " + w + " exch div 2 copy gt { exch } if pop dup 1 gt { pop 1 } if\n"
         "  exch 1 index mul " + h + " exch sub exch 3 -1 roll pop\n"
         "  << /PageSize [" + w + " " + h + "] /BeginPage [ /pop cvx 0 8 index /translate cvx 9 index dup /scale cvx /grvNameCharacters cvx ] cvx\n"
         "     /EndPage [ 1 /grvPageEnd cvx ] cvx >> 3 1 roll pop pop\n"
         "} bind def\n";
  // clang-format on
}

}  // namespace

std::string pageDeviceProlog(const Paper& paper, bool fitPages, double largestSide) {
  return kCommon + (fitPages ? fitDevice(largestSide) : paperDevice(paper)) +
         "<< /PageSize [612 792] >> setpagedevice\n";
}

}  // namespace grv
