#pragma once

#include <array>
#include <string_view>

namespace luabind {
class ClassRegistry;
}

namespace Halcyra {

// The native bridge's classes that the feature checks name by index, in the checks' order: they live
// outside the game's main script code.
inline constexpr std::array<std::string_view, 8> kNativeBridgeClasses = {
    "Halcyra.ChannelAgent", "Halcyra.DialogManager", "Halcyra.LoginData", "Halcyra.UserInfo",
    "Halcyra.ChargeData",   "Halcyra.DeviceTool",    "Halcyra.PayData",   "Halcyra.PayRequest",
};

// Declares the eight classes with the names of their public methods and members, for the feature
// checks; they are not published to Lua until the native bridge builds them. Once per registry.
void DeclareNativeBridgeClasses(luabind::ClassRegistry& registry);

}  // namespace Halcyra
