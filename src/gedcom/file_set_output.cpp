#include "gedcom/file_set_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "grvprep/person_file_output.h"

namespace grv::gedcom {
namespace {

// The name each file is written under first; grvprep's whole-file writing
// puts it there through a temporary of its own.
std::filesystem::path stagedName(const std::filesystem::path& target) {
  return target.parent_path() / ("." + target.filename().string() + ".ged2paf-" + std::to_string(::getpid()));
}

void removeStaged(const std::vector<FileToWrite>& files, std::size_t count) {
  for (std::size_t k = 0; k < count; ++k) ::unlink(stagedName(files[k].target).c_str());
}

}  // namespace

std::string replaceFilesWhole(const std::vector<FileToWrite>& files) {
  for (std::size_t k = 0; k < files.size(); ++k) {
    const auto staged = stagedName(files[k].target);
    std::string error = prep::replaceFileWhole(staged, files[k].bytes);
    if (!error.empty()) {
      removeStaged(files, k + 1);
      return error;
    }
    // A replaced file keeps the permissions its owner gave it.
    struct stat old {};
    if (::stat(files[k].target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::chmod(staged.c_str(), old.st_mode & 07777);
  }
  for (std::size_t k = 0; k < files.size(); ++k) {
    if (std::rename(stagedName(files[k].target).c_str(), files[k].target.c_str()) != 0) {
      std::string error = "cannot replace " + files[k].target.string() + ": " + std::strerror(errno);
      for (std::size_t j = k; j < files.size(); ++j) ::unlink(stagedName(files[j].target).c_str());
      return error;
    }
  }
  return {};
}

}  // namespace grv::gedcom
