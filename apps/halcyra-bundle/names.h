#pragma once

#include <filesystem>
#include <string>

namespace bundle_tool {

// A path below a folder written with "/" separators ("UI/Login/logo.png").
std::string RelativeName(const std::filesystem::path& file, const std::filesystem::path& folder);

}  // namespace bundle_tool
