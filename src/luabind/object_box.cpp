/*
 * Wraps host objects in Lua userdata, found again through one cache table per state that maps an
 * object's identity to its userdata. Both push functions look there first and build a box only on
 * a miss, so CreateObjectCache has to run before either. Engine objects are keyed by instance ID
 * and other host objects by address as light userdata, so the two kinds of key can't collide in
 * the shared table.
 */
#include "luabind/object_box.h"

#include <lua.hpp>

#include <new>
#include <stdexcept>

#include "engine/assets/resources.h"
#include "luabind/class_registry.h"
#include "luabind/lua_state.h"

namespace luabind::detail {

namespace {

// Registry key of the weak table from object identity to its userdata.
char objectCacheKey;

void PushCache(lua_State* L) {
  lua_pushlightuserdata(L, &objectCacheKey);
  lua_rawget(L, LUA_REGISTRYINDEX);
}

ObjectBox* NewBox(lua_State* L, const ClassDef* cls) {
  void* memory = lua_newuserdata(L, sizeof(ObjectBox));
  auto* box = new (memory) ObjectBox;
  box->cls = cls;
  LuaState* state = LuaState::From(L);
  lua_rawgeti(L, LUA_REGISTRYINDEX, state->MetatableRef(cls));
  // Attached only once the box is constructed, so __gc can't run on raw memory.
  lua_setmetatable(L, -2);
  return box;
}

}  // namespace

void CreateObjectCache(lua_State* L) {
  lua_pushlightuserdata(L, &objectCacheKey);
  lua_newtable(L);
  lua_createtable(L, 0, 1);
  // Weak values: an entry here doesn't keep its userdata from being collected.
  lua_pushliteral(L, "v");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
  lua_rawset(L, LUA_REGISTRYINDEX);
}

int CollectBox(lua_State* L) {
  if (ObjectBox* box = ToBox(L, 1)) {
    box->magic = 0;
    // Lua frees only the raw block, so without this call the box's shares would never be released.
    box->~ObjectBox();
  }
  return 0;
}

ObjectBox* ToBox(lua_State* L, int index) {
  // The size is compared before magic is read, so a smaller foreign userdata isn't read past its
  // end.
  if (lua_type(L, index) != LUA_TUSERDATA || lua_objlen(L, index) != sizeof(ObjectBox)) return nullptr;
  auto* box = static_cast<ObjectBox*>(lua_touserdata(L, index));
  return box->magic == ObjectBox::kMagic ? box : nullptr;
}

void PushEngineObject(lua_State* L, engine::Object* object, const ClassDef* fallback) {
  if (!object || object->destroyed()) {
    lua_pushnil(L);
    return;
  }
  PushCache(L);
  lua_rawgeti(L, -1, object->GetInstanceID());
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    const ClassDef* cls = nullptr;
    if (const ClassRegistry* registry = LuaState::From(L)->registry()) {
      cls = registry->ForEngineObject(&object->GetType());
    }
    ObjectBox* box = NewBox(L, cls ? cls : fallback);
    box->object = engine::Ref<engine::Object>(object);
    if (engine::Resources::IsKept(object)) box->asset = object->shared_from_this();
    lua_pushvalue(L, -1);
    lua_rawseti(L, -3, object->GetInstanceID());
  }
  lua_remove(L, -2);
}

// On a hit, host, pointer and cls go unused: the box keeps what its first push gave it.
void PushHostObject(lua_State* L, std::shared_ptr<void> host, void* pointer, const void* key, const ClassDef* cls) {
  PushCache(L);
  lua_pushlightuserdata(L, const_cast<void*>(key));
  lua_rawget(L, -2);
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    ObjectBox* box = NewBox(L, cls);
    box->host = std::move(host);
    box->hostPointer = pointer;
    lua_pushlightuserdata(L, const_cast<void*>(key));
    lua_pushvalue(L, -2);
    // The stack is cache, box, key, box, so -4 is the cache.
    lua_rawset(L, -4);
  }
  lua_remove(L, -2);
}

void* CastHost(const ObjectBox& box, const ClassDef* target) {
  void* pointer = box.hostPointer;
  for (const ClassDef* cls = box.cls; cls && pointer; cls = cls->base) {
    if (cls == target) return pointer;
    if (!cls->upcast) return nullptr;
    // Each step up may change the address, so the pointer is converted class by class.
    pointer = cls->upcast(pointer);
  }
  return nullptr;
}

void ThrowDestroyed(const ObjectBox* box) {
  std::string name = box && box->cls ? box->cls->fullName : std::string("object");
  throw std::runtime_error("the " + name + " object has been destroyed");
}

}  // namespace luabind::detail
