/*
 * Writes new files beside their targets, then swaps them in by rename while keeping account of
 * which ones changed. replaceFamilyFiles stages every new file first, so a failed write returns
 * before a target is touched. It then moves the old person file aside, commits the PAF files in
 * the order given and commits the new person file last. Each failure returns a sentence that fits
 * the point reached.
 */
#include "gedcom/paf/file_set_output.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace grv::gedcom {
namespace {

namespace fs = std::filesystem;

std::string nameOf(const FileToWrite& file) { return file.target.filename().string(); }

// "A", "A and B", "A, B and C".
std::string listed(const std::vector<std::string>& names) {
  // With three names, k = 1 adds a comma and k = 2, the last, adds " and "; an empty list gives
  // "".
  std::string out;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k > 0) out += k + 1 == names.size() ? " and " : ", ";
    out += names[k];
  }
  return out;
}

std::vector<std::string> names(const std::vector<FileToWrite>& files) {
  std::vector<std::string> out;
  for (const FileToWrite& file : files) out.push_back(nameOf(file));
  return out;
}

bool stage(StagedFile& staged, const FileToWrite& file) {
  return staged.write({reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()});
}

// The old person file, moved aside under a name of its own before PAF's
// files change, and put back while none of them has.
class PersonFileAside {
 public:
  // stat and the later renames use the one path linkTarget returns. When stat fails, aside_ stays
  // empty, and moveAside and putBack then succeed without doing anything.
  PersonFileAside(const fs::path& personFile, const FileCalls& calls) : calls_(calls) {
    const fs::path target = linkTarget(personFile);
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) return;  // none there yet
    aside_.emplace(target, calls);
  }
  bool present() const { return aside_.has_value(); }
  // "" when the old person file is aside (or there was none), else why not.
  std::string moveAside() {
    if (!aside_) return {};
    if (!aside_->ok()) return aside_->error();
    if (calls_.rename(aside_->target().c_str(), aside_->path().c_str()) != 0)
      return "cannot replace " + aside_->target().string() + ": " + std::strerror(errno);
    return {};
  }
  bool putBack() { return !aside_ || calls_.rename(aside_->path().c_str(), aside_->target().c_str()) == 0; }

 private:
  const FileCalls& calls_;
  std::optional<StagedFile> aside_;  // removed with the old file in it
};

}  // namespace

std::string replaceFamilyFiles(const std::vector<FileToWrite>& pafFiles, const FileToWrite& personFile,
                               const fs::path& dir, const FileCalls& calls) {
  const std::string unchanged = "; the files in " + dir.string() + " were not changed";
  std::vector<StagedFile> staged;
  staged.reserve(pafFiles.size());
  for (const FileToWrite& file : pafFiles) {
    staged.emplace_back(file.target, calls);
    if (!stage(staged.back(), file)) return staged.back().error() + unchanged;
  }
  StagedFile newPersonFile(personFile.target, calls);
  if (!stage(newPersonFile, personFile)) return newPersonFile.error() + unchanged;

  // Targets change from here on. If the function returns while the old file is still aside, it
  // goes when aside_ is destroyed; only putBack saves it.
  PersonFileAside oldPersonFile(personFile.target, calls);
  std::string error = oldPersonFile.moveAside();
  if (!error.empty()) return error + unchanged;

  std::vector<std::string> replaced;
  for (std::size_t k = 0; k < staged.size(); ++k) {
    if (staged[k].commit()) {
      replaced.push_back(nameOf(pafFiles[k]));
      continue;
    }
    // Nothing is replaced yet, so putting the old person file back restores the folder. Once one
    // PAF file is new this must not happen, or the old person file would stand beside another
    // import's files.
    if (replaced.empty()) {
      if (oldPersonFile.putBack()) return staged[k].error() + unchanged;
      return staged[k].error() + "; " + listed(names(pafFiles)) + " were not replaced, but the old " +
             nameOf(personFile) + " could not be put back (in " + dir.string() + "); run ged2paf again";
    }
    std::string message = staged[k].error() + "; ";
    if (!replaced.empty())
      message += listed(replaced) + (replaced.size() == 1 ? " was" : " were") + " replaced, ";
    // Commits run in order and stop at the first failure, so the files from k on are still the old
    // ones. With files A, B and C and a failure at k = 1, this gives "A was replaced, B and C were
    // not".
    std::vector<std::string> left;
    for (std::size_t j = k; j < pafFiles.size(); ++j) left.push_back(nameOf(pafFiles[j]));
    message += listed(left) + (left.size() == 1 ? " was" : " were") + " not";
    if (oldPersonFile.present())
      message += ", and " + nameOf(personFile) + " was removed so that grv shows no names of another import";
    return message + " (in " + dir.string() + "); run ged2paf again";
  }
  // Every PAF file is new by now, so the person file can be made from them without repeating the
  // import.
  if (!newPersonFile.commit()) {
    std::string message =
        newPersonFile.error() + "; " + listed(replaced) + " in " + dir.string() + " were replaced";
    if (oldPersonFile.present()) message += " and the old " + nameOf(personFile) + " was removed";
    return message + "; grvprep makes " + nameOf(personFile) + " from them";
  }
  return {};
}

}  // namespace grv::gedcom
