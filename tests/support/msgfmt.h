#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace testing_support {

// Compiles a .po text with the system's msgfmt into MO bytes; byte_order is "little" or "big".
std::vector<uint8_t> CompileCatalog(const TempDir& dir, const std::string& po,
                                    const std::string& byte_order = "little");

}  // namespace testing_support
