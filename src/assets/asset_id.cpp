#include "assets/asset_id.h"

#include "base/utf16.h"

namespace Halcyra {

int32_t AssetID::GetHashCode() const {
  // An absent name is stored as the empty text, whose hash is 0.
  return base::StringHash(bundleName_) ^ base::StringHash(assetName_);
}

const engine::RecordInfo& AssetID::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<AssetID>("Halcyra.AssetID", [](auto& record) {
    record.Field("bundleName", &AssetID::bundleName_);
    record.Field("assetName", &AssetID::assetName_);
    record.AfterLoad([](AssetID& id) { id.bundleNameAbsent_ = id.assetNameAbsent_ = false; });
  });
  return info;
}

}  // namespace Halcyra
