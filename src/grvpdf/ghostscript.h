// Ghostscript's PDF writer, run safely: the program is started directly with
// an argument vector (no shell), with -dSAFER, reads the job on its standard
// input and writes the PDF beside the target, which it then replaces whole.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace grv {

struct PdfResult {
  bool ok = false;
  std::string message;  // why not, for the user
};

// Longer than any real print takes; a job still running then is stopped.
inline constexpr std::chrono::milliseconds kGhostscriptTimeLimit = std::chrono::minutes(10);

// The program name is looked up in PATH.
PdfResult writePdf(const std::string& job, const std::filesystem::path& target,
                   const std::string& ghostscript = "gs",
                   std::chrono::milliseconds timeLimit = kGhostscriptTimeLimit);

// An output file name as Ghostscript's -sOutputFile takes it: % is its page
// number mark, so a literal one is doubled.
std::string ghostscriptOutputName(const std::string& path);

}  // namespace grv
