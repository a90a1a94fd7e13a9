// Ghostscript's PDF writer, run safely: the program is started directly with
// an argument vector (no shell), with -dSAFER, in a process group of its own,
// with a bound on its memory and its time, and it ends with grvpdf (stopped
// first by a stop signal; by the kernel when grvpdf is killed outright). It
// reads the job on its standard input, or the PDFs it joins, and writes into
// a file grvpdf made and holds open.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grvpdf/base/page_progress.h"

namespace grv {

// A page written in units larger than a point (its UserUnit): a page
// larger than a PDF page may be in points.
struct PageUnit {
  int page = 0;  // from 1
  int unit = 1;
};

// What a job prints before a page's end for a page of larger units: the
// mark, the unit and a line end. Ghostscript writes each page's UserUnit
// into the PDF, but reading a PDF in again it turns the units to points.
inline constexpr std::string_view kUnitMark = "%%grvpdf-unit ";

struct PdfResult {
  bool ok = false;
  std::string message;  // why not, for the user
  int pages = 0;  // pages Ghostscript put out
  int stopSignal = 0;  // the stop signal that ended the run early, or 0
  std::vector<PageUnit> units;  // the pages of larger units, as the job reported them
};

// The time a conversion may take unless the user gives another: a base and
// so much for every started megabyte of the printer file. Ghostscript takes
// about 2 s a megabyte on an idle machine (the 269 MB wall chart in under
// 10 minutes) and 7 to 10 s on a busy one; a job that loops still stops.
inline constexpr std::chrono::seconds kBaseTimeLimit{600};
inline constexpr std::chrono::seconds kTimePerMegabyte{30};
std::chrono::seconds timeLimitFor(std::uintmax_t inputBytes);

// The memory (address space) Ghostscript may take, far above what the
// largest print needs; a job that allocates without end stops there.
inline constexpr unsigned kDefaultMemoryMegabytes = 4096;

struct Ghostscript {
  std::string program = "gs";  // looked up in PATH
  std::chrono::seconds timeLimit = kBaseTimeLimit;
  // When the run must have finished: the time limit from the first
  // conversion of the run on, when not set.
  std::optional<std::chrono::steady_clock::time_point> deadline;
  unsigned memoryMegabytes = kDefaultMemoryMegabytes;
  // Ghostscript's temporary folder (TMPDIR). Under -dSAFER it still lets the
  // PostScript it runs write and delete files there, so it is a folder of
  // the run's own, not the shared /tmp.
  std::filesystem::path tempDir;
  PageProgress* progress = nullptr;  // told of every page Ghostscript finishes
};

// A job handed to Ghostscript as it reads it: texts, and pieces of a file
// read as they go, so that a long print is never held whole.
struct JobPart {
  std::string text;
  std::istream* file = nullptr;  // when set: length bytes from offset
  std::uint64_t offset = 0, length = 0;
};
using Job = std::vector<JobPart>;

// The PDF of a PostScript job, written into the open file output.
PdfResult writePdfFromJob(Ghostscript& gs, std::string_view job, int output);
PdfResult writePdfFromJob(Ghostscript& gs, const Job& job, int output);

// The PDFs one after the other as one PDF, written into the open file
// output; statements (PostScript) run after the last one (the title).
// units: the pages of the joined PDF that keep units larger than a point.
PdfResult joinPdfs(Ghostscript& gs, const std::vector<std::filesystem::path>& pdfs,
                   const std::vector<PageUnit>& units, std::string_view statements, int output);

// The PDF of a job written as target whole: beside it under a hidden name,
// renamed over it when Ghostscript has finished without error.
PdfResult writePdf(std::string_view job, const std::filesystem::path& target, Ghostscript gs = {});

}  // namespace grv
