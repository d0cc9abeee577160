#pragma once

#include <cstdint>

#include "luabridge/lua_object_pool.h"

namespace BrumelFramework {

// The base of the component facades: a component handle back to its component of kind T.
template <class T>
class ComponentToLua {
 public:
  // The component held under the handle when it is a T, else null.
  static T* GetCom(int32_t comHandle) {
    return dynamic_cast<T*>(LuaObjectPool::singleton().GetComponent(comHandle));
  }
};

}  // namespace BrumelFramework
