#include <lua.hpp>

#include <string>

#include "luabind/class_descriptor.h"
#include "luabind/class_registry.h"
#include "luabind/lua_state.h"
#include "luabind/object_box.h"

// Publishing the class registry into a state: one table per class, placed under its namespace's
// module table, its outer class or the globals; one metatable per instance class.
namespace luabind {

namespace {

// Class table __index: static getters by name.
int StaticIndex(lua_State* L) {
  lua_pushvalue(L, 2);
  lua_rawget(L, lua_upvalueindex(1));
  if (lua_isnil(L, -1)) return 1;
  lua_call(L, 0, 1);
  return 1;
}

// Class table __newindex: static setters by name; other keys are stored in the table.
int StaticNewIndex(lua_State* L) {
  lua_pushvalue(L, 2);
  lua_rawget(L, lua_upvalueindex(1));
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    lua_rawset(L, 1);
    return 0;
  }
  lua_pushvalue(L, 3);
  lua_call(L, 1, 0);
  return 0;
}

// Object __index: methods, then property getters (both chained to the base class's tables).
int ObjectIndex(lua_State* L) {
  lua_pushvalue(L, 2);
  lua_gettable(L, lua_upvalueindex(1));
  if (!lua_isnil(L, -1)) return 1;
  lua_pop(L, 1);
  lua_pushvalue(L, 2);
  lua_gettable(L, lua_upvalueindex(2));
  if (lua_isnil(L, -1)) return 1;
  lua_pushvalue(L, 1);
  lua_call(L, 1, 1);
  return 1;
}

// Object __newindex: property setters; objects have no other fields.
int ObjectNewIndex(lua_State* L) {
  lua_pushvalue(L, 2);
  lua_gettable(L, lua_upvalueindex(1));
  if (lua_isnil(L, -1)) {
    return luaL_error(L, "%s has no writable member '%s'", lua_tostring(L, lua_upvalueindex(2)),
                      lua_isstring(L, 2) ? lua_tostring(L, 2) : luaL_typename(L, 2));
  }
  lua_pushvalue(L, 1);
  lua_pushvalue(L, 3);
  lua_call(L, 2, 0);
  return 0;
}

void SetFunctions(lua_State* L, const std::map<std::string, std::unique_ptr<FunctionBinding>>& functions) {
  for (const auto& [name, binding] : functions) {
    PushBinding(L, *binding);
    lua_setfield(L, -2, name.c_str());
  }
}

// Pushes two tables: the getters and the setters of the properties.
void PushAccessors(lua_State* L, const std::map<std::string, PropertyDef>& properties) {
  lua_newtable(L);
  for (const auto& [name, property] : properties) {
    PushBinding(L, *property.getter);
    lua_setfield(L, -2, name.c_str());
  }
  lua_newtable(L);
  for (const auto& [name, property] : properties) {
    PushBinding(L, *property.setter);
    lua_setfield(L, -2, name.c_str());
  }
}

class Publisher {
 public:
  Publisher(lua_State* L, const ClassRegistry& registry) : L_(L), registry_(registry) {
    for (int i = 0; i < kScratchCount; ++i) lua_newtable(L_);
    scratch_ = lua_gettop(L_) - kScratchCount + 1;
  }
  ~Publisher() { lua_settop(L_, scratch_ - 1); }

  void Publish(const ClassDef& def) {
    lua_newtable(L_);
    for (const auto& [name, value] : def.enumValues) {
      lua_pushnumber(L_, static_cast<lua_Number>(value));
      lua_setfield(L_, -2, name.c_str());
    }
    SetFunctions(L_, def.functions);
    if (!def.staticProperties.empty()) {
      lua_createtable(L_, 0, 2);
      PushAccessors(L_, def.staticProperties);
      lua_pushcclosure(L_, StaticNewIndex, 1);
      lua_setfield(L_, -3, "__newindex");
      lua_pushcclosure(L_, StaticIndex, 1);
      lua_setfield(L_, -2, "__index");
      lua_setmetatable(L_, -2);
    }
    detail::RememberClassTable(L_, &def, -1);
    Remember(kTables, def.fullName);
    Place(def.fullName);
  }

  // Returns the registry reference of the metatable of the class's objects.
  int PublishObjects(const ClassDef& def) {
    lua_newtable(L_);
    SetFunctions(L_, def.methods);
    Remember(kMethods, def.fullName);
    PushAccessors(L_, def.properties);
    Remember(kSetters, def.fullName);
    Remember(kGetters, def.fullName);

    lua_createtable(L_, 0, 4);
    lua_pushcfunction(L_, detail::CollectBox);
    lua_setfield(L_, -2, "__gc");
    Recall(kMethods, def.fullName);
    Recall(kGetters, def.fullName);
    lua_pushcclosure(L_, ObjectIndex, 2);
    lua_setfield(L_, -2, "__index");
    Recall(kSetters, def.fullName);
    lua_pushstring(L_, def.fullName.c_str());
    lua_pushcclosure(L_, ObjectNewIndex, 2);
    lua_setfield(L_, -2, "__newindex");
    // tostring() of an object whose class has the method ToString gives that method's text.
    if (auto found = def.methods.find("ToString"); found != def.methods.end()) {
      PushBinding(L_, *found->second);
      lua_setfield(L_, -2, "__tostring");
    }
    return luaL_ref(L_, LUA_REGISTRYINDEX);
  }

  // Lets the object tables of the class fall back to those of its base.
  void Chain(const ClassDef& def, const ClassDef& base) {
    for (int kind : {kMethods, kGetters, kSetters}) {
      Recall(kind, def.fullName);
      lua_createtable(L_, 0, 1);
      Recall(kind, base.fullName);
      lua_setfield(L_, -2, "__index");
      lua_setmetatable(L_, -2);
      lua_pop(L_, 1);
    }
  }

 private:
  enum { kTables, kMethods, kGetters, kSetters, kScratchCount };

  // Pops the value into the scratch table under the name.
  void Remember(int kind, const std::string& name) {
    lua_pushstring(L_, name.c_str());
    lua_insert(L_, -2);
    lua_rawset(L_, scratch_ + kind);
  }
  void Recall(int kind, const std::string& name) {
    lua_pushstring(L_, name.c_str());
    lua_rawget(L_, scratch_ + kind);
  }

  // Puts the class table under its outer class, its namespace's module table, or the globals.
  void Place(const std::string& fullName) {
    std::size_t dot = fullName.rfind('.');
    Recall(kTables, fullName);
    if (dot == std::string::npos) {
      lua_setglobal(L_, fullName.c_str());
      return;
    }
    PushContainer(fullName.substr(0, dot));
    lua_insert(L_, -2);
    lua_setfield(L_, -2, fullName.substr(dot + 1).c_str());
    lua_pop(L_, 1);
  }

  // The table of an outer class, or the module table of a namespace (made when missing).
  void PushContainer(const std::string& name) {
    Recall(kTables, name);
    if (lua_istable(L_, -1)) return;
    lua_pop(L_, 1);
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
      lua_getglobal(L_, name.c_str());
      if (!lua_istable(L_, -1)) {
        lua_pop(L_, 1);
        lua_newtable(L_);
        lua_pushvalue(L_, -1);
        lua_setglobal(L_, name.c_str());
      }
    } else {
      PushContainer(name.substr(0, dot));
      std::string last = name.substr(dot + 1);
      lua_getfield(L_, -1, last.c_str());
      if (!lua_istable(L_, -1)) {
        lua_pop(L_, 1);
        lua_newtable(L_);
        lua_pushvalue(L_, -1);
        lua_setfield(L_, -3, last.c_str());
      }
      lua_remove(L_, -2);
    }
    lua_pushvalue(L_, -1);
    Remember(kTables, name);
  }

  lua_State* L_;
  const ClassRegistry& registry_;
  int scratch_ = 0;
};

}  // namespace

void PublishInto(LuaState& state, const ClassRegistry& registry) {
  lua_State* L = state.L();
  state.registry_ = &registry;
  Publisher publisher(L, registry);
  std::vector<const ClassDef*> objects;
  for (const ClassDef* def : registry.All()) {
    if (!def->published) continue;
    publisher.Publish(*def);
    if (def->kind == ClassKind::Instance) {
      state.metatables_[def] = publisher.PublishObjects(*def);
      objects.push_back(def);
    }
  }
  for (const ClassDef* def : objects) {
    const ClassDef* base = registry.BaseOf(*def);
    if (base && state.metatables_.contains(base)) publisher.Chain(*def, *base);
  }
}

}  // namespace luabind
