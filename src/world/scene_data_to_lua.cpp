/*
 * Gives scripts the current scene's stored objects and vectors, and the heights of a terrain grid,
 * as two static classes. Scene calls look the holder up anew each time through CurrentHolder, so a
 * script reads whichever holder is current at that moment, while grid calls resolve a component
 * handle through RequireCom. Both classes join the registry during static initialisation.
 */
#include "world/scene_data_to_lua.h"

#include <stdexcept>

#include "luabind/class_registry.h"
#include "luabridge/lua_object_pool.h"
#include "world/scene_data_holder.h"

namespace Vesk {

namespace {

SceneDataHolder& CurrentHolder() {
  SceneDataHolder* holder = SceneDataHolder::singleton();
  // Throwing here lets the callers use the reference without a null check of their own.
  if (!holder) throw std::runtime_error("SceneDataHolderToLua: no scene data holder");
  return *holder;
}

}  // namespace

int32_t SceneDataHolderToLua::GetGameObjectData(const std::string& key) {
  engine::GameObject* object = CurrentHolder().GetGameObjectData(key);
  return object ? BrumelFramework::LuaObjectPool::singleton().NewGameObject(object, 0) : 0;
}

engine::Vector3 SceneDataHolderToLua::GetVector3Data(const std::string& key) {
  return CurrentHolder().GetVector3Data(key);
}

void SceneDataHolderToLua::Register(luabind::ClassRegistry& registry) {
  registry.StaticClass("Vesk.SceneDataHolderToLua")
      .Function("GetGameObjectData", &SceneDataHolderToLua::GetGameObjectData)
      .Function("GetVector3Data", &SceneDataHolderToLua::GetVector3Data);
}

float TerrainNavDataToLua::GetHeight(int32_t comHandle, float x, float z) {
  return RequireCom(comHandle, "TerrainNavDataToLua", "GetHeight").GetHeight(x, z);
}

void TerrainNavDataToLua::Register(luabind::ClassRegistry& registry) {
  registry.StaticClass("Vesk.TerrainNavDataToLua").Function("GetHeight", &TerrainNavDataToLua::GetHeight);
}

namespace {

// Initialising this constant is what runs the registration, so no start-up code has to call
// Register.
const bool kRegistered = [] {
  luabind::ClassRegistry& registry = luabind::ClassRegistry::Instance();
  SceneDataHolderToLua::Register(registry);
  TerrainNavDataToLua::Register(registry);
  return true;
}();

}  // namespace

}  // namespace Vesk
