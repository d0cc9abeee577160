#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "luabridge/lua_object_pool.h"

namespace BrumelFramework {

// The failure of a facade operation whose object handle names no object.
[[noreturn]] inline void ThrowNoObject(int32_t objHandle, const char* facade, const char* operation) {
  throw std::runtime_error(std::string(facade) + "::" + operation +
                           " error!obj is null!obj handle=" + std::to_string(objHandle));
}

// The object of an object handle, through the pool's lookup (which reports an empty slot), for the
// facade operations that fail the call without one.
inline engine::GameObject& RequireGameObject(int32_t objHandle, const char* facade, const char* operation) {
  engine::GameObject* object = LuaObjectPool::singleton().GetGameObject(objHandle);
  if (!object) ThrowNoObject(objHandle, facade, operation);
  return *object;
}

// The base of the component facades: a component handle back to its component of kind T.
template <class T>
class ComponentToLua {
 public:
  // The component held under the handle when it is a T, else null.
  static T* GetCom(int32_t comHandle) {
    return dynamic_cast<T*>(LuaObjectPool::singleton().GetComponent(comHandle));
  }
  // The same, for the facade operations that fail the call without one: "Facade::Operation error!...".
  static T& RequireCom(int32_t comHandle, const char* facade, const char* operation) {
    T* com = GetCom(comHandle);
    if (!com) {
      throw std::runtime_error(std::string(facade) + "::" + operation +
                               " error!com is null!com handle=" + std::to_string(comHandle));
    }
    return *com;
  }
};

}  // namespace BrumelFramework
