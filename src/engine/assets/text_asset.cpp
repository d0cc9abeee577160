#include "engine/assets/text_asset.h"

namespace engine {

ENGINE_DEFINE_TYPE(TextAsset, "TextAsset")

std::string TextAsset::text() const {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes_.starts_with(kByteOrderMark)) return bytes_.substr(kByteOrderMark.size());
  return bytes_;
}

}  // namespace engine
