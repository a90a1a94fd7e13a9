// screen_picture DIR PNGFILE KEY...: runs grv headless in DIR (where grvprep
// left INDIV2.GRV and NAME2.DAT) on the keys given, as print_by_keys does
// ("ESC" for Esc, "ENTER", "DOWN", "PGDN" and the like for those keys;
// prtopt.grv written with the default settings first), and writes the
// 80 x 25 screen as it stands when the keys run out to PNGFILE
// (replaced). Printing the keys ask for goes nowhere. "x" alone pictures
// the main screen on page 1, "x P T" the chart printing options.
#include <iostream>
#include <string>
#include <vector>

#include "grv_by_keys.h"
#include "host/cp437.h"
#include "host/headless.h"
#include "host/video_memory.h"
#include "screen_png.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: screen_picture DIR PNGFILE KEY...\n";
    return 2;
  }
  grv::VideoMemory video;
  grv::CapturedPrinter printer;
  std::string error;
  if (!grv::tools::runGrvOnKeys(argv[1], grv::tools::keysFromArguments(argc, argv, 3), false, printer, video,
                                error)) {
    std::cerr << "screen_picture: " << error << "\n";
    return 1;
  }
  std::vector<grv::tools::TextCell> cells;
  for (const grv::Cell& cell : video.cells()) cells.push_back({grv::kCp437ToUnicode[cell.ch], cell.attr});
  if (!grv::tools::writeScreenPng(cells, grv::kScreenCols, grv::kScreenRows, argv[2], error)) {
    std::cerr << "screen_picture: " << argv[2] << ": " << error << "\n";
    return 1;
  }
  return 0;
}
