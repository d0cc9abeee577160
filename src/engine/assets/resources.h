#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/object.h"

namespace engine {

// The assets loaded from bundles. The engine keeps each alive until it is unloaded: by UnloadAsset,
// by unloading its bundle with its objects, or by UnloadUnusedAssets once nothing else holds it (other
// holders keep assets with std::shared_ptr; a Ref does not count).
class Resources {
 public:
  // Starts unloading every loaded asset that nothing else holds; done on a later frame.
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
  // Unloads one asset now: it reads as none through every Ref and loads afresh from its bundle.
  // Game objects, components and bundles are refused with a console error.
  static void UnloadAsset(Object* asset);

  // Takes a newly loaded asset into the engine's keeping.
  static void Keep(std::shared_ptr<Object> asset);
  // Unloads an asset that the engine keeps, as UnloadAsset does, without the checks.
  static void Unload(Object* asset);
  // How many loaded assets the engine keeps.
  static std::size_t loadedCount();
  // Whether the engine keeps the object as a loaded asset (a template's root included).
  static bool IsKept(const Object* asset);

 private:
  struct Kept {
    std::shared_ptr<Object> asset;
    // Holds the engine itself keeps besides this one (a template's place outside every scene).
    long engineHolds;
  };

  static std::vector<Kept>& kept();
  // The kept assets by address, for IsKept, which runs for every object handed to scripts.
  static std::unordered_set<const Object*>& keptIndex();
  static void SweepUnused();
};

}  // namespace engine
