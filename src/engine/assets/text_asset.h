#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

// Raw bytes from a bundle: Lua sources, configuration tables, JSON.
class TextAsset : public Object {
  ENGINE_OBJECT(TextAsset, Object)

 public:
  TextAsset() = default;
  explicit TextAsset(std::string bytes);
  // Bytes that live inside a larger buffer (a bundle's), which the asset keeps alive.
  TextAsset(std::shared_ptr<const std::string> buffer, std::string_view bytes)
      : buffer_(std::move(buffer)), bytes_(bytes) {}

  std::string_view bytes() const { return bytes_; }
  // The bytes as UTF-8 text, without a leading byte order mark.
  std::string text() const;

 private:
  std::shared_ptr<const std::string> buffer_;
  std::string_view bytes_;
};

}  // namespace engine
