#pragma once

#include <vector>

#include "engine/core/type_registry.h"

namespace Halcyra {

class TypeExtensions {
 public:
  // The saved-field descriptors the class declares, followed by those of each base class up to the
  // root object class. The registry's descriptors are the saved instance fields, so there is nothing
  // to select among.
  static std::vector<const engine::FieldInfo*> GetFieldInfosIncludingBaseClasses(
      const engine::TypeInfo& type);
};

}  // namespace Halcyra
