#pragma once

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// Publishes "Vesk.ObbConfigs", "Vesk.ObbController" and "Vesk.ObbController.FileType"; the host's
// registry gets them when the program starts.
void RegisterObbClasses(luabind::ClassRegistry& registry);

}  // namespace Vesk
