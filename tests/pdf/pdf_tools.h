// Making PDFs with grvpdf's run and looking at them with poppler's tools
// (pdfinfo, pdftotext, pdftoppm), for the PDF tests.
#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "grvpdf/grvpdf_run.h"
#include "harness/scratch_dir.h"

namespace grv::test {

// Runs grvpdf's own code in the test process, then inspects the PDF it wrote from outside. A test
// fills in options for a printer file and a PDF path, passes them to the run, checks its status
// and captured output, and then asks for page count, text, objects or pixels. Apart from the
// object reader, which inflates the file's streams itself, these checks go through one shell
// helper that returns only what a command printed, so a failed tool shows up as empty text, -1 or
// an empty page.
inline const std::filesystem::path kStreams = GRV_PDF_STREAMS;
inline const std::filesystem::path kDosFont = GRV_DOSFONT_FILE;

// The standard output of a command line (test paths hold no blanks).
inline std::string commandOutput(const std::string& command) {
  std::string out;
  if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    // The count from fread decides how much is appended, so zero bytes in the output are kept.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

inline bool installed(const std::string& program) {
  // The shell's "command -v" prints something only for a name it can resolve, so empty output
  // means not installed.
  return !commandOutput("command -v " + program + " 2>/dev/null").empty();
}

// Skips the test where Ghostscript or poppler is missing.
#define GRV_NEED_PDF_TOOLS()                                                \
  if (!::grv::test::installed("gs") || !::grv::test::installed("pdftoppm")) \
  GTEST_SKIP() << "ghostscript and poppler-utils are needed"

struct GrvpdfRun {
  int status = -1;
  std::string out, err;
};

// Naming a program that does not exist as ghostscript shows whether a print gets by without it.
inline GrvpdfRun grvpdf(GrvpdfOptions options, const std::string& ghostscript = "gs") {
  std::ostringstream out, err;
  GrvpdfRun run;
  run.status = runGrvpdf(options, kDosFont, out, err, ghostscript);
  run.out = out.str();
  run.err = err.str();
  return run;
}

inline GrvpdfOptions optionsFor(const std::filesystem::path& in, const std::filesystem::path& pdf,
                                const Paper& paper = kLetter) {
  GrvpdfOptions options;
  options.printerFile = in.string();
  options.pdfFile = pdf.string();
  options.paper = paper;
  return options;
}

// A path as one word of a command line.
inline std::string quoted(const std::filesystem::path& path) {
  std::string out = "'";
  // Inside single quotes the shell has no escape, so a quote closes the word, adds an escaped
  // quote and reopens it: it's becomes 'it'\''s'.
  for (char c : path.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

inline int pdfPages(const std::filesystem::path& pdf) {
  std::istringstream info(commandOutput("pdfinfo " + quoted(pdf) + " 2>/dev/null"));
  for (std::string line; std::getline(info, line);)
    if (line.starts_with("Pages:")) return std::stoi(line.substr(6));
  // No "Pages:" line came, as when pdfinfo cannot read the file.
  return -1;
}

inline std::string pdfInfo(const std::filesystem::path& pdf) {
  return commandOutput("pdfinfo " + quoted(pdf));
}

// The PDF's bytes with every compressed stream (object streams among them)
// inflated after its place: what its objects say, to look for a key.
inline std::string pdfObjects(const std::filesystem::path& pdf) {
  std::ifstream in(pdf, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), out = bytes;
  // The search runs over the original bytes, not the growing copy, so inflated text is never taken
  // for another stream.
  for (std::size_t at = 0; (at = bytes.find("stream\n", at)) != std::string::npos;) {
    at += 7;
    std::size_t end = bytes.find("endstream", at);
    if (end == std::string::npos) break;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) break;
    z.next_in = reinterpret_cast<Bytef*>(bytes.data() + at);
    z.avail_in = static_cast<uInt>(end - at);
    char buffer[1 << 16];
    int status = Z_OK;
    // Ends at the stream's end or at an error, so data that is not zlib's adds nothing or only
    // what inflated before the error.
    while (status == Z_OK) {
      z.next_out = reinterpret_cast<Bytef*>(buffer);
      z.avail_out = sizeof buffer;
      status = inflate(&z, Z_NO_FLUSH);
      out.append(buffer, sizeof buffer - z.avail_out);
    }
    inflateEnd(&z);
    at = end + 9;  // past "endstream", which ends in "stream" too
  }
  return out;
}

inline std::string pdfText(const std::filesystem::path& pdf, int page = 0) {
  // Page 3 gives " -f 3 -l 3"; 0 reads the whole document.
  std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
  return commandOutput("pdftotext -layout" + pages + " " + quoted(pdf) + " -");
}

// A page rendered in grey, 0 black to 255 white.
struct GrayPage {
  int width = 0, height = 0;
  double dpi = 0;
  std::vector<unsigned char> pixels;
  int at(int x, int y) const {
    // Points off the page read as white, so a scan may run over its edges.
    if (x < 0 || y < 0 || x >= width || y >= height) return 255;
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  // 1100 rows at 100 dpi are 792 points.
  double heightPoints() const { return height * 72.0 / dpi; }
};

inline GrayPage renderPage(const std::filesystem::path& pdf, int page, int dpi) {
  std::filesystem::path base = pdf.parent_path() / (pdf.stem().string() + "-page" + std::to_string(page));
  // With -singlefile pdftoppm adds no page number, so the name read below is known.
  commandOutput("pdftoppm -gray -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " +
                std::to_string(page) + " -singlefile " + quoted(pdf) + " " + quoted(base));
  std::ifstream in(base.string() + ".pgm", std::ios::binary);
  GrayPage gray;
  gray.dpi = dpi;
  std::string magic;
  int maxValue = 0;
  in >> magic >> gray.width >> gray.height >> maxValue;
  // One whitespace byte ends the header; skipping more could swallow pixels whose values look like
  // blanks.
  in.get();
  if (magic != "P5" || maxValue != 255) return {};
  gray.pixels.resize(static_cast<std::size_t>(gray.width) * static_cast<std::size_t>(gray.height));
  in.read(reinterpret_cast<char*>(gray.pixels.data()), static_cast<std::streamsize>(gray.pixels.size()));
  return gray;
}

}  // namespace grv::test
