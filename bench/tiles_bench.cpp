// Times grvpdf on one large PostScript poster page, as a poster print of a
// family makes it: cells of box lines and names in generation rows, one page
// sized by setpagedevice; the lower half of the rows holds only part of
// the columns, as a family tree thins out, so tiling leaves sheets out.
// Made into a fitted PDF (--paper fit) and into tiles (--tile letter).
//
//   tiles_bench [cells] [repetitions]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "grvpdf/grvpdf_run.h"
#include "support/scratch_dir.h"
#include "timing.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRows = 10;  // generations
constexpr int kCellColumns = 11;  // characters a cell takes across
constexpr double kPitch = 7.2, kLine = 12;

// Four lines a cell: its top, the name, the years, its bottom.
std::string cellLine(int line, int cell) {
  switch (line) {
    case 0: return "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF ";
    case 1: {
      char name[16];
      std::snprintf(name, sizeof name, "\xB3Smith%04d\xB3 ", cell % 10000);
      return name;
    }
    case 2: return "\xB3 1850-19\xB3 ";
    default: return "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9 ";
  }
}

std::string poster(int cells, double& width, double& height) {
  int columns = (cells + kRows - 1) / kRows;
  width = columns * kCellColumns * kPitch + 36;
  height = kRows * 6 * kLine + 36;
  std::ostringstream out;
  out << "<< /PageSize [" << width << " " << height
      << "] >> setpagedevice\r\n/DOSfont findfont\r\n 12  scalefont setfont\r\n";
  double y = height - 18 - kLine;
  for (int row = 0; row < kRows; ++row) {
    // The later generations hold fewer people, at the left.
    int used = row < kRows / 2 ? columns : columns / (row - kRows / 2 + 2);
    for (int line = 0; line < 6; ++line, y -= kLine) {
      if (line >= 4) continue;
      out << "18  " << y << "  moveto\r\n(";
      for (int column = 0; column < used; ++column) {
        for (char c : cellLine(line, row * columns + column)) {
          if (static_cast<unsigned char>(c) > 126) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(c));
            out << octal;
          } else {
            out << c;
          }
        }
      }
      out << ") show\r\n";
    }
  }
  out << "showpage\r\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  int cells = argc > 1 ? std::atoi(argv[1]) : 2160;
  int repetitions = argc > 2 ? std::atoi(argv[2]) : 3;
  grv::fixtures::ScratchDir dir;
  fs::path stream = dir.path() / "poster.prn";
  double width = 0, height = 0;
  std::ofstream(stream, std::ios::binary) << poster(cells, width, height);
  std::printf("poster of %d cells: %.0f x %.0f points, %.0f KB of PostScript\n", cells, width, height,
              static_cast<double>(fs::file_size(stream)) / 1024);
  for (bool tiles : {false, true}) {
    grv::GrvpdfOptions options;
    options.printerFile = stream.string();
    options.pdfFile = (dir.path() / (tiles ? "tiles.pdf" : "poster.pdf")).string();
    options.fitPages = true;
    if (tiles) options.tileSheets = grv::kLetter;
    std::ostringstream out, err;
    auto timing = grv::bench::timed(repetitions, [&] {
      out.str("");
      if (grv::runGrvpdf(options, GRV_DOSFONT_FILE, out, err) != 0)
        std::fprintf(stderr, "%s", err.str().c_str());
    });
    std::printf("%-20s %8.0f ms best, %8.0f ms median; %s", tiles ? "--tile letter" : "--paper fit",
                timing.best, timing.median, out.str().c_str());
  }
  return 0;
}
