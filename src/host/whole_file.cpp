#include "host/whole_file.h"

#include <fstream>
#include <system_error>

namespace grv {

std::filesystem::path linkTarget(std::filesystem::path file) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(file, ec)) return file;
    std::filesystem::path next = std::filesystem::read_symlink(file, ec);
    if (ec) return file;
    file = next.is_absolute() ? next : file.parent_path() / next;
  }
  return file;
}

bool replaceFileWhole(const std::filesystem::path& link, std::string_view bytes) {
  namespace fs = std::filesystem;
  const fs::path target = linkTarget(link);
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
