// The actor object over a real object pool and effect manager: hurt effects looked up in its own
// data, a combined weapon's and the default; hidden and filtered effects; combining under a key in
// use, clearing, the main role reaching later data, a reset; timeline overrides per animator whatever
// the component order.
#include "world/actor_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/anim/anim_testing.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "render/effect_fixture.h"
#include "world/animator_event_dispatcher.h"

namespace {

using engine::GameObject;
using HurtEffect = ActorObjectData::HurtEffect;

// GoogleTest takes ownership of the environment and sets it up before the first test runs.
// Registering it from a variable at namespace scope makes that happen before the tests start.
const auto* const kContent = ::testing::AddGlobalTestEnvironment(new effect_testing::EffectContent);

class ActorObjectTest : public effect_testing::EffectPoolTest {
 protected:
  // The pools are warmed before an actor exists, so a test can tell a copy taken from the pool
  // from one newly made.
  void SetUp() override {
    EffectPoolTest::SetUp();
    Warm(1001);
    Warm(1002);
    Warm(1003);
    actor = MakeActor("hero");
  }
  // The default hurt effect and the time scale are global and would carry over into the next test,
  // so both are restored before the base class tears down.
  void TearDown() override {
    ActorObject::SetDefaultHurtEff(0, false);
    engine::Time::set_timeScale(1.0f);
    EffectPoolTest::TearDown();
  }

  // The animator comes first here. The timeline test builds its own roles in the opposite order.
  ActorObject* MakeActor(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<engine::Animator>();
    return object->AddComponent<ActorObject>();
  }
  HurtEffect Hurt(const std::string& skill, int32_t id) const {
    return HurtEffect{.SkillAction = skill, .AssetId = effects->AssetId(id), .EffectId = id};
  }
  ActorObjectData* Weapon(const std::string& hurtSkill, int32_t hurtId) {
    auto* data = GameObject::Create("weapon")->AddComponent<ActorObjectData>();
    data->hurtEffects.push_back(Hurt(hurtSkill, hurtId));
    return data;
  }
  // Half speed for one second makes a running halt visible in the global time scale. The test
  // keeps a share of the trigger and can still inspect it after the data has been torn down.
  static std::shared_ptr<ActorHaltTrigger> Halt(ActorObjectData& data) {
    auto halt = std::make_shared<ActorHaltTrigger>();
    halt->eventName = "hit";
    halt->haltTime = 1.0f;
    halt->slowDown = 0.5f;
    data.halts.push_back(halt);
    return halt;
  }
  void Raise(ActorObject& on, const std::string& name) {
    on.GetComponent<Halcyra::AnimatorEventDispatcher>()->DispatchEvent(name, "", {});
  }
  // The name of the hurt effect that plays for the skill, "none" when nothing does.
  std::string Played(const std::string& skill) {
    // Comparing counts allows for effects that still play from earlier calls. The result tells
    // just whether one more started, not which one.
    const size_t before = actor->playingHurtCount();
    actor->PlayHurt(skill, engine::Vector3(3, 0, 4));
    return actor->playingHurtCount() > before ? "played" : "none";
  }

  ActorObject* actor = nullptr;
};

TEST_F(ActorObjectTest, AHurtIsLookedUpInTheOwnDataThenTheCombinedDataThenTheDefault) {
  actor->hurtEffects.push_back(Hurt("slash", 1001));
  actor->Init();
  actor->CombineData("weapon", Weapon("stab", 1002));
  struct Case {
    const char* skill;
    int32_t defaultId;
    const char* played;
  };
  // "slash" is in the actor's own data, "stab" in the combined weapon's and "kick" in neither, so
  // "kick" plays only once a default is set. A default id of 0 means none.
  const Case cases[] = {
      {"slash", 0, "played"}, {"stab", 0, "played"}, {"kick", 0, "none"}, {"kick", 1001, "played"}};
  for (const Case& c : cases) {
    ActorObject::SetDefaultHurtEff(c.defaultId, false);
    EXPECT_EQ(Played(c.skill), c.played) << c.skill << " with default " << c.defaultId;
  }
  actor->PlayHurt("slash", engine::Vector3(3, 0, 4));
  // Three cases played and this call adds the fourth; none has finished yet, as no frame has been
  // stepped.
  EXPECT_EQ(actor->playingHurtCount(), 4u);
  const size_t made = pool->LookUpCount();
  // The limit of 80 frames ends the loop if an effect is never given back, and the next check then
  // reports it.
  for (int i = 0; i < 80 && actor->playingHurtCount() > 0; ++i) Step(kFrame);
  EXPECT_EQ(actor->playingHurtCount(), 0u) << "each went back at its finish";
  actor->PlayHurt("slash", engine::Vector3(3, 0, 4));
  EXPECT_EQ(pool->LookUpCount(), made) << "a warm pool makes no new copy";
}

TEST_F(ActorObjectTest, HiddenEffectsPlayNoHurtAndShowingThemRegistersTheUnfilteredPools) {
  actor->hurtEffects.push_back(Hurt("slash", 1002));
  actor->hurtEffects.push_back(Hurt("burn", 1003));  // widget 2 < 5: filtered
  // Hiding comes before Init, so the initialisation has no reason to register with the pools.
  actor->SetEffectShowEnable(false);
  actor->Init();
  EXPECT_FALSE(actor->hurtEffects[0].HasLoaded);
  EXPECT_EQ(Played("slash"), "none");
  // The count is taken while the effects are hidden, so the one added user below is the actor's
  // registration for "slash".
  const int32_t users = PoolOf(1002)->RefCount();
  actor->SetEffectShowEnable(true);
  EXPECT_TRUE(actor->hurtEffects[0].HasLoaded);
  EXPECT_EQ(PoolOf(1002)->RefCount(), users + 1);
  EXPECT_FALSE(actor->hurtEffects[1].HasLoaded) << "filtered";
  EXPECT_EQ(Played("burn"), "none");
  // Lifting the filter registers the pool at once, without a new Init or another call to show the
  // effects.
  actor->SetIgnoreEffectFilter(true);
  EXPECT_TRUE(actor->hurtEffects[1].HasLoaded);
  EXPECT_EQ(Played("burn"), "played");
}

TEST_F(ActorObjectTest, CombiningUnderAKeyInUseDestroysTheOldDataFirst) {
  actor->Init();
  // The role is set before the weapon exists, so CombineData has to pass it on. Halts act for the
  // main role alone, and the slowed time below depends on it.
  actor->set_IsMainRole(true);
  ActorObjectData* first = Weapon("stab", 1002);
  auto halt = Halt(*first);
  auto effect = std::make_shared<ActorEffectTrigger>();
  effect->eventName = "hit";
  effect->assetId = effects->AssetId(1001);
  effect->effectId = 1001;
  first->effects.push_back(effect);
  actor->CombineData("weapon", first);
  EXPECT_TRUE(halt->isMainRole) << "the main role reaches data combined later";
  // One event starts both triggers of the first weapon, which leaves a running halt and a live
  // effect for the replacement to clean up.
  Raise(*actor, "hit");
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_EQ(effect->liveEffectCount(), 1u);

  ActorObjectData* second = Weapon("stab", 1002);
  auto secondHalt = Halt(*second);
  // Reusing the key ends the first weapon's halt, gives its effect and its pool registration back,
  // and stops its triggers from listening before the second weapon takes the place.
  actor->CombineData("weapon", second);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the old data's halt ended";
  EXPECT_EQ(effect->liveEffectCount(), 0u) << "its effects went back";
  EXPECT_FALSE(first->hurtEffects[0].HasLoaded);
  EXPECT_EQ(actor->CombinedData("weapon"), second);
  Raise(*actor, "hit");
  EXPECT_EQ(effect->liveEffectCount(), 0u) << "the old triggers no longer listen";
  // The full second left shows that the new halt started on this event, so the new data listens
  // and has received the main role too.
  EXPECT_EQ(secondHalt->leftTime(), 1.0f);

  actor->CombineData("wing", Weapon("x", 1001));
  // An empty key clears the data under each key. The second weapon's halt is still running here,
  // so the clearing also has to restore the time scale.
  actor->ClearData("");
  EXPECT_EQ(actor->CombinedData("weapon"), nullptr);
  EXPECT_EQ(actor->CombinedData("wing"), nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // The plain object has no such component, so CombineData gets a null pointer.
  actor->CombineData("weapon", GameObject::Create("plain")->GetComponent<ActorObjectData>());
  EXPECT_EQ(actor->CombinedData("weapon"), nullptr) << "absent data only clears the key";
}

TEST_F(ActorObjectTest, AResetOfTheMainRoleLeavesNoHaltAndNoCombinedData) {
  auto ownHalt = Halt(*actor);
  auto effect = std::make_shared<ActorEffectTrigger>();
  effect->eventName = "hit";
  effect->assetId = effects->AssetId(1001);
  effect->effectId = 1001;
  actor->effects.push_back(effect);
  // Hidden before Init, the effect does not play at first. The last check relies on Reset to show
  // effects again.
  actor->SetEffectShowEnable(false);
  actor->Init();
  actor->set_IsMainRole(true);
  actor->CombineData("weapon", Weapon("stab", 1002));
  Raise(*actor, "hit");
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  // Reset ends the halt, drops the main role from the actor and its own triggers, and removes the
  // combined data. The actor stays initialised, so its triggers answer the next event without
  // another Init.
  actor->Reset();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(actor->IsMainRole());
  EXPECT_FALSE(ownHalt->isMainRole);
  EXPECT_EQ(actor->CombinedData("weapon"), nullptr);
  EXPECT_TRUE(actor->hasInited());
  Raise(*actor, "hit");
  EXPECT_EQ(effect->liveEffectCount(), 1u) << "effects hidden since before the initialisation show again";
}

TEST_F(ActorObjectTest, TimelineOverridesChangeOnlyTheirOwnAnimatorWhateverTheComponentOrder) {
  // Both roles share this controller, so an override written into the shared data would show up on
  // the plain role as well.
  auto controller = anim_testing::MakeController(R"(
    "clips": [{"name": "idle", "length": 1, "loop": true}],
    "states": [{"name": "Idle", "clip": "idle", "behaviours": [
      {"type": "Halcyra.AnimatorTimelineBehaviour", "fields": {"timelineEvents": [
        {"normalizedTime": 0.3, "action": {"eventName": "step", "eventParam": "left"}},
        {"normalizedTime": 0.8, "action": {"eventName": "step", "eventParam": "right"}}]}}]}])");
  auto makeRole = [&](const std::string& name, bool overrides) {
    GameObject* object = GameObject::Create(name);
    // The object stays inactive while its parts are added, so nothing wakes until all are in place
    // and the actor then wakes ahead of the animator.
    object->SetActive(false);
    auto* own = object->AddComponent<ActorObject>();  // before the animator: it wakes first
    own->autoInit = true;
    // An override is matched by event name and parameter. It moves the "left" step from 0.3 to
    // 0.5, and "right" has the same name but keeps its 0.8.
    if (overrides) own->timelineEventOverride.push_back({"step", "left", 0.5f});
    object->AddComponent<engine::Animator>()->set_runtimeAnimatorController(controller);
    object->SetActive(true);
    return object->GetComponent<engine::Animator>();
  };
  engine::Animator* changed = makeRole("changed", true);
  engine::Animator* plain = makeRole("plain", false);
  auto times = [](engine::Animator* animator) {
    auto* timeline = animator->GetBehaviours<Halcyra::AnimatorTimelineBehaviour>().at(0);
    // The const view selects the reading form of the accessor. Three characters of each number,
    // such as "0.5" from "0.500000", are enough to compare.
    const auto& events = std::as_const(*timeline).TimelineEvents();
    return std::to_string(events[0].NormalizedTime()).substr(0, 3) + " " +
           std::to_string(events[1].NormalizedTime()).substr(0, 3);
  };
  EXPECT_EQ(times(changed), "0.5 0.8");
  EXPECT_EQ(times(plain), "0.3 0.8");
  changed->gameObject()->SetActive(false);
  changed->gameObject()->SetActive(true);
  Step(kFrame);
  EXPECT_EQ(times(changed), "0.5 0.8") << "the times last while the controller stays";
}

}  // namespace
