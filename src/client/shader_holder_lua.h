#pragma once

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// Publishes "Vesk.ShaderHolder" (Singleton, Find, Clean); the host's registry gets it at start-up.
void RegisterShaderHolderClass(luabind::ClassRegistry& registry);

}  // namespace Vesk
