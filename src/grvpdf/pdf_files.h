// The files a run of grvpdf makes on its way: the new PDF under a hidden
// name beside the target, renamed over it only when it is whole, and a
// private folder for the pieces of a printer file and Ghostscript's own
// temporary files. Both go on every way out; those of runs that were killed
// are removed by the next run.
#pragma once

#include <filesystem>
#include <string>

namespace grv {

// A fresh file of a unique, unpredictable name (the program's process
// number and random letters), made with O_CREAT | O_EXCL so that nothing
// already at that name, a planted link least of all, is written through.
// The descriptor, or -1 with errno set.
int createUniqueFile(const std::filesystem::path& dir, const std::string& prefix, std::filesystem::path& made);

// The path by which Ghostscript (or any program handed the open descriptor)
// writes into that very file, whatever happens to its name meanwhile.
std::filesystem::path descriptorPath(int fd);

// The new PDF beside the target, open for writing; removed unless it was
// put in the target's place.
class HiddenPdf {
 public:
  explicit HiddenPdf(const std::filesystem::path& target);
  ~HiddenPdf();
  HiddenPdf(const HiddenPdf&) = delete;
  HiddenPdf& operator=(const HiddenPdf&) = delete;

  bool made() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // The file renamed over the target; the reason when it could not be.
  std::string putInPlace();

 private:
  std::filesystem::path target_, path_;
  int fd_ = -1;
  bool placed_ = false;
};

// A new folder of the run's own (mode 0700) in the system's temporary
// folder, removed with all it holds.
class WorkFolder {
 public:
  WorkFolder();
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Removes the hidden PDFs beside the target and the work folders that runs
// no longer running left behind (a run killed outright leaves them).
void removeLeftoversOfDeadRuns(const std::filesystem::path& target);

}  // namespace grv
