// The private folder a run of grvpdf works in: the PDFs of the prints of a
// mixed file, the PDF a tiled run cuts up, and Ghostscript's own temporary
// files. It goes on every way out; those of runs that were killed are
// removed by the next run. (The new PDF itself is made beside its target,
// host/whole_file.h.)
#pragma once

#include <filesystem>
#include <string>

namespace grv {

// A new folder of the run's own (mode 0700) in the system's temporary
// folder, "grvpdf-PID-XXXXXX", removed with all it holds.
class WorkFolder {
 public:
  WorkFolder();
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

// Removes this user's work folders that runs no longer running left behind
// (a run killed outright leaves its own).
void removeLeftoverWorkFolders();

}  // namespace grv
