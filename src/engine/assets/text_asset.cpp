/*
 * Owns or shares a byte buffer and hands out text from it.
 */
#include "engine/assets/text_asset.h"

namespace engine {

ENGINE_DEFINE_TYPE(TextAsset, "TextAsset")

TextAsset::TextAsset(std::string bytes) : buffer_(std::make_shared<const std::string>(std::move(bytes))) {
  // The view points into the shared buffer, so buffer_ must be set first.
  bytes_ = *buffer_;
}

std::string TextAsset::text() const {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string_view text = bytes_.starts_with(kByteOrderMark) ? bytes_.substr(kByteOrderMark.size()) : bytes_;
  return std::string(text);
}

}  // namespace engine
