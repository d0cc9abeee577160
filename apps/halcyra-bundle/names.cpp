/*
 * Builds the name from the path text alone, without touching the disk.
 */
#include "names.h"

namespace bundle_tool {

std::string RelativeName(const std::filesystem::path& file, const std::filesystem::path& folder) {
  return file.lexically_relative(folder).generic_string();
}

}  // namespace bundle_tool
