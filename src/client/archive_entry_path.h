#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk {

// Where an archive entry may be written below the target folder. The name comes from the archive, with
// "/" as its separator (an extractor that treats backslashes as separators maps them first). Refused,
// with the reason: absolute names (a leading "/" or "\", a drive prefix such as "C:"), a ".." segment,
// a NUL, and any name that would pass through a symbolic link already present below the folder.
struct EntryPath {
  std::optional<std::filesystem::path> path;
  std::string refusal;
};

EntryPath ResolveEntryPath(const std::filesystem::path& folder, std::string_view name);

}  // namespace Vesk
