#include "client/shader_holder_lua.h"

#include "client/shader_holder.h"
#include "luabind/class_registry.h"

namespace Vesk {

void RegisterShaderHolderClass(luabind::ClassRegistry& registry) {
  registry
      .Class<ShaderHolder>("Vesk.ShaderHolder")
      // The shared instance lives for the whole run, so Lua's reference never owns it.
      .Function(
          "Singleton",
          [] { return std::shared_ptr<ShaderHolder>(&ShaderHolder::Singleton(), [](ShaderHolder*) {}); })
      .Method("Find", [](ShaderHolder& holder, const std::string& name) { return holder.Find(name).get(); })
      .Method("Clean", [](ShaderHolder& holder) { holder.Clean(); });
}

namespace {

const bool kRegistered = [] {
  RegisterShaderHolderClass(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace
}  // namespace Vesk
