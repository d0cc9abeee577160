#include "client/archive_entry_path.h"

#include <cctype>
#include <system_error>

namespace Vesk {

namespace fs = std::filesystem;

namespace {

std::string RefusalOf(std::string_view name) {
  if (name.find('\0') != std::string_view::npos) return "the name contains a NUL";
  if (!name.empty() && (name.front() == '/' || name.front() == '\\')) return "the name is absolute";
  if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') {
    return "the name starts with a drive";
  }
  size_t start = 0;
  while (start <= name.size()) {
    size_t slash = name.find('/', start);
    if (slash == std::string_view::npos) slash = name.size();
    if (name.substr(start, slash - start) == "..") return "the name leads out of the folder";
    start = slash + 1;
  }
  return {};
}

// Existing links below the folder could point anywhere, so no write goes through one.
bool PassesThroughLink(const fs::path& folder, const fs::path& relative) {
  fs::path walked = folder;
  for (const fs::path& part : relative) {
    if (part.empty() || part == ".") continue;
    walked /= part;
    std::error_code error;
    fs::file_status status = fs::symlink_status(walked, error);
    if (error || !fs::exists(status)) return false;
    if (fs::is_symlink(status)) return true;
  }
  return false;
}

}  // namespace

EntryPath ResolveEntryPath(const fs::path& folder, std::string_view name) {
  std::string refusal = RefusalOf(name);
  if (!refusal.empty()) return {std::nullopt, refusal};
  fs::path relative = fs::path(std::string(name)).relative_path();
  if (PassesThroughLink(folder, relative)) return {std::nullopt, "the name passes through a symbolic link"};
  return {folder / relative, {}};
}

}  // namespace Vesk
