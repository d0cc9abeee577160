#include "platform/platform_native.h"

#include <exception>

#include "device/bridge_class.h"
#include "engine/core/console.h"
#include "foundation/task.h"

namespace Halcyra {

OptionalText PlatformNative::getProductName() {
  try {
    device::BridgeClass application("com.halcyra.nativeaccess.ApplicationNative");
    application.New();
    return application.CallStatic("getProductName").AsString();
  } catch (...) {
    engine::Debug::LogError("-1 getProductName error " + DescribeFailure(std::current_exception()));
    return std::nullopt;
  }
}

}  // namespace Halcyra
