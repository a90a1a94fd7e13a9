/*
 * Turns a bound in megabytes into one page's share, a kernel limit on this process and the message
 * for running out.
 */
#include "grvpdf/base/memory_limit.h"

#include <sys/resource.h>

namespace grv {

std::size_t pageContentBytes(unsigned megabytes) {
  std::size_t total = std::size_t{megabytes} << 20, program = kProgramMegabytes << 20;
  // A bound of 4096 MB leaves a page (4096 - 40) / 3 = 1352 MB. At 40 MB or less the unsigned
  // subtraction would give zero or wrap around, so a page gets 1 MB.
  return total > program ? (total - program) / 3 : (std::size_t{1} << 20);
}

bool processMemoryCanBeBounded() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
  return false;
#else
  return true;
#endif
#else
  return true;
#endif
}

bool boundProcessMemory(unsigned megabytes) {
  if (!processMemoryCanBeBounded()) return false;
  rlimit limit{};
  if (::getrlimit(RLIMIT_DATA, &limit) != 0) return false;
  rlim_t bytes = static_cast<rlim_t>(megabytes) << 20;
  // A soft limit above the hard one makes setrlimit fail, so the bound comes down to the hard
  // limit.
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < bytes) bytes = limit.rlim_max;
  limit.rlim_cur = bytes;
  return ::setrlimit(RLIMIT_DATA, &limit) == 0;
}

std::string memoryMessage(unsigned megabytes) {
  return "ran out of memory: it may take " + std::to_string(megabytes) + " MB (--memory sets another bound)";
}

}  // namespace grv
