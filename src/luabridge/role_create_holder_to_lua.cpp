/*
 * Gives scripts a handle for a scene object found by name: GetSceneObject looks the object up and
 * adds it to the object pool, returning what the pool answers.
 */
#include "luabridge/role_create_holder_to_lua.h"

#include "engine/scene/find_game_object.h"
#include "luabind/class_registry.h"
#include "luabridge/lua_object_pool.h"

namespace BrumelFramework {

ENGINE_DEFINE_TYPE(RoleCreateHolderToLua, "BrumelFramework.RoleCreateHolderToLua")

int32_t RoleCreateHolderToLua::GetSceneObject(const std::string& scenename) {
  return LuaObjectPool::singleton().addToPool(engine::FindGameObject(scenename), 0);
}

void RoleCreateHolderToLua::Register(luabind::ClassRegistry& registry) {
  registry.StaticClass("BrumelFramework.RoleCreateHolderToLua")
      .Function("GetSceneObject", &RoleCreateHolderToLua::GetSceneObject);
}

namespace {

// Initializing this constant registers the class, so no explicit call is needed at startup.
const bool kRegistered = [] {
  RoleCreateHolderToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
