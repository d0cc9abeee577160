/*
 * Checks two singleton bases for components: one makes its instance on first access, the other
 * only registers a component that has been added by hand. Both move the registered object to the
 * scene that survives scene loads. They differ in what empties the slot: destroying a second,
 * unregistered PoolManager clears it, while the slot of GameManager is cleared only when the
 * registered component goes. Each test drives the slot through creation, duplication and
 * destruction and reads it back after every step.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "foundation/mono_singleton.h"
#include "foundation/zorin_singleton.h"
#include "foundation_fixture.h"

namespace singleton_testing {

class PoolManager : public Halcyra::ZorinSingleton<PoolManager> {
  ENGINE_OBJECT(PoolManager, Halcyra::ZorinSingleton<PoolManager>)
};

class GameManager : public Vesk::MonoSingleton<GameManager> {
  ENGINE_OBJECT(GameManager, Vesk::MonoSingleton<GameManager>)

 public:
  bool sawItselfRegistered = false;

 protected:
  // The base Awake must run first because it fills the slot; read before it, Singleton() would
  // still be null for the first component. The flag keeps the result, so the test can tell that
  // registration happened during Awake and not later.
  void Awake() override {
    MonoSingleton::Awake();
    sawItselfRegistered = Singleton() == this;
  }
};

}  // namespace singleton_testing

ENGINE_DEFINE_TYPE(singleton_testing::PoolManager, "Halcyra.PoolManager")
ENGINE_DEFINE_TYPE(singleton_testing::GameManager, "Testing.GameManager")

namespace {

using singleton_testing::GameManager;
using singleton_testing::PoolManager;

class ComponentSingletonTest : public foundation_testing::FoundationTest {
 protected:
  engine::Scene& Survivors() { return engine::Engine::Instance().dontDestroyOnLoadScene(); }
};

TEST_F(ComponentSingletonTest, ZorinSingletonMakesItsObjectOnFirstAccessAndAgainAfterDestruction) {
  const int roots = engine::Engine::Instance().activeScene().rootCount();
  EXPECT_FALSE(PoolManager::InstanceExisted());
  EXPECT_EQ(engine::Engine::Instance().activeScene().rootCount(), roots) << "asking makes nothing";

  PoolManager* first = PoolManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "PoolManager");
  EXPECT_EQ(first->gameObject()->scene(), &Survivors());
  EXPECT_EQ(PoolManager::Instance(), first);
  EXPECT_TRUE(PoolManager::InstanceExisted());

  engine::Object::DestroyImmediate(first->gameObject());
  EXPECT_FALSE(PoolManager::InstanceExisted());
  PoolManager* second = PoolManager::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->gameObject()->name(), "PoolManager");
}

// The slot is emptied although the registered component still exists, so InstanceExisted() turns
// false while `registered` is alive. The last access shows that an emptied slot does not stay
// empty.
TEST_F(ComponentSingletonTest, DestroyingAnyZorinComponentEmptiesTheSlot) {
  PoolManager* registered = PoolManager::Instance();
  engine::GameObject* by_hand = engine::GameObject::Create("placed");
  PoolManager* unregistered = by_hand->AddComponent<PoolManager>();
  EXPECT_EQ(PoolManager::Instance(), registered) << "a hand-placed one is not registered";
  engine::Object::DestroyImmediate(unregistered);
  EXPECT_FALSE(PoolManager::InstanceExisted());
  EXPECT_NE(PoolManager::Instance(), nullptr);
}

TEST_F(ComponentSingletonTest, ApplicationQuitDestroysTheZorinInstanceAtOnce) {
  // The Ref tests false once its object is destroyed, so the check after the quit needs no access
  // through a dangling pointer.
  engine::Ref<engine::GameObject> object = PoolManager::Instance()->gameObject();
  engine::Engine::Instance().ApplicationQuit();
  EXPECT_FALSE(object);
  EXPECT_FALSE(PoolManager::InstanceExisted());
}

TEST_F(ComponentSingletonTest, MonoSingletonRegistersTheFirstThatWakesAndNeverMakesOne) {
  EXPECT_EQ(GameManager::Singleton(), nullptr);
  EXPECT_FALSE(GameManager::IsExisted());

  GameManager* first = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  EXPECT_EQ(GameManager::Singleton(), first);
  EXPECT_TRUE(first->sawItselfRegistered);
  EXPECT_EQ(first->gameObject()->scene(), &Survivors());

  engine::GameObject* other = engine::GameObject::Create("Another");
  GameManager* second = other->AddComponent<GameManager>();
  EXPECT_TRUE(console->Contains("MonoSingleton has init twice!!!type name=GameManager"));
  EXPECT_EQ(GameManager::Singleton(), first);
  EXPECT_NE(other->scene(), &Survivors()) << "the newcomer is not kept across scene loads";
  EXPECT_FALSE(second->destroyed());

  // The duplicate goes first, while `first` is still registered; in the reverse order the slot
  // would already be empty and the check would prove nothing.
  engine::Object::DestroyImmediate(second);
  EXPECT_EQ(GameManager::Singleton(), first) << "destroying an unregistered one leaves the slot";
  engine::Object::DestroyImmediate(first->gameObject());
  EXPECT_EQ(GameManager::Singleton(), nullptr);
  EXPECT_FALSE(GameManager::IsExisted());
}

}  // namespace
