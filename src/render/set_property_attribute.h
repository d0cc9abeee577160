#pragma once

#include <string>
#include <utility>

#include "engine/core/type_registry.h"

namespace Vitrel {

// Marks a saved field whose edits the editing tools apply through the named property's setter, so
// dirty flags and shader globals follow the edit.
class SetPropertyAttribute : public engine::PropertyAttribute {
 public:
  explicit SetPropertyAttribute(std::string name) : Name(std::move(name)) {}

  std::string Name;
  bool IsDirty = false;
};

// Marks a saved field that the editing tools draw with a drawer of their own, calling the named
// property's setter on a change.
class SetCustomDrawerPropertyAttribute : public engine::PropertyAttribute {
 public:
  explicit SetCustomDrawerPropertyAttribute(std::string onSetProperty) : Name(std::move(onSetProperty)) {}

  std::string Name;
};

}  // namespace Vitrel
