/*
 * With SIGXFSZ ignored, the write itself reports EFBIG, which gets its own wording; other errors
 * keep strerror's text.
 */
#include "host/write_failures.h"

#include <cerrno>
#include <csignal>
#include <cstring>

namespace grv {

void failWritesPastTheFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

std::string writeFailureText(int error) {
  if (error == EFBIG) return "the file is larger than the file size limit";
  return std::strerror(error);
}

}  // namespace grv
