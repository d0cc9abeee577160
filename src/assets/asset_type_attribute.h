#pragma once

#include <typeindex>

namespace Halcyra {

// Marks a field holding an AssetID with the kind of asset it must name. Authoring information only:
// nothing at run time reads it.
class AssetTypeAttribute {
 public:
  explicit AssetTypeAttribute(std::type_index assetType) : assetType_(assetType) {}

  std::type_index AssetType() const { return assetType_; }

 private:
  std::type_index assetType_;
};

}  // namespace Halcyra
