#include "assets/resident_object_manager.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/transform.h"

namespace {

using Vesk::ResidentObjectManager;

class ResidentObjectManagerTest : public engine_testing::EngineTest {};

TEST_F(ResidentObjectManagerTest, ObjectsGoUnderTheSurvivingManagerKeepingTheirWorldPosition) {
  EXPECT_EQ(ResidentObjectManager::Singleton(), nullptr);
  engine::GameObject* holder = engine::GameObject::Create("Managers");
  holder->transform()->set_position({10, 0, 0});
  auto* manager = holder->AddComponent<ResidentObjectManager>();
  ASSERT_EQ(ResidentObjectManager::Singleton(), manager);
  EXPECT_EQ(holder->scene(), &engine::Engine::Instance().dontDestroyOnLoadScene());

  engine::GameObject* effect = engine::GameObject::Create("effect");
  effect->transform()->set_position({1, 2, 3});
  manager->ResidentObject(effect);
  EXPECT_EQ(effect->transform()->parent(), holder->transform());
  EXPECT_EQ(effect->transform()->position(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(effect->scene(), &engine::Engine::Instance().dontDestroyOnLoadScene());

  manager->ResidentObject(nullptr);
  EXPECT_EQ(holder->transform()->childCount(), 1);
}

}  // namespace
