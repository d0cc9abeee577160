/*
 * Passes a script's refresh request on to the sizer component that the handle names.
 */
#include "ui/full_texture_adaptation_to_lua.h"

#include "luabind/class_registry.h"
#include "luabridge/component_to_lua.h"
#include "ui/full_texture_adaptation.h"

namespace Vesk {

void FullTextureAdaptationToLua::Refresh(int32_t comHandle) {
  if (FullTextureAdaptation* adaptation =
          BrumelFramework::ComponentToLua<FullTextureAdaptation>::GetCom(comHandle))
    adaptation->Refresh();
}

namespace {

// Registers the class during static initialisation; the constant exists only for that effect, and
// nothing reads its value.
const bool kRegistered = [] {
  luabind::ClassRegistry::Instance()
      .StaticClass("Vesk.FullTextureAdaptationToLua")
      .Function("Refresh", &FullTextureAdaptationToLua::Refresh);
  return true;
}();

}  // namespace

}  // namespace Vesk
