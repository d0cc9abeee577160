#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace Vitrel {

// The process-wide loader that turns an asset key into an asset; the completion gets null on failure.
class UnreferenceAssetFieldFuncs {
 public:
  using Completion = std::function<void(const std::shared_ptr<engine::Object>&)>;
  using LoadFunc = std::function<void(const std::string& key, Completion completion)>;

  static LoadFunc SerializeStringToAssetFunc;

  // A load asked for while no loader is registered: reported on the console the first time only.
  static void ReportMissingLoader();
};

// An asset kept as a saved key and loaded on first use. Requests made while the load runs queue up and
// are all answered, in order, when it completes.
template <class T>
class UnreferenceAssetsField {
 public:
  using Callback = std::function<void(const std::shared_ptr<T>&)>;

  UnreferenceAssetsField() = default;
  explicit UnreferenceAssetsField(std::string key) : assetKey(std::move(key)) {}
  // A copy takes the key and the loaded asset, not the other field's running load.
  UnreferenceAssetsField(const UnreferenceAssetsField& other)
      : assetKey(other.assetKey), asset(other.asset) {}
  UnreferenceAssetsField& operator=(const UnreferenceAssetsField& other) {
    assetKey = other.assetKey;
    asset = other.asset;
    return *this;
  }

  bool IsEmpty() const { return assetKey.empty(); }

  void GetAsset(Callback asyncGet) {
    if (asset && !asset->destroyed()) return asyncGet(asset);
    asset.reset();
    if (IsEmpty()) return asyncGet(nullptr);
    loadCallbacks.push_back(std::move(asyncGet));
    if (isLoading) return;
    if (!UnreferenceAssetFieldFuncs::SerializeStringToAssetFunc) {
      UnreferenceAssetFieldFuncs::ReportMissingLoader();
      return Complete(nullptr);
    }
    isLoading = true;
    // The loader may answer from inside the call or later; a completion after the field is gone does nothing.
    UnreferenceAssetFieldFuncs::SerializeStringToAssetFunc(
        assetKey, [this, alive = std::weak_ptr<bool>(alive_)](const std::shared_ptr<engine::Object>& loaded) {
          if (alive.lock()) Complete(loaded);
        });
  }

  std::string assetKey;

 private:
  void Complete(const std::shared_ptr<engine::Object>& loaded) {
    asset = std::dynamic_pointer_cast<T>(loaded);
    isLoading = false;
    auto waiting = std::move(loadCallbacks);
    loadCallbacks.clear();
    for (auto& callback : waiting) callback(asset);
  }

  std::shared_ptr<T> asset;
  bool isLoading = false;
  std::vector<Callback> loadCallbacks;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Vitrel

// Saved in content as its key, a text (a resource path).
template <class T>
struct engine::FieldTypeOf<Vitrel::UnreferenceAssetsField<T>> {
  static const FieldType& Get() {
    static const FieldType type = [] {
      FieldType t{FieldKind::String};
      t.savedMember = [](void* storage) -> void* {
        return &static_cast<Vitrel::UnreferenceAssetsField<T>*>(storage)->assetKey;
      };
      return t;
    }();
    return type;
  }
};
