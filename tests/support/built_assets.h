#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "assets/asset_manager.h"
#include "assets/cache_test_support.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace testing_support {

// Steps engine frames of the given length until the condition holds; false when it still does not
// after the bound of real time (loads run on threads).
inline bool FramesUntil(const std::function<bool()>& condition, double frameSeconds) {
  return cache_test::WaitUntil([&] {
    engine::Engine::Instance().Step(frameSeconds);
    return condition();
  });
}

// Steps engine frames of the given length until the asset manager's wait finishes; false when it
// still runs after the bound. Header-only: it needs the game library of the test using it.
template <class Wait>
bool FinishAssetWait(const std::shared_ptr<Wait>& wait, double frameSeconds) {
  return cache_test::WaitUntil([&] {
    engine::Engine::Instance().Step(frameSeconds);
    return !wait->PollForFrame(engine::Time::frameCount());
  });
}

// Loads the local manifest and the bundle file info of the content in use.
inline ::testing::AssertionResult LoadLocalManifestAndFileInfo(double frameSeconds) {
  auto manifest = Halcyra::AssetManager::LoadLocalManifest("AssetBundle");
  if (!manifest) return ::testing::AssertionFailure() << "no local manifest";
  if (!FinishAssetWait(manifest, frameSeconds))
    return ::testing::AssertionFailure() << "the manifest load did not end";
  Halcyra::AssetManager::LoadLocalBundleFileInfo();
  return ::testing::AssertionSuccess();
}

// Lets go of all the asset manager holds: disposes it, clears its cache and unloads every bundle.
inline void ReleaseAllAssets(double frameSeconds) {
  FinishAssetWait(Halcyra::AssetManager::Dispose(), frameSeconds);
  Halcyra::AssetManager::ClearCache();
  engine::AssetBundle::UnloadAllAssetBundles(true);
}

}  // namespace testing_support
