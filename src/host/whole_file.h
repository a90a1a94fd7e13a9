// Replacing a file so that it is always whole on disk, the one way every
// program does it: the new contents go into a file of their own beside the
// old one, made under a unique, unpredictable name that nobody can have put
// a link at, flushed to disk and renamed over the old file.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace grv {

// Where a symbolic link leads, through up to 40 links; any other path as it
// is. A file that is a link is replaced where it leads, so the link stays.
std::filesystem::path linkTarget(std::filesystem::path file);

// The calls by which a replacement writes and renames, so that a test can
// make one fail as a full disk or an immutable file does.
struct FileCalls {
  std::function<ssize_t(int fd, const void* bytes, std::size_t count)> write = ::write;
  std::function<int(const char* from, const char* to)> rename = ::rename;
};

// A new file beside a target (beside the file the target's link leads to),
// made with O_CREAT | O_EXCL under the name ".NAME.new-PID-RANDOM". It
// becomes the target by commit(); otherwise it is removed when the object
// goes. Another program may write it through its open descriptor, by
// descriptorPath(fd()). Making one first removes the leftovers of killed
// runs.
class StagedFile {
 public:
  explicit StagedFile(const std::filesystem::path& target, FileCalls calls = {});
  ~StagedFile();
  StagedFile(StagedFile&& other) noexcept;
  StagedFile& operator=(StagedFile&&) = delete;
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // Empty while all went well, else what went wrong, in the user's words.
  const std::string& error() const { return error_; }
  bool ok() const { return error_.empty(); }
  // The temporary file, and the file it is to replace (links followed).
  const std::filesystem::path& path() const { return path_; }
  const std::filesystem::path& target() const { return target_; }
  // The temporary file open for writing (-1 when it could not be made).
  int fd() const { return fd_; }

  // Appends bytes to the temporary file; false (and error()) when it fails.
  bool write(std::string_view bytes);
  // Flushes the temporary file to disk, gives it the old file's permissions
  // and renames it over the target; false (and error()) when any step
  // fails, the target then as it was. The temporary file is gone either way.
  bool commit();
  // Removes the temporary file now.
  void discard();

 private:
  FileCalls calls_;
  std::filesystem::path target_, path_;
  int fd_ = -1;
  bool created_ = false;
  std::string error_;
};

// "" when target holds bytes (replaced where its link leads, permissions
// kept), else what went wrong; the old file, if any, is then as it was. A
// target that is a folder, a device or a pipe is refused.
struct Replaced {
  std::string error;
  explicit operator bool() const { return error.empty(); }
};
Replaced replaceFileWhole(const std::filesystem::path& target, std::string_view bytes, FileCalls calls = {});

// The path by which a program this one starts (with the descriptor left
// open across exec) writes into that very file, whatever happens to its name
// meanwhile.
std::filesystem::path descriptorPath(int fd);

// Removes the temporary files in target's folder (links followed) that runs
// which no longer run left behind when they were killed, whatever file they
// were to replace: only plain files, never through a link.
void removeLeftoverTemporaries(const std::filesystem::path& target);

}  // namespace grv
