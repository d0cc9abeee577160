/*
 * Lists a type's fields by walking its chain of base types until base() gives null; the result
 * holds plain pointers and owns no descriptor.
 */
#include "foundation/type_extensions.h"

namespace Halcyra {

std::vector<const engine::FieldInfo*> TypeExtensions::GetFieldInfosIncludingBaseClasses(
    const engine::TypeInfo& type) {
  std::vector<const engine::FieldInfo*> fields;
  for (const engine::TypeInfo* declaring = &type; declaring != nullptr; declaring = declaring->base()) {
    for (const engine::FieldInfo& field : declaring->fields()) fields.push_back(&field);
  }
  return fields;
}

}  // namespace Halcyra
