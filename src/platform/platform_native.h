#pragma once

#include "platform/channel_records.h"

namespace Halcyra {

// Facts about the installed application from the device.
class PlatformNative {
 public:
  // The application's product name; none, with the error logged, when the device fails.
  static OptionalText getProductName();
};

}  // namespace Halcyra
