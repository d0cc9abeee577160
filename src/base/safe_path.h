#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace base {

// Names that come from content or from the network are checked before they touch the disk.

// True for a relative path of "/"-separated segments, none of them empty, "." or "..", with no
// backslash, no NUL, no leading "/" and no drive prefix such as "C:".
bool IsSafeRelativePath(std::string_view path);

// True for exactly 32 hexadecimal digits.
bool IsMd5Text(std::string_view text);

// The folder joined with a safe relative path, provided no symbolic link on the way leads outside the
// folder; nullopt otherwise.
std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& folder, std::string_view relative);

}  // namespace base
