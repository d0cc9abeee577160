#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/type_registry.h"

namespace Halcyra {

// Names an asset by the bundle that holds it and its name inside that bundle. Either name may be absent
// (as opposed to empty); names are kept exactly as given and compared code unit by code unit. Saved in
// content as the record fields "bundleName" and "assetName"; a loaded name is always a text.
class AssetID {
 public:
  // Both names empty texts, not absent.
  static const AssetID Empty;

  // Both names absent.
  AssetID() = default;
  AssetID(std::optional<std::string> bundleName, std::optional<std::string> assetName)
      : bundleName_(bundleName.value_or("")),
        assetName_(assetName.value_or("")),
        bundleNameAbsent_(!bundleName),
        assetNameAbsent_(!assetName) {}

  // The names as texts; an absent name reads as the empty text.
  const std::string& BundleName() const { return bundleName_; }
  const std::string& AssetName() const { return assetName_; }
  bool IsBundleNameAbsent() const { return bundleNameAbsent_; }
  bool IsAssetNameAbsent() const { return assetNameAbsent_; }

  // True when either name is absent or empty.
  bool IsEmpty() const { return bundleName_.empty() || assetName_.empty(); }
  // "bundle: asset"; an absent name contributes nothing.
  std::string ToString() const { return bundleName_ + ": " + assetName_; }
  // The StringHash of the bundle name exclusive-or that of the asset name (0 for an absent name).
  int32_t GetHashCode() const;

  bool Equals(const AssetID& other) const { return *this == other; }
  bool operator==(const AssetID& other) const = default;

  static const engine::RecordInfo& StaticRecord();

 private:
  std::string bundleName_;
  std::string assetName_;
  bool bundleNameAbsent_ = true;
  bool assetNameAbsent_ = true;
};

inline const AssetID AssetID::Empty{std::string(), std::string()};

}  // namespace Halcyra

template <>
struct std::hash<Halcyra::AssetID> {
  size_t operator()(const Halcyra::AssetID& id) const { return static_cast<uint32_t>(id.GetHashCode()); }
};
