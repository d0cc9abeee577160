// Actor event triggers on a real animator event bus, scheduler, object pool and effect manager: the
// parameter filter and delays, attached effects from a warm pool given back once, projectiles with
// and without a flyer, hit-stops and moves (each deviation from the plain step included).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_test_meshes.h"
#include "render/effect_control.h"
#include "render/effect_fixture.h"
#include "world/actor_effect_trigger.h"
#include "world/actor_flyer.h"
#include "world/actor_move_trigger.h"
#include "world/actor_role_triggers.h"
#include "world/animator_event_dispatcher.h"

namespace {

using engine::GameObject;
using engine::Vector3;

const auto* const kContent = ::testing::AddGlobalTestEnvironment(new effect_testing::EffectContent);

// NaN makes comparisons such as "greater than 0" false, which tests how the triggers guard their
// times and speeds.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A trigger that counts its actions.
class CountingTrigger : public ActorEventTrigger {
 public:
  int acted = 0;

 protected:
  // The base class calls this after the parameter filter and the delay, so the count tells whether
  // and when a trigger really acted.
  void OnEventTriggered() override { ++acted; }
};

class ActorTriggerTest : public effect_testing::EffectPoolTest {
 protected:
  void SetUp() override {
    EffectPoolTest::SetUp();
    role = GameObject::Create("role");
    // A layer other than the default 0 lets the effect test see that the layer was copied from the
    // role.
    role->set_layer(9);
    GameObject::Create("Hand")->transform()->SetParent(role->transform());
    animator = role->AddComponent<engine::Animator>();
  }
  void TearDown() override {
    // Halts change the global time scale, and a failed check may leave it changed, so it is
    // restored for the next test.
    engine::Time::set_timeScale(1.0f);
    EffectPoolTest::TearDown();
  }

  void Raise(const std::string& name, const std::string& param = "") {
    role->GetComponent<Halcyra::AnimatorEventDispatcher>()->DispatchEvent(name, param, {});
  }
  // Steps frames of kFrame seconds while the condition is false, at most `limit` of them; the frames
  // stepped.
  int StepWhile(const std::function<bool()>& condition, int limit = 400) {
    int frames = 0;
    // The condition runs once before each frame, so it may also do work per frame, as the halt
    // test does with its update. The limit turns a condition that never ends into a failed check
    // instead of a hang.
    while (condition() && frames < limit) {
      Step(kFrame);
      ++frames;
    }
    return frames;
  }
  template <class T>
  std::shared_ptr<T> Make(const std::string& eventName) {
    auto trigger = std::make_shared<T>();
    trigger->eventName = eventName;
    return trigger;
  }

  GameObject* role = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(ActorTriggerTest, TheParameterFilterAndTheDelayDecideWhetherAndWhenATriggerActs) {
  struct Case {
    const char* eventParam;
    const char* raised;
    int acts;
  };
  // An empty parameter on the trigger accepts any raised one; otherwise the two must be equal.
  for (const Case& c : {Case{"", "left", 1}, Case{"left", "left", 1}, Case{"left", "right", 0}}) {
    auto trigger = Make<CountingTrigger>("step");
    trigger->eventParam = c.eventParam;
    trigger->Init(animator);
    Raise("step", c.raised);
    EXPECT_EQ(trigger->acted, c.acts) << c.eventParam << " / " << c.raised;
    trigger->Destroy();
    Raise("step", c.raised);
    EXPECT_EQ(trigger->acted, c.acts) << "a destroyed trigger no longer listens";
  }

  auto delayed = Make<CountingTrigger>("hit");
  delayed->delay = 0.5f;
  delayed->Init(animator);
  const float start = engine::Time::time();
  Raise("hit");
  StepWhile([&] { return delayed->acted == 0; });
  // A delayed action can come just at a frame, so it may be up to one frame late.
  EXPECT_NEAR(engine::Time::time() - start, 0.5f, kFrame + 1e-4);

  delayed->acted = 0;
  // The delay counts game time: at half speed, 0.5 game seconds take 1 real second, which is why
  // the unscaled clock is read here.
  engine::Time::set_timeScale(0.5f);
  const float realStart = engine::Time::unscaledTime();
  Raise("hit");
  StepWhile([&] { return delayed->acted == 0; });
  EXPECT_NEAR(engine::Time::unscaledTime() - realStart, 1.0f, 2 * kFrame) << "slowed game time";
  engine::Time::set_timeScale(1.0f);

  delayed->acted = 0;
  Raise("hit");
  // The event is already waiting out its delay when the animator goes, so the pending action has
  // to be dropped.
  engine::Object::Destroy(animator);
  for (int i = 0; i < 40; ++i) Step(kFrame);
  EXPECT_EQ(delayed->acted, 0) << "the animator went meanwhile";
}

TEST_F(ActorTriggerTest, AnAttachedEffectComesFromTheWarmPoolTakesTheLayerAndGoesBackOnce) {
  Warm(1001);
  auto trigger = Make<ActorEffectTrigger>("hit");
  trigger->assetId = effects->AssetId(1001);
  trigger->effectId = 1001;
  trigger->referenceNodePath = "Hand";
  // The effect takes the layer of what it is attached to. The checks below look at the instance
  // and its child, so the layer has to reach the whole hierarchy.
  trigger->layer = static_cast<int32_t>(ActorEffectTrigger::LayerType::FromParent);
  trigger->Init(animator);
  ASSERT_TRUE(trigger->installed());

  Raise("hit");
  ASSERT_EQ(trigger->liveEffectCount(), 1u);
  GameObject* hand = role->transform()->Find("Hand")->gameObject();
  ASSERT_EQ(hand->transform()->childCount(), 1);
  GameObject* instance = hand->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(instance->layer(), 9);
  EXPECT_EQ(instance->transform()->Find("Glow")->gameObject()->layer(), 9);
  const size_t made = pool->LookUpCount();
  // The finish of the effect alone gives the instance back here; nothing else in the loop touches
  // the trigger.
  StepWhile([&] { return trigger->liveEffectCount() > 0; });
  EXPECT_EQ(PoolOf(1001)->IdleCount(), 1u) << "back at its finish";

  Raise("hit");
  EXPECT_EQ(pool->LookUpCount(), made) << "a warm pool makes no new object";
  // Given back while playing, then handed out again: the old finish handler must not give it back
  // a second time to a pool that has just handed it to another user.
  trigger->Destroy();
  // Destroying the trigger gives the playing instance back at once, without waiting for its
  // finish.
  EXPECT_EQ(PoolOf(1001)->IdleCount(), 1u);
  trigger->Init(animator);
  Raise("hit");
  // The single idle instance is in use again, so the count goes from 1 to 0 and back to 1 at the
  // end. A handler left from the first play would disturb that.
  EXPECT_EQ(PoolOf(1001)->IdleCount(), 0u);
  StepWhile([&] { return trigger->liveEffectCount() > 0; });
  EXPECT_EQ(PoolOf(1001)->IdleCount(), 1u) << "nothing given back twice";
}

TEST_F(ActorTriggerTest, FilteredOrHiddenEffectsHandOutNothingUntilIgnoredOrShown) {
  Warm(1003);  // widget 2, below the threshold 5
  auto trigger = Make<ActorEffectTrigger>("hit");
  trigger->assetId = effects->AssetId(1003);
  trigger->effectId = 1003;
  trigger->Init(animator);
  EXPECT_TRUE(trigger->isFilter());
  Raise("hit");
  EXPECT_EQ(trigger->liveEffectCount(), 0u);
  // Ignoring the filter affects the next event. The one raised while filtered was dropped and is
  // not made up for.
  trigger->set_IgnoreFilter(true);
  Raise("hit");
  EXPECT_EQ(trigger->liveEffectCount(), 1u);
  // Disabling stops new effects but leaves the live one playing, so the count stays at 1.
  trigger->set_Enable(false);
  Raise("hit");
  EXPECT_EQ(trigger->liveEffectCount(), 1u);
  // With the threshold at 1 the effect's widget value of 2 is high enough. The trigger learns of
  // the change without another Init.
  effects->set_Widget(1);
  EXPECT_FALSE(trigger->isFilter()) << "the threshold change reached the trigger";
  trigger->Destroy();
  EXPECT_EQ(trigger->liveEffectCount(), 0u);
}

class ActorFlyerTest : public ActorTriggerTest {
 protected:
  void SetUp() override {
    ActorTriggerTest::SetUp();
    target = GameObject::Create("target");
    // The target is 10 units away along x, and the flight times below follow from that.
    target->transform()->set_position({10, 0, 0});
    trigger = Make<ActorEffectTrigger>("cast");
    trigger->effectType = ActorEffectTrigger::EffectType::Flyer;
    // The template is handed over directly and loaded synchronously, so a launch works without
    // stepping any frames first.
    trigger->syncLoad = true;
    trigger->effectPrefab = Prefab(true);
    trigger->Init(animator);
    trigger->ListenFlyerEvent([this](int32_t handle, const std::string& param, int32_t type) {
      // An entry joins whether the handle is this trigger's own, the parameter and the type
      // number, so "1fire1" means a matching handle, "fire" and type 1.
      heard.push_back(std::to_string(handle == trigger->handle()) + param + std::to_string(type));
    });
  }
  std::shared_ptr<GameObject> Prefab(bool withFlyer) {
    GameObject* prefab = GameObject::Create("Ball");
    // A looping effect does not finish by itself, so an instance that goes back did so because of
    // its flight.
    prefab->AddComponent<Halcyra::EffectControl>()->looping = true;
    if (withFlyer) prefab->AddComponent<ActorFlyer>();
    return engine::SharedOf(prefab);
  }
  // The flyer of the instance in flight.
  static ActorFlyer* Flying() {
    // This looks at the root objects of the active scene. Checking flying() as well leaves out the
    // template, which carries the same component but never flies.
    for (GameObject* obj : engine::Engine::Instance().activeScene().GetRootGameObjects()) {
      auto* flyer = obj->GetComponent<ActorFlyer>();
      if (flyer && flyer->flying()) return flyer;
    }
    return nullptr;
  }

  GameObject* target = nullptr;
  std::shared_ptr<ActorEffectTrigger> trigger;
  std::vector<std::string> heard;
};

TEST_F(ActorFlyerTest, AProjectileEventAsksTheListenerAndTheLaunchArrivesAfterStop) {
  trigger->eventParam = "fire";
  Raise("cast", "fire");
  EXPECT_EQ(heard, (std::vector<std::string>{"1fire1"}));
  EXPECT_EQ(trigger->liveEffectCount(), 0u) << "no instance until the launch";

  std::vector<std::string> events;
  bool backWhenArrived = false;
  const float start = engine::Time::time();
  // The callback notes whether the instance was already given back, which the final check needs:
  // the return to the pool has to come before the arrival is reported.
  trigger->LaunchFlyer(target->transform(), [&] {
    backWhenArrived = trigger->liveEffectCount() == 0;
    events.push_back("arrived");
  });
  ActorFlyer* flyer = Flying();
  ASSERT_NE(flyer, nullptr);
  flyer->RegisterEvent([&](ActorFlyer*, ActorFlyer::Event event) {
    events.push_back(event == ActorFlyer::Event::Stop ? "Stop" : "Arrive");
  });
  StepWhile([&] { return events.empty(); });
  // At 28 units a second, 9 of the 10 units take about 0.32 seconds, so the flight ends 1 unit
  // short of the target's centre.
  EXPECT_NEAR(engine::Time::time() - start, 9.0f / 28.0f, 2 * kFrame) << "one frame to notice the arrival";
  EXPECT_EQ(events, (std::vector<std::string>{"Stop", "Arrive", "arrived"}));
  EXPECT_TRUE(backWhenArrived);
}

TEST_F(ActorFlyerTest, ALostTargetStopsWithoutArrivalAndAFlyerlessTemplateArrivesAtOnce) {
  int arrivals = 0;
  trigger->LaunchFlyer(target->transform(), [&] { ++arrivals; });
  Step(kFrame);
  // The flight has to end once its target is gone. It counts as stopped, so the instance goes back
  // but the arrival callback stays silent.
  engine::Object::Destroy(target);
  StepWhile([&] { return trigger->liveEffectCount() > 0; }, 10);
  EXPECT_EQ(trigger->liveEffectCount(), 0u);
  EXPECT_EQ(arrivals, 0);

  auto plain = Make<ActorEffectTrigger>("cast");
  plain->effectType = ActorEffectTrigger::EffectType::Flyer;
  plain->syncLoad = true;
  plain->effectPrefab = Prefab(false);
  plain->Init(animator);
  plain->LaunchFlyer(role->transform(), [&] { ++arrivals; });
  // The count was still 0 after the lost target, so this arrival belongs to the plain trigger. It
  // came inside the launch call, before any frame.
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(plain->liveEffectCount(), 0u);
  ASSERT_FALSE(log->items().empty());
  EXPECT_EQ(log->items().back().ModuleName, "ActorEffectTrigger");
  EXPECT_EQ(log->items().back().Message, "发射法球失败!特效上没有挂载法球ActorFlyer组件！！");
}

TEST_F(ActorFlyerTest, AFastFlyerOnSlowFramesArrivesInsteadOfCirclingItsTarget) {
  int arrivals = 0;
  trigger->LaunchFlyer(target->transform(), [&] { ++arrivals; });
  // After three frames the flyer has covered 8.4 of 10 units, and a fourth full step would pass
  // the target at 11.2. Without care for that it could turn back and overshoot again on each
  // frame.
  for (int i = 0; i < 40 && arrivals == 0; ++i) Step(0.1);  // 2.8 units a frame
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(trigger->liveEffectCount(), 0u);
}

TEST_F(ActorFlyerTest, AnUninstallStopsTheFlightWithoutArrival) {
  int arrivals = 0;
  trigger->LaunchFlyer(target->transform(), [&] { ++arrivals; });
  ActorFlyer* flyer = Flying();
  ASSERT_NE(flyer, nullptr);
  trigger->Destroy();
  EXPECT_FALSE(flyer->flying());
  // The extra frames would show an arrival that was only postponed.
  for (int i = 0; i < 20; ++i) Step(kFrame);
  EXPECT_EQ(arrivals, 0);
}

TEST_F(ActorTriggerTest, AHitStopSlowsTimeForItsRealSecondsOnTheMainRoleOnly) {
  auto halt = Make<ActorHaltTrigger>("hit");
  halt->haltTime = 0.1f;
  halt->slowDown = 0.05f;
  halt->Init(animator);
  Raise("hit");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "not the main role";

  halt->SetMainRole(true);
  Raise("hit");
  EXPECT_EQ(engine::Time::timeScale(), 0.05f);
  const float realStart = engine::Time::unscaledTime();
  // The trigger is a plain object, not a component, so the test has to run its update itself. The
  // loop ends when the time scale is back at 1.
  StepWhile([&] {
    halt->Update();
    return engine::Time::timeScale() != 1.0f;
  });
  // The halt is measured on the unscaled clock. Counted in slowed game time, 0.1 seconds at a
  // scale of 0.05 would last 2 real seconds.
  EXPECT_NEAR(engine::Time::unscaledTime() - realStart, 0.1f, kFrame + 1e-4);
  // With no halt running, the time left reads -1.
  EXPECT_EQ(halt->leftTime(), -1.0f);

  Raise("hit");
  halt->Reset();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "a reset ends it";
  // The role is set again after the reset, so the next event can start a halt for Destroy to end.
  halt->SetMainRole(true);
  Raise("hit");
  halt->Destroy();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "so does a destroy";

  // The trigger is set up and destroyed in each round, so the three values are tried independently
  // of one another.
  for (float haltTime : {0.0f, -1.0f, kNaN}) {
    halt->Init(animator);
    halt->haltTime = haltTime;
    Raise("hit");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << haltTime << " never ends, so it does nothing";
    halt->Destroy();
  }
}

TEST_F(ActorTriggerTest, TargetMovesStopShortGoNowhereForBadTargetsAndEndOnce) {
  struct Case {
    const char* name;
    Vector3 target;
    float stopDis;
    float toTargetSpeed;
    float moved;  // along x
  };
  // In the first case the target is 5 away with a stop distance of 1, so the role moves 4 units,
  // half a second at speed 8. In the second, 0.5 is already within the stop distance. The zero
  // vector counts as having no target.
  const Case cases[] = {
      {"stops 1 short of a target 5 away", {5, 0, 0}, 1, 8, 4},
      {"a target inside stopDis", {0.5f, 0, 0}, 1, 8, 0},
      {"the zero target", {0, 0, 0}, 0, 8, 0},
      {"no speed", {5, 0, 0}, 0, 0, 0},
      {"a NaN speed", {5, 0, 0}, 0, kNaN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one role, so each has to start again from the origin.
    role->transform()->set_position(Vector3::zero);
    auto move = Make<ActorMoveTrigger>("dash");
    move->moveType = ActorMoveTrigger::MoveType::TargetMove;
    move->stopDis = c.stopDis;
    move->toTargetSpeed = c.toTargetSpeed;
    const Vector3 target = c.target;
    move->set_TargetPosGet([target] { return target; });
    int ended = 0;
    move->set_MoveEndAction([&ended] { ++ended; });
    move->Init(animator);
    Raise("dash");
    for (int i = 0; i < 40; ++i) {
      Step(kFrame);
      // The update follows each step by hand, as nothing else drives the trigger.
      move->Update();
    }
    EXPECT_NEAR(role->transform()->position().x, c.moved, 0.2f);
    // The end action runs once for a real move, even though updates go on afterwards. A move that
    // never starts does not report an end.
    EXPECT_EQ(ended, c.moved > 0 ? 1 : 0);
    move->Destroy();
  }
}

TEST_F(ActorTriggerTest, ADirMoveGoesAlongTheAnimatorsOwnAxes) {
  // Turned by 90 degrees about y, the role's own z axis points along world x. A speed of 2 for 0.5
  // seconds then gives 1 unit in x and nothing in z.
  role->transform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));
  auto move = Make<ActorMoveTrigger>("dash");
  move->speed = {0, 0, 2};
  move->time = 0.5f;
  move->Init(animator);
  Raise("dash");
  for (int i = 0; i < 40; ++i) {
    Step(kFrame);
    move->Update();
  }
  EXPECT_NEAR(role->transform()->position().x, 1.0f, 0.1f);
  EXPECT_NEAR(role->transform()->position().z, 0.0f, 1e-4);
  EXPECT_FALSE(move->isMoveing());
}

TEST_F(ActorTriggerTest, AMoveGoesThroughTheNavigationAgentOfTheAnimatorsObject) {
  // A corridor from (0, 0) to (4, 1): the agent slides to its end where the plain move would go on.
  std::shared_ptr<void> corridor =
      engine::NavMesh::AddNavMeshData(nav_testing::Squares({{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
  role->transform()->set_position({0.5f, 0, 0.5f});
  // The agent sits on the animator's own object, where the trigger looks for it. With it, the
  // movement is bound to the mesh instead of being written straight to the position.
  role->AddComponent<engine::NavMeshAgent>();
  auto move = Make<ActorMoveTrigger>("dash");
  move->moveType = ActorMoveTrigger::MoveType::TargetMove;
  move->toTargetSpeed = 8;
  move->set_TargetPosGet([] { return Vector3(10, 0, 0.5f); });
  move->Init(animator);
  Raise("dash");
  for (int i = 0; i < 60; ++i) {
    Step(kFrame);
    move->Update();
  }
  // The target at x = 10 is out of reach, so the move has to end without arriving, and the role
  // stays within the corridor's edge at 4.
  EXPECT_FALSE(move->isMoveing());
  EXPECT_GT(role->transform()->position().x, 3.5f);
  EXPECT_LE(role->transform()->position().x, 4.0f + 1e-3f);
}

}  // namespace
