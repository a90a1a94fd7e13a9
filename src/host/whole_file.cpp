#include "host/whole_file.h"

#include <fstream>
#include <system_error>

namespace grv {

bool replaceFileWhole(const std::filesystem::path& target, std::string_view bytes) {
  namespace fs = std::filesystem;
  fs::path fresh = target;
  fresh += ".new";
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ec;
      fs::remove(fresh, ec);
      return false;
    }
  }
  std::error_code ec;
  auto old = fs::status(target, ec);
  if (!ec && fs::is_regular_file(old)) fs::permissions(fresh, old.permissions(), ec);
  fs::rename(fresh, target, ec);
  if (ec) {
    fs::remove(fresh, ec);
    return false;
  }
  return true;
}

}  // namespace grv
