#pragma once

#include <string>

#include "device/bridge_value.h"

namespace Vesk {

// Asks the device to pick a picture and report its path to a method of a scene object, through the
// engine player's current activity. Nothing in the system makes one.
class OpenFileAndroid {
 public:
  // Takes the player's current activity, once.
  void Init();
  // An empty object name is logged and asks nothing.
  void SelectPhoto(const std::string& objectName, const std::string& methodName);

 private:
  device::ObjectPtr activity_;
};

}  // namespace Vesk
