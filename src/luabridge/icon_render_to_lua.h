#pragma once

#include <cstdint>

#include "engine/assets/texture.h"
#include "luabridge/component_to_lua.h"
#include "render/icon_render.h"

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// Scripts show a texture as an icon by component handle; a handle naming no icon renderer fails the
// call.
class IconRenderToLua : public BrumelFramework::ComponentToLua<IconRender> {
 public:
  static void SetIcon(int32_t handle, engine::Texture* icon);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace Vesk
