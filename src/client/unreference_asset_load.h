#pragma once

namespace Vesk {

// Registers the loader of lazily loaded asset references: a key is a resource path, loaded in the
// resource manager's normal lane.
class UnreferenceAssetLoad {
 public:
  static void initUnreferenceAssetField();
};

}  // namespace Vesk
