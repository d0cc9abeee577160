#pragma once

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// Adds the host's Lua-facing classes to the registry once; later calls do nothing.
void RegisterHostClasses(luabind::ClassRegistry& registry);

}  // namespace Vesk
