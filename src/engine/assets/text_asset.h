#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

// Raw bytes from a bundle: Lua sources, configuration tables, JSON.
class TextAsset : public Object {
  ENGINE_OBJECT(TextAsset, Object)

 public:
  TextAsset() = default;
  explicit TextAsset(std::string bytes) : bytes_(std::move(bytes)) {}

  const std::string& bytes() const { return bytes_; }
  // The bytes as UTF-8 text, without a leading byte order mark.
  std::string text() const;

 private:
  std::string bytes_;
};

}  // namespace engine
