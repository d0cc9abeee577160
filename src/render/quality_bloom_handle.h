#pragma once

namespace Vitrel {

class QualityBloom;

// Switches the main camera's bloom for the render-quality profiles. Without a main camera both do
// nothing.
class QualityBloomHandle {
 public:
  // Gives the main camera's bloom (added when missing) the seven values of the config and enables it.
  static void ActivitySetting(const QualityBloom& config);
  // Disables the main camera's bloom, when it has one.
  static void Disable();
};

}  // namespace Vitrel
