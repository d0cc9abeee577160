// Feeds arbitrary bytes to the bundle file information reader: it must answer with records or a clean
// error, never crash, hang or allocate beyond what the input can describe.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "assets/bundle_file_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    Halcyra::BundleFileInfo::Read(std::span<const uint8_t>(data, size));
  } catch (const std::runtime_error&) {
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
