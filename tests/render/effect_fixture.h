#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "assets/asset_manager.h"
#include "assets/game_object_pool.h"
#include "assets/resident_object_manager.h"
#include "assets/wait_load_asset.h"
#include "client/resource_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "foundation/foundation_fixture.h"
#include "luabridge/lua_object_pool.h"
#include "render/effect_manager.h"
#include "support/built_assets.h"
#include "support/built_content.h"

namespace effect_testing {

// Effect templates at the paths "effect/<id>.prefab" for the ids 1001 to 1003: an effect control on
// the root with a particle system, and a child "Glow" with another; all in layer 0. No template has
// the id 1004.
class EffectContent : public testing_support::BuiltContentEnvironment {
  void WriteSources() override {
    for (int id : {1001, 1002, 1003}) {
      const std::string name = std::to_string(id);
      Source("bundles/Effect/" + name + ".prefab/" + name + ".prefab",
             R"({"format": "halcyra-template", "version": 1, "object": {"name": "Fx)" + name + R"(",
                 "components": [{"type": "Halcyra.EffectControl", "fields": {"duration": 1, "fadeout": 0}},
                                {"type": "engine.ParticleSystem"}],
                 "children": [{"name": "Glow", "components": [{"type": "engine.ParticleSystem"}]}]}})");
    }
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
  }
};

// The managers an effect needs, on one object: the resource manager, the game-object pool (which keeps
// every idle instance and every pool), the effect manager with the path format "effect/{0}.prefab",
// the id 1003 at widget 2 and the threshold at 5, and the resident objects.
class EffectPoolTest : public foundation_testing::FoundationTest {
 protected:
  static constexpr double kFrame = 0.025;

  void SetUp() override {
    FoundationTest::SetUp();
    BrumelFramework::LuaObjectPool::Clear();
    ASSERT_TRUE(testing_support::FinishAssetWait(Halcyra::AssetManager::Dispose(), kFrame));
    ASSERT_TRUE(testing_support::LoadLocalManifestAndFileInfo(kFrame));
    managers = engine::GameObject::Create("Managers");
    managers->SetActive(false);
    managers->AddComponent<Vesk::ResourceManager>();
    pool = managers->AddComponent<Vesk::GameObjectPool>();
    pool->defaultPoolStrategy = Vesk::GameObjectPool::PoolStrategy(0, -1, -1);
    effects = managers->AddComponent<Vesk::EffectManager>();
    effects->m_ResPath = "effect/{0}.prefab";
    effects->m_IndependentWidget[1003] = 2;
    managers->SetActive(true);
    effects->set_Widget(5);
    resident = engine::GameObject::Create("Resident")->AddComponent<Vesk::ResidentObjectManager>();
  }
  void TearDown() override {
    engine::Engine::Instance().Reset();
    BrumelFramework::LuaObjectPool::Clear();
    testing_support::ReleaseAllAssets(kFrame);
    FoundationTest::TearDown();
  }

  std::shared_ptr<Vesk::GameObjectPool::Pool> PoolOf(int32_t id) const {
    return pool->getPool(effects->AssetId(id));
  }
  // Frames until no effect pool is loading, then one more, in which the pools answer their waiting takes.
  ::testing::AssertionResult Settle() {
    const bool loaded = testing_support::FramesUntil(
        [this] {
          for (int32_t id : {1001, 1002, 1003, 1004}) {
            auto found = PoolOf(id);
            if (found && found->Loading()) return false;
          }
          return true;
        },
        kFrame);
    Step(kFrame);
    return loaded ? ::testing::AssertionSuccess()
                  : ::testing::AssertionFailure() << "a template load did not end";
  }
  // Makes the pool of the id and waits for its template.
  void Warm(int32_t id) {
    pool->RegisterPool(effects->AssetId(id), true, nullptr);
    ASSERT_TRUE(Settle());
  }

  engine::GameObject* managers = nullptr;
  Vesk::GameObjectPool* pool = nullptr;
  Vesk::EffectManager* effects = nullptr;
  Vesk::ResidentObjectManager* resident = nullptr;
};

}  // namespace effect_testing
