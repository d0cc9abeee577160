#include "engine/assets/scriptable_object.h"

namespace engine {

ENGINE_DEFINE_TYPE(ScriptableObject, "ScriptableObject")

std::shared_ptr<ScriptableObject> ScriptableObject::CreateInstance(std::string_view className) {
  const TypeInfo* type = TypeRegistry::Instance().Find(className);
  if (!type || !type->IsA(StaticType())) return nullptr;
  return std::dynamic_pointer_cast<ScriptableObject>(type->Create());
}

}  // namespace engine
