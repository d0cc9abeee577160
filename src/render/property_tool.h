#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace Vitrel {

// A value that a property path reaches: an engine object, or the storage of a saved field (a number,
// a record, an array, ...) inside one. References to engine objects are followed, so a field that
// holds an object reads as that object.
struct PropertyValue {
  engine::Object* object = nullptr;
  const engine::FieldType* type = nullptr;  // with address: a field's storage that is no object
  void* address = nullptr;

  static PropertyValue Of(engine::Object* object) { return {object, nullptr, nullptr}; }
  bool isNone() const { return object == nullptr && address == nullptr; }
  // The storage as a T of the field's kind (float for a float field, std::string for text, ...).
  template <class T>
  T* As() const {
    return static_cast<T*>(address);
  }
};

// Resolves the dotted paths of saved fields that the editing tools use ("scene.reflectionCubemap",
// "additionLights.Array.data[2]") over the type registry's saved fields.
class PropertyTool {
 public:
  // Each segment names a saved field of the current value's class (its own or a base's) or record;
  // "Array" followed by "data[n]" steps to element n of an array. A missing field, an index outside
  // the array or not written in decimal, and any step from none give none. "Array" followed by
  // anything else gives the current value itself.
  static PropertyValue GetObjectWithPropertyPath(PropertyValue obj, std::string_view path);
};

}  // namespace Vitrel
