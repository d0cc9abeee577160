#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/ref.h"

struct lua_State;

namespace luabind {

struct ClassDef;

namespace detail {

// The userdata behind every host object in Lua. Engine objects are held through a Ref (so a
// destroyed one reads as none); other host objects are kept alive by the box. Each state keeps at
// most one box per object, in a weak table, so `==` and table keys work on objects.
struct ObjectBox {
  static constexpr std::uint32_t kMagic = 0x4c42'4f58;

  std::uint32_t magic = kMagic;
  engine::Ref<engine::Object> object;
  // A share of a loaded asset, so the engine's sweep of unused assets leaves what a script holds;
  // scene objects and components are held by the Ref alone.
  std::shared_ptr<engine::Object> asset;
  std::shared_ptr<void> host;
  void* hostPointer = nullptr;  // the host object as an instance of cls
  const ClassDef* cls = nullptr;
};

// Sets up the state's weak identity table; the __gc of every box's metatable.
void CreateObjectCache(lua_State* L);
int CollectBox(lua_State* L);

// The box at the index, or nullptr when the value is not a host object.
ObjectBox* ToBox(lua_State* L, int index);

// Pushes the one userdata of the engine object (nil for nullptr); its methods are those of the most
// derived published class of its type, else of fallback. The userdata of a loaded asset holds a
// share of it until Lua collects the userdata.
void PushEngineObject(lua_State* L, engine::Object* object, const ClassDef* fallback);
// Pushes the one userdata of a host object; identity is its address `key`.
void PushHostObject(lua_State* L, std::shared_ptr<void> host, void* pointer, const void* key, const ClassDef* cls);

// The host object of the box as an instance of target (walking up the published bases), or nullptr.
void* CastHost(const ObjectBox& box, const ClassDef* target);

// The text used when a destroyed or foreign object reaches a published function.
[[noreturn]] void ThrowDestroyed(const ObjectBox* box);

}  // namespace detail
}  // namespace luabind
