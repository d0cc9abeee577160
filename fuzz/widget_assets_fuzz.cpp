// Feeds arbitrary bytes to the widget package's atlas and font payload readers and looks sprites up in
// what they read: they must give an asset or a clear error, never crash.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "widgets/ui_asset_decoders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const auto atlas = widgets::DecodeAtlas(bytes);
    for (const widgets::UISpriteData& sprite : atlas->sprites()) atlas->GetSprite(sprite.name);
  } catch (const std::runtime_error&) {
  }
  try {
    widgets::DecodeFont(bytes);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
