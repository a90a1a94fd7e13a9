// Replacing a file whole: the new file beside the old one under a name of
// its own, permissions and links kept, nothing left behind, and no link
// planted by someone else ever written through.
#include "host/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <regex>

#include "support/full_disk.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace grv {
namespace {

namespace fs = std::filesystem;
using fixtures::readText;
using fixtures::ScratchDir;
using fixtures::writeText;

// Dot files are listed too, so a temporary left behind shows up in any comparison.
// directory_iterator promises no order, hence the sort; it goes by bytes, so capitals come before
// small letters in the expected lists.
std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The number of a process that has ended.
pid_t endedProcess() {
  pid_t child = ::fork();
  // _exit skips the exit handlers and buffered output the child inherited from the test program,
  // which would otherwise run or print twice.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // The wait above reaps the child. Until then it would be a zombie whose number still counts as a
  // process that exists.
  return child;
}

// The permission bits with set-id and sticky, the file type masked off. stat follows links, so for
// a link this is the mode of the file it leads to.
mode_t modeOf(const fs::path& file) {
  struct stat st {};
  ::stat(file.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(WholeFile, ReplacesTheFileUnderItsOwnNameAndKeepsItsPermissions) {
  ScratchDir dir;
  writeText(dir / "prtopt.grv", "old");
  ::chmod((dir / "prtopt.grv").c_str(), 0640);
  // A second name for the old file: a rewrite in place would change it too.
  fs::create_hard_link(dir / "prtopt.grv", dir / "second");
  ASSERT_TRUE(replaceFileWhole(dir / "prtopt.grv", "new contents"));
  EXPECT_EQ(readText(dir / "prtopt.grv"), "new contents");
  EXPECT_EQ(modeOf(dir / "prtopt.grv"), 0640u);
  // The second name still leads to the old file's own data, so the new contents came in as another
  // file put under the first name.
  EXPECT_EQ(readText(dir / "second"), "old");
  EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"prtopt.grv", "second"}));

  // A new file gets the permissions any new file gets.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  // umask can be read only by setting it, so the pair of calls above puts the old mask back before
  // the new file is made.
  ASSERT_TRUE(replaceFileWhole(dir / "fresh", ""));
  // With a mask of 022 this is 0644.
  EXPECT_EQ(modeOf(dir / "fresh"), 0666u & ~mask);
}

TEST(WholeFile, AFileThatIsALinkIsReplacedWhereItLeads) {
  ScratchDir dir;
  fs::create_directory(dir / "kept");
  writeText(dir / "kept" / "family.grv", "old");
  ::chmod((dir / "kept" / "family.grv").c_str(), 0600);
  // The link's text is relative, so it must be resolved from the folder that holds the link, not
  // from the working directory of the test.
  fs::create_symlink("kept/family.grv", dir / "INDIV2.GRV");
  ASSERT_TRUE(replaceFileWhole(dir / "INDIV2.GRV", "new"));
  EXPECT_TRUE(fs::is_symlink(dir / "INDIV2.GRV"));
  EXPECT_EQ(readText(dir / "kept" / "family.grv"), "new");
  EXPECT_EQ(modeOf(dir / "kept" / "family.grv"), 0600u);
  // Both folders are listed, because a temporary could have been left beside the link as well as
  // beside the file it leads to.
  EXPECT_EQ(entries(dir / "kept"), std::vector<std::string>{"family.grv"});
  EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"INDIV2.GRV", "kept"}));
}

TEST(WholeFile, AFolderADeviceOrAPipeIsNeverRenamedOver) {
  struct Case {
    const char* what;
    // Returns void because ASSERT_EQ, used in the pipe case, leaves its function with a plain
    // return.
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
      {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    c.make(dir / "out.pdf");
    // symlink_status looks at the link itself. With status the link to /dev/null would count as a
    // device, and a link swapped for something else could not be told by its own type.
    const auto kind = fs::symlink_status(dir / "out.pdf").type();
    Replaced r = replaceFileWhole(dir / "out.pdf", "bytes");
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("is not a plain file"), std::string::npos) << r.error;
    EXPECT_EQ(fs::symlink_status(dir / "out.pdf").type(), kind);
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"out.pdf"});
  }
}

TEST(WholeFile, AFailedWriteOrRenameLeavesTheOldFileAndNothingBeside) {
  const auto failWith = [](int error) {
    return [error](auto...) {
      errno = error;
      return -1;
    };
  };
  // Each of the two has one call replaced, so one case fails while the bytes are written and the
  // other only when the finished file is renamed.
  FileCalls noRoom, immutable;
  noRoom.write = failWith(ENOSPC);
  immutable.rename = failWith(EPERM);
  struct Case {
    const char* what;
    FileCalls calls;
    bool fullDisk;
    std::string error;
  } cases[] = {
      {"no room left", noRoom, false, "cannot write DIR/grvlines.txt: No space left on device"},
      {"a file that cannot be replaced", immutable, false,
       "cannot replace DIR/grvlines.txt: Operation not permitted"},
      {"a real file size limit", FileCalls{}, true,
       "cannot write DIR/grvlines.txt: the file is larger than the file size limit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    writeText(dir / "grvlines.txt", "old");
    // Held in an optional so that the limit exists only for the case that asks for it, and only
    // around the call under test.
    std::optional<fixtures::FullDisk> full;
    if (c.fullDisk) full.emplace();
    Replaced r = replaceFileWhole(dir / "grvlines.txt", std::string(100, ' '), c.calls);
    // The limit is lifted before the checks, so nothing they write falls under it.
    full.reset();
    EXPECT_FALSE(r);
    // The scratch directory has a different path on each run; it is replaced by DIR so that the
    // whole message can be compared.
    EXPECT_EQ(std::regex_replace(r.error, std::regex(dir.path().string()), "DIR"), c.error);
    EXPECT_EQ(readText(dir / "grvlines.txt"), "old");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"grvlines.txt"});
  }
}

TEST(WholeFile, EveryTemporaryNameIsNewAndUnpredictable) {
  ScratchDir dir;
  writeText(dir / "out.pdf", "old");
  ::chmod((dir / "out.pdf").c_str(), 0640);
  std::vector<std::string> names;
  {
    // Both are staged for the same target and alive at once, so the second has to find a name
    // while the first one's is taken. The inner block ends them before the folder is listed.
    StagedFile a(dir / "out.pdf"), b(dir / "out.pdf");
    ASSERT_TRUE(a.ok()) << a.error();
    ASSERT_TRUE(b.ok()) << b.error();
    // For process 4321 a fitting name is .out.pdf.new-4321-0123456789abcdef.
    const std::regex form("\\.out\\.pdf\\.new-" + std::to_string(::getpid()) + "-[0-9a-f]{16}");
    for (const StagedFile* s : {&a, &b}) {
      // The temporary has to be in the target's own folder, since a rename cannot cross from one
      // file system to another.
      EXPECT_EQ(s->path().parent_path(), dir.path());
      EXPECT_TRUE(std::regex_match(s->path().filename().string(), form)) << s->path();
      EXPECT_EQ(fs::symlink_status(s->path()).type(), fs::file_type::regular);
      EXPECT_EQ(modeOf(s->path()), 0640u);  // never readable by more than the old file
      names.push_back(s->path().filename().string());
    }
    // The two names share the target and the process number, so only the sixteen hex digits can
    // differ.
    EXPECT_NE(names[0], names[1]);
    EXPECT_EQ(a.target(), dir / "out.pdf");
  }
  // Neither was committed: both are gone, the old file stays.
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"out.pdf"});
  EXPECT_EQ(readText(dir / "out.pdf"), "old");
}

TEST(WholeFile, LinksPlantedAtTheOldFixedNamesAreNeverWrittenThrough) {
  ScratchDir dir;
  writeText(dir / "victim", "someone else's file");
  writeText(dir / "prtopt.grv", "old");
  const std::string pid = std::to_string(::getpid());
  std::vector<std::string> planted = {"prtopt.grv.new", ".prtopt.grv.ged2paf-" + pid,
                                      ".prtopt.grv.grvpdf-" + pid};
  // With the three names above this makes 103 links, all leading to the victim file.
  for (int n = 0; n < 100; ++n) planted.push_back(".prtopt.grv.new-" + pid + "-" + std::to_string(n));
  for (const std::string& name : planted) fs::create_symlink("victim", dir / name);
  ASSERT_TRUE(replaceFileWhole(dir / "prtopt.grv", "new"));
  EXPECT_EQ(readText(dir / "prtopt.grv"), "new");
  // Had any link been opened for writing, the new contents would have landed here.
  EXPECT_EQ(readText(dir / "victim"), "someone else's file");
  for (const std::string& name : planted) EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
  // The 103 links, the victim and prtopt.grv: 105 entries, so no temporary is left and no link is
  // gone.
  EXPECT_EQ(entries(dir.path()).size(), planted.size() + 2);
}

TEST(WholeFile, AnotherProgramMayWriteTheStagedFileBeforeItIsCommitted) {
  ScratchDir dir;
  writeText(dir / "lpt1.pdf", "old");
  ::chmod((dir / "lpt1.pdf").c_str(), 0644);
  {
    StagedFile pdf(dir / "lpt1.pdf");
    ASSERT_TRUE(pdf.ok()) << pdf.error();
    writeText(pdf.path(), "%PDF written by another program");  // as Ghostscript does by its path
    // commit has to take whatever is at the staged path by now, not something this object wrote
    // itself.
    ASSERT_TRUE(pdf.commit()) << pdf.error();
    EXPECT_FALSE(fs::exists(pdf.path()));
  }
  EXPECT_EQ(readText(dir / "lpt1.pdf"), "%PDF written by another program");
  EXPECT_EQ(modeOf(dir / "lpt1.pdf"), 0644u);

  // Not in a block of its own: the object is still alive when the folder is checked, so it is
  // discard that removed the file and not the destructor.
  StagedFile dropped(dir / "lpt1.pdf");
  writeText(dropped.path(), "partial");
  dropped.discard();
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"lpt1.pdf"});
  EXPECT_EQ(readText(dir / "lpt1.pdf"), "%PDF written by another program");
}

TEST(WholeFile, TheLeftoversOfRunsThatEndedAreRemoved) {
  ScratchDir dir;
  writeText(dir / "victim", "kept");
  // The process number in a temporary's name tells whether its run is over. This one has ended,
  // while number 1 in the kept names is still running.
  const std::string ended = std::to_string(endedProcess());
  const std::string removed[] = {
      ".INDIV2.GRV.new-" + ended + "-0123456789abcdef",
      ".INDIV2.GRV.new-" + ended + "-3",  // grvprep's earlier form
      ".INDIV2.GRV.ged2paf-" + ended,
      ".INDIV2.GRV.grvpdf-" + ended,  // ged2paf's and grvpdf's
      ".NAME2.DAT.new-" + ended + "-00",  // another file's, of a run that ended too
      ".prtopt.grv.new-" + ended + "-0123456789abcdef",
  };
  const std::string kept[] = {
      ".INDIV2.GRV.new-1-0123456789abcdef",  // init runs on
      ".INDIV2.GRV.new-" + ended + "-x",  // not a temporary name
      ".INDIV2.GRV.ged2paf-" + ended + "-1",  // nor this
      ".NAME2.DAT.new-1-00",  // another file's, of a run that runs on
      ".NAME2.DAT.grvpdf-" + ended,  // an earlier form is known for the target alone
  };
  for (const std::string& name : removed) writeText(dir / name, "left over");
  for (const std::string& name : kept) writeText(dir / name, "left over");
  // Digits like these after an ended run's number are removed for a plain file, as with -00 above,
  // so being a link is all that keeps this one.
  const std::string link = ".INDIV2.GRV.new-" + ended + "-ab";  // a link is never removed, nor followed
  fs::create_symlink("victim", dir / link);

  removeLeftoverTemporaries(dir / "INDIV2.GRV");
  std::vector<std::string> expected(std::begin(kept), std::end(kept));
  expected.push_back(link);
  expected.push_back("victim");
  // The names were gathered by group; entries gives them sorted.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entries(dir.path()), expected);
  EXPECT_EQ(readText(dir / "victim"), "kept");

  // Staging a new file does it too.
  writeText(dir / removed[0], "left over");
  StagedFile staged(dir / "INDIV2.GRV");
  // Only this name is checked, because the folder now also holds the temporary of the file being
  // staged.
  EXPECT_FALSE(fs::exists(dir / removed[0]));
}

}  // namespace
}  // namespace grv
