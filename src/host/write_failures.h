// Writes that fail, told in a user's words. A write past the file-size limit
// (ulimit -f) is one of them: it fails as a write to a full disk does,
// instead of ending the program without a word by SIGXFSZ.
#pragma once

#include <string>

namespace grv {

// Every program calls this first: from then on a write past the limit fails
// with EFBIG (the programs it starts inherit it).
void failWritesPastTheFileSizeLimit();

// Why a write or a rename failed: errno's text, but "the file is larger than
// the file size limit" for EFBIG.
std::string writeFailureText(int error);

}  // namespace grv
