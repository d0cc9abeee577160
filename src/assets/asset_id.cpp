#include "assets/asset_id.h"

#include "base/utf16.h"

namespace Halcyra {

bool AssetID::IsEmpty() const {
  return !bundleName_ || bundleName_->empty() || !assetName_ || assetName_->empty();
}

std::string AssetID::ToString() const { return BundleName() + ": " + AssetName(); }

int32_t AssetID::GetHashCode() const {
  int32_t bundle = bundleName_ ? base::StringHash(*bundleName_) : 0;
  int32_t asset = assetName_ ? base::StringHash(*assetName_) : 0;
  return bundle ^ asset;
}

}  // namespace Halcyra
