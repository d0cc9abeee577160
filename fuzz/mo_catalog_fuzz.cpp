// Feeds arbitrary bytes to the gettext catalog reader and looks texts up in what it read: it must answer
// or refuse cleanly, never read outside the input, crash or recurse without bound.
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/mo_catalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const auto catalog = base::MoCatalog::Parse(std::span<const uint8_t>(data, size));
    catalog.GetString("");
    for (int64_t n : {-1, 0, 1, 2, 5, 11, 101}) {
      catalog.GetPluralString("a", "b", n);
      catalog.GetParticularPluralString("c", "a", "b", n);
    }
  } catch (const base::MoFormatError&) {
  }
  return 0;
}
