// The state behaviours that raise enter and exit actions, reset triggers and set parameters, the
// synchroniser that copies parameters between animators, and the clip lookup through an animator.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/anim_testing.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/scene/instantiate.h"
#include "world/animator_extensions.h"
#include "world/animator_parameter_behaviours.h"
#include "world/animator_reset_behaviour.h"
#include "world/animator_state_behaviour.h"
#include "world/animator_synchronizer.h"

namespace {

using anim_testing::MakeController;
using engine::Animator;
using Halcyra::AnimatorEventHandler;
using Halcyra::AnimatorExtensions;

class AnimatorBehavioursTest : public engine_testing::EngineTest {
 protected:
  // The text is the inside of a JSON object. No state is entered yet when this returns; that
  // happens in the first Step, which leaves room to add listeners before the enter actions run.
  Animator* MakeAnimator(const std::string& controller, const std::string& name = "role") {
    auto* animator = engine::GameObject::Create(name)->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(MakeController(controller));
    return animator;
  }
  void Listen(Animator* animator, const std::string& event) {
    // The lambda keeps its own copy of event, because the parameter is gone by the time the event
    // fires. It also holds this, so the animator must not raise events after the fixture has
    // ended.
    AnimatorExtensions::ListenEvent(
        animator, event, AnimatorEventHandler([this, event](const std::string& param, const auto&) {
          events.push_back(event + ":" + param);
        }));
  }
  static int StateOf(const Animator& animator) {
    return animator.GetCurrentAnimatorStateInfo(0).shortNameHash;
  }

  std::vector<std::string> events;
};

// The second behaviour has no fields, so the exact list below also shows that empty action lists
// raise nothing.
TEST_F(AnimatorBehavioursTest, StateActionsAreRaisedInOrderOnEntryAndExit) {
  Animator* animator = MakeAnimator(R"(
    "states": [{"name": "Cast", "behaviours": [{"type": "Halcyra.AnimatorStateBehaviour", "fields": {
                  "enterActions": [{"eventName": "fx", "eventParam": "charge"}, {"eventName": "sound", "eventParam": "hum"}],
                  "exitActions": [{"eventName": "fx", "eventParam": "release"}]}},
                {"type": "Halcyra.AnimatorStateBehaviour"}]},
               {"name": "Idle"}])");
  Listen(animator, "fx");
  Listen(animator, "sound");
  Step(0.1);
  Step(0.1);
  // Play leaves Cast at once, so the exit action is recorded without another Step.
  animator->Play("Idle");
  EXPECT_EQ(events, (std::vector<std::string>{"fx:charge", "sound:hum", "fx:release"}));
}

// A trigger "t" that B leaves for C; A sets nothing with it.
std::string TriggerChain(const std::string& aBehaviours) {
  // B can reach C only through t, so the state reached afterwards tells what A's exit left behind:
  // still in B means the trigger was clear, C means it was set. aBehaviours is the comma-separated
  // inside of a JSON array.
  return R"("parameters": [{"name": "t", "type": "trigger"}],
    "states": [{"name": "A", "behaviours": [)" +
         aBehaviours + R"(]},
               {"name": "B", "transitions": [{"to": "C", "conditions": [{"parameter": "t", "mode": "trigger"}]}]},
               {"name": "C"}])";
}

TEST_F(AnimatorBehavioursTest, ResetAndTriggerBehavioursClearATriggerSetWhileTheStatePlayed) {
  const std::string behaviours[] = {
      R"({"type": "Halcyra.AnimatorResetBehaviour", "fields": {"exitResets": ["t"]}})",
      R"({"type": "Halcyra.AnimatorTriggerBehaviour", "fields": {"exitSets": [{"name": "t", "data": false}]}})",
      R"({"type": "Halcyra.AnimatorResetBehaviour", "fields": {"enterResets": ["t"]}})",
  };
  // The third behaviour resets on entry, before SetTrigger is called, so the trigger outlives it
  // and carries B on to C. The first two act on exit, after the trigger was set.
  const bool cleared[] = {true, true, false};
  for (int i = 0; i < 3; ++i) {
    Animator* animator = MakeAnimator(TriggerChain(behaviours[i]));
    Step(0.1);
    animator->SetTrigger("t");
    // A has no transitions, so nothing consumes the trigger during this frame and it is still set
    // when A is left.
    Step(0.1);
    animator->Play("B");
    // Play has run A's exit behaviours; this frame gives B's transition the chance to take the
    // trigger.
    Step(0.1);
    EXPECT_EQ(StateOf(*animator), Animator::StringToHash(cleared[i] ? "B" : "C")) << behaviours[i];
    engine::Object::DestroyImmediate(animator->gameObject());
  }

  Animator* animator = MakeAnimator(TriggerChain(behaviours[0]));
  auto* reset = animator->GetBehaviours<Halcyra::AnimatorResetBehaviour>()[0];
  Step(0.1);
  animator->Play("B");
  EXPECT_TRUE(reset->exitResets.empty()) << "the names go once their hashes exist";
  EXPECT_EQ(reset->exitResetHashes, (std::vector<int>{Animator::StringToHash("t")}));

  // A trigger behaviour that sets it sends B on to C.
  Animator* setter = MakeAnimator(TriggerChain(
      R"({"type": "Halcyra.AnimatorTriggerBehaviour", "fields": {"exitSets": [{"name": "t", "data": true}]}})"));
  Step(0.1);
  setter->Play("B");
  Step(0.1);
  EXPECT_EQ(StateOf(*setter), Animator::StringToHash("C"));
}

// The default of 7 lets the 0 written on entry be told from a parameter nobody touched.
TEST_F(AnimatorBehavioursTest, ParameterBehavioursSetOnEntryAndOnExitInListOrder) {
  Animator* animator = MakeAnimator(R"(
    "parameters": [{"name": "state", "type": "int", "default": 7}, {"name": "aim", "type": "bool"},
                   {"name": "blend", "type": "float"}],
    "states": [{"name": "A", "behaviours": [
                  {"type": "Halcyra.AnimatorIntBehaviour", "fields": {"enterSets": [{"name": "state", "data": 0}],
                                                                       "exitSets": [{"name": "state", "data": 3}]}},
                  {"type": "Halcyra.AnimatorBoolBehaviour", "fields": {"enterSets": [{"name": "aim", "data": true}]}},
                  {"type": "Halcyra.AnimatorFloatBehaviour", "fields": {"enterSets": [{"name": "blend", "data": 0.5},
                                                                                      {"name": "blend", "data": 0.25}]}}]},
               {"name": "B"}])");
  Step(0.1);
  EXPECT_EQ(animator->GetInteger("state"), 0);
  EXPECT_TRUE(animator->GetBool("aim"));
  EXPECT_FLOAT_EQ(animator->GetFloat("blend"), 0.25f) << "the later entry wins";
  animator->Play("B");
  // Play leaves A before it returns, so the 0 from entry has already become 3 with no frame in
  // between.
  EXPECT_EQ(animator->GetInteger("state"), 3) << "the exit entry, after the enter entry";

  auto* ints = animator->GetBehaviours<Halcyra::AnimatorIntBehaviour>()[0];
  EXPECT_TRUE(ints->enterSetsInited);
  EXPECT_TRUE(ints->exitSetsInited);
  EXPECT_EQ(ints->enterSets[0].hash, Animator::StringToHash("state"));
  // This animator is never stepped, so its state is not entered and its flag must still be false,
  // even though another animator has already hashed an entry of the same name.
  Animator* other = MakeAnimator(R"("states": [{"name": "A", "behaviours": [
      {"type": "Halcyra.AnimatorIntBehaviour", "fields": {"enterSets": [{"name": "state", "data": 0}]}}]}])");
  EXPECT_FALSE(other->GetBehaviours<Halcyra::AnimatorIntBehaviour>()[0]->enterSetsInited)
      << "each copy hashes its own";
}

TEST_F(AnimatorBehavioursTest, ARandomEntryDrawsEachNumberAlikeAndNeverPastItsList) {
  // A fixed seed makes the 3000 draws repeatable, so the bounds below do not fail by chance from
  // run to run.
  engine::Random::InitState(21);
  // The default -1 is outside the list, so an entry that failed to write would be counted under a
  // key of its own.
  Animator* animator = MakeAnimator(R"(
    "parameters": [{"name": "pick", "type": "int", "default": -1}],
    "states": [{"name": "A", "behaviours": [{"type": "Halcyra.AnimatorRandomIntBehaviour",
                 "fields": {"enterSets": [{"name": "pick", "ranNum": [1, 2, 3]}]}}]}, {"name": "B"}])");
  std::map<int, int> counts;
  for (int i = 0; i < 3000; ++i) {
    // Playing the state that is already current enters it again, so each round makes one draw
    // without a Step.
    animator->Play("A");
    ++counts[animator->GetInteger("pick")];
  }
  // Checked before the loop because counts[value] would insert a missing key. The loop expects
  // about 3000 / 3 = 1000 draws of each number, give or take 150.
  ASSERT_EQ(counts.size(), 3u);
  for (int value = 1; value <= 3; ++value) {
    EXPECT_GT(counts[value], 850) << value;
    EXPECT_LT(counts[value], 1150) << value;
  }

  // The length was taken with the hash; a shorter list now draws only from what it has.
  auto& entry = animator->GetBehaviours<Halcyra::AnimatorRandomIntBehaviour>()[0]->enterSets[0];
  EXPECT_EQ(entry.ranLength, 3);
  // The recorded length was 3, but one number is left. An index drawn from 0 to 2 could read past
  // the list, so 50 draws that all give 9 show the draw is held to the current size.
  entry.ranNum = {9};
  for (int i = 0; i < 50; ++i) {
    animator->Play("A");
    ASSERT_EQ(animator->GetInteger("pick"), 9);
  }
  entry.ranNum.clear();
  // 5 is neither the default nor a number from either list, so reading it back shows the entry
  // left the parameter alone.
  animator->SetInteger("pick", 5);
  animator->Play("A");
  EXPECT_EQ(animator->GetInteger("pick"), 5) << "an empty list sets nothing";
}

TEST_F(AnimatorBehavioursTest, TheSynchronizerCopiesBoolsThenIntsThenFloatsEachFrame) {
  const std::string parameters =
      R"("parameters": [{"name": "b", "type": "bool"}, {"name": "i", "type": "int"},
                                                   {"name": "f", "type": "float"}])";
  Animator* source = MakeAnimator(parameters, "rider");
  Animator* mount = MakeAnimator(parameters, "mount");
  engine::GameObject* mountObject = mount->gameObject();
  // The object is off while the component is added, so waking waits until the name lists are
  // filled; otherwise it would hash empty lists.
  mountObject->SetActive(false);
  auto* sync = mountObject->AddComponent<Halcyra::AnimatorSynchronizer>();
  sync->source = source;
  sync->booleanParams = {"b"};
  sync->integerParams = {"i"};
  sync->floatParams = {"f"};
  mountObject->SetActive(true);  // it wakes and hashes the names
  source->SetBool("b", true);
  source->SetInteger("i", 4);
  source->SetFloat("f", 0.5f);
  Step(0.1);
  EXPECT_TRUE(mount->GetBool("b"));
  EXPECT_EQ(mount->GetInteger("i"), 4);
  EXPECT_FLOAT_EQ(mount->GetFloat("f"), 0.5f);

  // The copy has its own animator but still reads from the rider. The 8 is set after copying, so
  // it can only arrive through the copy's own synchroniser.
  auto* copied = engine::Instantiate(mountObject)->GetComponent<Animator>();
  source->SetInteger("i", 8);
  Step(0.1);
  EXPECT_EQ(copied->GetInteger("i"), 8) << "a copy of a woken synchroniser still has the names";

  // The order shows in the warnings of an animator that lacks all three.
  copied->set_runtimeAnimatorController(MakeController(""));
  Step(0.1);
  // The original mount still has its three parameters, so the warnings come from the copy alone,
  // one for each failed set, and their order is the order of copying.
  EXPECT_EQ(capture->messages(engine::LogType::Warning),
            (std::vector<std::string>{
                "Animator.SetBool: the controller of \"mount\" has no Bool parameter of hash " +
                    std::to_string(Animator::StringToHash("b")),
                "Animator.SetInteger: the controller of \"mount\" has no Int parameter of hash " +
                    std::to_string(Animator::StringToHash("i")),
                "Animator.SetFloat: the controller of \"mount\" has no Float parameter of hash " +
                    std::to_string(Animator::StringToHash("f"))}));

  // Only the original loses its source here; the copy's synchroniser has a field of its own.
  sync->source = nullptr;
  Step(0.1);  // nothing to copy from
}

TEST_F(AnimatorBehavioursTest, GetAnimationClipLooksUpTheControllerOrWhatItsOverridePutsInPlace) {
  auto base = MakeController(
      R"("clips": [{"name": "idle", "length": 2, "loop": true}, {"name": "run", "length": 1}])");
  Animator* animator = engine::GameObject::Create("role")->AddComponent<Animator>();
  EXPECT_EQ(AnimatorExtensions::GetAnimationClip(*animator, "idle"), nullptr) << "no controller";
  animator->set_runtimeAnimatorController(base);
  EXPECT_EQ(AnimatorExtensions::GetAnimationClip(*animator, "idle"), base->FindClip("idle"));
  EXPECT_EQ(AnimatorExtensions::GetAnimationClip(*animator, "swim"), nullptr);

  // Overrides are keyed by the base clip's name, so callers go on asking for idle and get
  // idle_sword, while run, which has no override, still gives the base controller's own clip.
  animator->set_runtimeAnimatorController(std::make_shared<engine::AnimatorOverrideController>(
      base, engine::AnimatorOverrideController::Overrides{{"idle", {"idle_sword", 3, true}}}));
  EXPECT_EQ(AnimatorExtensions::GetAnimationClip(*animator, "idle")->name, "idle_sword");
  EXPECT_EQ(AnimatorExtensions::GetAnimationClip(*animator, "run"), base->FindClip("run"));
  EXPECT_EQ(AnimatorExtensions::GetAnimationClip(*animator, "swim"), nullptr);
}

}  // namespace
