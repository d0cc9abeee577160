#pragma once

#include <cstdint>
#include <functional>

#include "device/bridge_object.h"
#include "platform/channel_records.h"

namespace Halcyra {

// Picks an image with the device's camera or from its gallery. The completion gets the picked and
// the scaled path on the main thread. Device failures are raised to the caller.
class ImagePicker {
 public:
  using Completion = std::function<void(OptionalText picked, OptionalText scaled)>;

  // Implements the device's pick listener: the answer (two strings, or two objects read with their
  // "toString" on the device thread; none for a null) is posted to the main thread; without a
  // completion nothing is posted.
  class PickListener : public device::BridgeProxy {
   public:
    explicit PickListener(Completion callback);

    const Completion callback;

   private:
    void Post(OptionalText picked, OptionalText scaled) const;
  };

  static void PickFromCamera(int32_t pickSize, int32_t scaleSize, Completion callback);
  static void PickFromPhoto(int32_t pickSize, int32_t scaleSize, Completion callback);
};

}  // namespace Halcyra
