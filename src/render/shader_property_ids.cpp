/*
 * Caches property ids by name for C++ callers and for Lua, which share one table.
 */
#include "render/shader_property_ids.h"

#include "engine/assets/shader.h"
#include "luabind/class_registry.h"

namespace Vitrel {

namespace {

ShaderPropertyIds::Lookup& Ids() {
  // Built on first use, so static initialisers in other source files can call Get early.
  static ShaderPropertyIds::Lookup ids;
  return ids;
}

}  // namespace

int ShaderPropertyIds::Get(std::string_view name) {
  auto& ids = Ids();
  // The transparent hash lets a string_view be looked up without building a string; only a miss
  // allocates one.
  auto found = ids.find(name);
  if (found != ids.end()) return found->second;
  const int id = engine::Shader::PropertyToID(name);
  ids.emplace(std::string(name), id);
  return id;
}

const ShaderPropertyIds::Lookup& ShaderPropertyIds::lookup() { return Ids(); }

namespace {

const bool kRegistered = [] {
  luabind::ClassRegistry::Instance()
      .StaticClass("Vitrel.ShaderPropertyIds")
      .Function("Get", [](const std::string& name) { return ShaderPropertyIds::Get(name); });
  return true;
}();

}  // namespace

}  // namespace Vitrel
