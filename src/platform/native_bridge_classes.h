#pragma once

#include <array>
#include <string_view>

namespace Halcyra {

// The native bridge's classes that the feature checks name by index, in the checks' order. They
// live outside the game's main script code, so the checks reach them only by index.
inline constexpr std::array<std::string_view, 8> kNativeBridgeClasses = {
    "Halcyra.ChannelAgent", "Halcyra.DialogManager", "Halcyra.LoginData", "Halcyra.UserInfo",
    "Halcyra.ChargeData",   "Halcyra.DeviceTool",    "Halcyra.PayData",   "Halcyra.PayRequest",
};

}  // namespace Halcyra
