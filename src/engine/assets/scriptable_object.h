#pragma once

#include <memory>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

// The base of the data assets that system code defines: a subclass registers itself with its dotted
// class name and saved fields (ENGINE_OBJECT / ENGINE_DEFINE_TYPE) and is loaded from bundles by
// that name.
class ScriptableObject : public Object {
  ENGINE_OBJECT(ScriptableObject, Object)

 public:
  // A new instance of the registered ScriptableObject class of that name; none for an unknown name
  // or a class that is no ScriptableObject.
  static std::shared_ptr<ScriptableObject> CreateInstance(std::string_view className);

 protected:
  ScriptableObject() = default;
};

}  // namespace engine
