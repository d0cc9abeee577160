/*
 * Reads text values from a holder component and hands them to scripts as numbers, strings or child
 * object handles. Numbers and child paths go through a helper that merges a missing key with an
 * empty value, while the string getter keeps the two apart.
 */
#include "luabridge/data_holder_to_lua.h"

#include <stdexcept>

#include "foundation/number_text.h"
#include "luabind/class_registry.h"
#include "luabridge/game_object_to_lua.h"
#include "luabridge/lua_object_pool.h"

namespace BrumelFramework {

namespace {

// The value under the key; empty when the key is absent.
std::string ValueOf(int32_t handle, const std::string& key, const char* operation) {
  const std::string* value = DataHolderToLua::RequireCom(handle, "DataHolderToLua", operation).GetStr(key);
  return value ? *value : std::string();
}

// Shared by both number getters; the parse function passed in decides the result type and which
// texts are accepted.
template <class Number>
Number Parsed(const std::string& value, const std::string& key, const char* operation, const char* kind,
              Number (*parse)(std::string_view)) {
  // Must come before parsing, so that a missing or empty value gives 0 and never reaches the
  // parser.
  if (value.empty()) return 0;
  try {
    return parse(value);
  } catch (const std::invalid_argument&) {
    // Rethrows with the key and the offending text, which the parser does not know. Exceptions of
    // other types pass through unchanged.
    throw std::runtime_error(std::string("DataHolderToLua::") + operation + " error!value is not " + kind +
                             "!key=" + key + " value=" + value);
  }
}

}  // namespace

int32_t DataHolderToLua::GetInt(int32_t handle, const std::string& key) {
  return Parsed(ValueOf(handle, key, "GetInt"), key, "GetInt", "a whole number", &Halcyra::ParseIntText);
}

float DataHolderToLua::GetFloat(int32_t handle, const std::string& key) {
  return Parsed(ValueOf(handle, key, "GetFloat"), key, "GetFloat", "a number", &Halcyra::ParseFloatText);
}

std::optional<std::string> DataHolderToLua::GetStr(int32_t handle, const std::string& key) {
  const std::string* value = RequireCom(handle, "DataHolderToLua", "GetStr").GetStr(key);
  // Bypasses ValueOf so that a script can tell an absent key from one stored with empty text.
  if (!value) return std::nullopt;
  return *value;
}

int32_t DataHolderToLua::GetChild(int32_t handle, const std::string& key) {
  const std::string path = ValueOf(handle, key, "GetChild");
  if (path.empty()) return 0;
  // The search starts at the object owning the component, so the component handle is first
  // converted: 120003 gives object handle 12.
  return GameObjectToLua::Find(LuaObjectPool::ObjHolder::comHandleToObjHandle(handle), path);
}

void DataHolderToLua::Register(luabind::ClassRegistry& registry) {
  using D = DataHolderToLua;
  registry.StaticClass("BrumelFramework.DataHolderToLua")
      .Function("GetInt", &D::GetInt)
      .Function("GetFloat", &D::GetFloat)
      .Function("GetStr", &D::GetStr)
      .Function("GetChild", &D::GetChild);
}

namespace {

const bool kRegistered = [] {
  DataHolderToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
