#pragma once

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// Publishes the network manager and the message handler to scripts. Done for the host's registry at
// start-up; the classes bind their C++ types, so a registry of their own is not supported.
void RegisterNetworkLuaClasses(luabind::ClassRegistry& registry);

}  // namespace Vesk
