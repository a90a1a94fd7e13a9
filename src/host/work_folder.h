// The private folder a run of a program works in, for files nobody else is
// to see (grvpdf's pieces and Ghostscript's own files; the bytes of a print
// run before grv makes a PDF of them). It goes on every way out; those of
// runs that were killed are removed by the next run. (A new file that
// replaces one of the user's is made beside its target, host/whole_file.h.)
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace grv {

// A new folder of the run's own (mode 0700) in the system's temporary
// folder, "PROGRAM-PID-XXXXXX", removed with all it holds.
class WorkFolder {
 public:
  explicit WorkFolder(std::string_view program);
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  // Empty when none could be made.
  const std::filesystem::path& path() const { return path_; }
  // A new file of that name in the folder, open for reading and writing
  // (O_CREAT | O_EXCL, never through a link); the descriptor, or -1 with
  // errno set.
  int createFile(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// Removes this user's work folders of the program that runs no longer
// running left behind (a run killed outright leaves its own).
void removeLeftoverWorkFolders(std::string_view program);

}  // namespace grv
