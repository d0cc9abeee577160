/*
 * Polls the manager until its loads are finished; finished_ then keeps later calls from unloading
 * again.
 */
#include "assets/wait_unload_all_bundles.h"

#include "assets/asset_bundle_manager.h"

namespace Halcyra {

bool WaitUnloadAllBundles::keepWaiting() {
  if (finished_) return false;
  if (!manager_.AllLoadsFinished()) return true;
  manager_.UnloadAll();
  finished_ = true;
  return false;
}

}  // namespace Halcyra
