#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace widgets {

// A font asset for labels (the ".font" payload, docs/content-format.md). Nothing is rendered: labels
// print with the widget package's fixed metrics whatever their font, which only names the material
// they draw with.
class UIFont : public engine::Object {
  ENGINE_OBJECT(UIFont, engine::Object)

 public:
  UIFont() = default;
  explicit UIFont(std::string name) : Object(std::move(name)) {}
};

}  // namespace widgets
