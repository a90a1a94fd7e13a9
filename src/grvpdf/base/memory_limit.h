// The memory a run of grvpdf may take (--memory): the kernel holds the
// program's own data to it (where no sanitizer runs: its shadow memory would
// count too), a page's content may take a share of it (the rest is for
// drawing it), and Ghostscript and the tiling of Ghostscript's pages, each
// a process of its own, are held to it as well. Reaching it is a message,
// never a crash.
#pragma once

#include <cstddef>
#include <string>

namespace grv {

// What the program takes besides the pages: its code's data, the fonts,
// cairo's caches, the pieces of the file being read.
inline constexpr std::size_t kProgramMegabytes = 40;

// The most one page's content may take of a bound of that many megabytes:
// a third of what the program leaves, as cairo holds a page's drawing while
// the page is written and the tiles keep its content while its sheets are.
std::size_t pageContentBytes(unsigned megabytes);

// Bounds this process's data (and that of the programs it starts) to that
// many megabytes; false where it is not done (a sanitizer's build).
bool boundProcessMemory(unsigned megabytes);
// Whether the processes that run grvpdf's own code may be bounded (not in
// a sanitizer's build).
bool processMemoryCanBeBounded();

// "ran out of memory: it may take 4096 MB (--memory sets another bound)".
std::string memoryMessage(unsigned megabytes);

}  // namespace grv
