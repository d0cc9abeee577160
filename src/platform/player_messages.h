#pragma once

#include <string>

namespace Vesk {

// The engine player's by-name message delivery, as the device uses it: a message for a method of a
// scene object reaches it on the main thread, through the main-thread queue. Only the head image's
// AndroidSaveHeadImageOver, on an object with a SelectImage, takes messages; any other is logged and
// dropped. Installed in the simulated device when the program starts.
void DeliverPlayerMessage(const std::string& objectName, const std::string& methodName,
                          const std::string& argument);

}  // namespace Vesk
