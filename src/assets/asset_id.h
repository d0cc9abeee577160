#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Halcyra {

// Names an asset by the bundle that holds it and its name inside that bundle. Either name may be absent
// (as opposed to empty); names are kept exactly as given and compared code unit by code unit.
class AssetID {
 public:
  // Both names empty texts, not absent.
  static const AssetID Empty;

  AssetID() = default;
  AssetID(std::optional<std::string> bundleName, std::optional<std::string> assetName)
      : bundleName_(std::move(bundleName)), assetName_(std::move(assetName)) {}

  // The names as texts; an absent name reads as the empty text.
  const std::string& BundleName() const { return bundleName_ ? *bundleName_ : kNoName; }
  const std::string& AssetName() const { return assetName_ ? *assetName_ : kNoName; }
  // The names as saved, absent or not.
  const std::optional<std::string>& bundleName() const { return bundleName_; }
  const std::optional<std::string>& assetName() const { return assetName_; }

  // True when either name is absent or empty.
  bool IsEmpty() const;
  // "bundle: asset"; an absent name contributes nothing.
  std::string ToString() const;
  // The StringHash of the bundle name exclusive-or that of the asset name (0 for an absent name).
  int32_t GetHashCode() const;

  bool Equals(const AssetID& other) const { return *this == other; }
  bool operator==(const AssetID& other) const = default;

 private:
  static inline const std::string kNoName;

  std::optional<std::string> bundleName_;
  std::optional<std::string> assetName_;
};

inline const AssetID AssetID::Empty{std::string(), std::string()};

}  // namespace Halcyra

template <>
struct std::hash<Halcyra::AssetID> {
  size_t operator()(const Halcyra::AssetID& id) const { return static_cast<uint32_t>(id.GetHashCode()); }
};
