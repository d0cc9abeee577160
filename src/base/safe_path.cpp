#include "base/safe_path.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace base {

namespace {

bool HasDrivePrefix(std::string_view path) {
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

bool IsWithin(const std::filesystem::path& inner, const std::filesystem::path& outer) {
  auto [outer_end, inner_rest] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return outer_end == outer.end();
}

}  // namespace

bool IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || HasDrivePrefix(path)) return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    std::string_view segment = path.substr(start, slash == std::string_view::npos ? std::string_view::npos
                                                                                   : slash - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

bool IsMd5Text(std::string_view text) {
  if (text.size() != 32) return false;
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& folder, std::string_view relative) {
  if (!IsSafeRelativePath(relative)) return std::nullopt;
  std::error_code error;
  std::filesystem::path root = std::filesystem::weakly_canonical(folder, error);
  if (error) return std::nullopt;
  if (root.filename().empty()) root = root.parent_path();
  std::filesystem::path joined = folder / std::filesystem::path(relative);
  // Resolves every link that already exists on the way; what does not exist yet cannot be a link.
  std::filesystem::path resolved = std::filesystem::weakly_canonical(joined, error);
  if (error || !IsWithin(resolved, root)) return std::nullopt;
  return joined;
}

}  // namespace base
