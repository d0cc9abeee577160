/*
 * Connects lazily loaded asset references to the resource manager by installing a function that
 * loads a key as a path and passes the result to the waiting completion.
 */
#include "client/unreference_asset_load.h"

#include <utility>

#include "assets/unreference_assets_field.h"
#include "client/resource_manager.h"
#include "engine/core/console.h"

namespace Vesk {

void UnreferenceAssetLoad::initUnreferenceAssetField() {
  Vitrel::UnreferenceAssetFieldFuncs::SerializeStringToAssetFunc =
      [](const std::string& key, Vitrel::UnreferenceAssetFieldFuncs::Completion completion) {
        // Looked up on each request rather than captured, so the installed function follows
        // whichever manager is current.
        ResourceManager* manager = ResourceManager::Singleton();
        if (!manager) {
          // Without a manager nothing would ever answer the waiting callbacks.
          engine::Debug::LogError("UnreferenceAssetLoad: no resource manager to load " + key);
          completion(nullptr);
          return;
        }
        manager->LoadObject(key, std::move(completion), false);
      };
}

}  // namespace Vesk
