// A file replaced whole: written under a new hidden name beside it and
// renamed over it only when complete, so that a reader never meets half a
// file and a failure leaves the old one as it was.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace grv {

// write gets the open descriptor of the new file and says whether all went
// out (setting the reason when not). The reason for the user, empty when the
// target was replaced.
std::string replaceFileWhole(const std::filesystem::path& target,
                             const std::function<bool(int fd, std::string& reason)>& write);

}  // namespace grv
