// The animator as the frame's animator pass plays it: the start in the default state, normalised time,
// transitions and their order, the callbacks of state behaviours, restarts, parameters and their
// warnings, behaviour copies, jumps, the order of the pass and callbacks that change the animator.
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/anim_testing.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/scene/content_json.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/template_store.h"

namespace {

using anim_testing::MakeController;
using engine::Animator;
using engine::GameObject;
using Calls = std::vector<std::string>;

// Notes every callback as "object.tag:what@n"; the hook lets a test act from inside one.
class Recorder : public engine::StateMachineBehaviour {
  ENGINE_OBJECT(Recorder, engine::StateMachineBehaviour)

 public:
  // Set from the controller's JSON through the field registered in DescribeRecorder, so it tells
  // which state's or which of several behaviours made a call.
  std::string tag;
  // Static, because an animator plays its own copies of the behaviours: a test needs one list that
  // gathers the calls of all copies, in the order they ran across animators.
  static inline Calls calls;
  // Gets the tag and callback name alone, such as "Idle:update", without the object or the time.
  // An empty function means no hook.
  static inline std::function<void(Animator&, const std::string& call)> hook;

  void OnStateEnter(Animator& animator, const engine::AnimatorStateInfo& info, int layer) override {
    Note(animator, "enter", info, layer);
  }
  void OnStateUpdate(Animator& animator, const engine::AnimatorStateInfo& info, int layer) override {
    Note(animator, "update", info, layer);
  }
  void OnStateExit(Animator& animator, const engine::AnimatorStateInfo& info, int layer) override {
    Note(animator, "exit", info, layer);
  }

 private:
  void Note(Animator& animator, const char* what, const engine::AnimatorStateInfo& info, int layer) {
    std::ostringstream text;
    // The stream's default float format drops trailing zeros and rounds to six digits, so the
    // expected strings can say 0.1 or 0 instead of a long fraction.
    text << animator.gameObject()->name() << "." << tag << ":" << what << "@" << info.normalizedTime;
    // The base layer is left out of the text, so a call on another layer would fail the
    // comparisons by its extra suffix.
    if (layer != 0) text << " layer " << layer;
    calls.push_back(text.str());
    if (hook) hook(animator, tag + ":" + what);
  }
};

// Makes the tag settable from the "fields" object of a behaviour in controller JSON.
void DescribeRecorder(engine::TypeBuilder<Recorder>& type) { type.Field("tag", &Recorder::tag); }

}  // namespace

// This name has to equal the "type" that State() and the tests' own controllers write, or their
// behaviours would not resolve to Recorder.
ENGINE_DEFINE_TYPE(Recorder, "anim_test.Recorder", &DescribeRecorder)

namespace {

// Gives the JSON of one state with a single Recorder whose tag is the state's name, so calls read
// as "object.state:callback". The rest holds further members, without a leading comma, and is
// pasted in as it stands: State("Jump") ends right after the behaviours, while Run adds its clip,
// speed and transitions.
std::string State(const std::string& name, const std::string& rest = "") {
  return R"({"name": ")" + name + R"(", "behaviours": [{"type": "anim_test.Recorder", "fields": {"tag": ")" +
         name + R"("}}])" + (rest.empty() ? "" : ", " + rest) + "}";
}

// Idle (2 s, loops) goes to Run when state is 1 and to Jump on the trigger; Run (0.5 s, speed 2) goes
// back once it played 3 cycles; any state goes to Jump when not grounded. Jump plays no clip.
const std::string kLocomotion =
    R"(
  "parameters": [{"name": "jump", "type": "trigger"}, {"name": "grounded", "type": "bool", "default": true},
                 {"name": "state", "type": "int", "default": 2}, {"name": "speed", "type": "float", "default": 0.5}],
  "clips": [{"name": "idle", "length": 2, "loop": true}, {"name": "run", "length": 0.5, "loop": true}],
  "states": [)" +
    State("Idle", R"("clip": "idle", "transitions": [
                   {"to": "Run", "conditions": [{"parameter": "state", "mode": "equals", "value": 1}]},
                   {"to": "Jump", "conditions": [{"parameter": "jump", "mode": "trigger"}]}])") +
    ", " + State("Run", R"("clip": "run", "speed": 2, "transitions": [{"to": "Idle", "exitTime": 3}])") +
    ", " + State("Jump") + R"(],
  "anyStateTransitions": [{"to": "Jump", "conditions": [{"parameter": "grounded", "mode": "equals", "value": false}]}],
  "defaultState": "Idle")";

// Gives the tests a running engine, through the base fixture, and an empty recording. Recorder's
// list and hook are static and outlive a test, so they are reset here and not left to the objects'
// lifetime.
class AnimatorTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Recorder::calls.clear();
    Recorder::hook = nullptr;
  }
  // The hook goes before the engine is torn down: hooks capture locals of the test body by
  // reference, and those are gone by now, so a callback fired during the tear-down would touch
  // dead variables.
  void TearDown() override {
    Recorder::hook = nullptr;
    EngineTest::TearDown();
  }

  // Creates the object and assigns a freshly parsed controller, so two calls give two controllers
  // even from equal text. The test has to call Step() before the default state is entered. The
  // pointer is good for as long as the animator's GameObject lives.
  Animator* MakeAnimator(const std::string& name, const std::string& controller = kLocomotion) {
    auto* animator = GameObject::Create(name)->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(MakeController(controller));
    return animator;
  }
  // The calls since the last look.
  Calls Take() {
    Calls calls = std::move(Recorder::calls);
    // A moved-from vector has an unspecified content, so it is cleared explicitly to start the
    // next look from nothing.
    Recorder::calls.clear();
    return calls;
  }
  // Gives the hash of the current state's short name, to be compared with Hash("Idle") and the
  // like; it is 0 when the animator has no controller.
  static int StateOf(const Animator& animator) {
    return animator.GetCurrentAnimatorStateInfo(0).shortNameHash;
  }
  static int Hash(const char* name) { return Animator::StringToHash(name); }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAtZeroAndAdvancesByScaledTimeSpeedsAndLength) {
  Animator* animator = MakeAnimator("hero");
  EXPECT_TRUE(Take().empty()) << "nothing plays before the pass";
  // The start pass ignores the step's length: the state is entered and updated at 0 although half
  // a second went by.
  Step(0.5);
  EXPECT_EQ(Take(), (Calls{"hero.Idle:enter@0", "hero.Idle:update@0"}));
  Step(0.5);
  EXPECT_EQ(Take(), (Calls{"hero.Idle:update@0.25"})) << "0.5 s of a 2 s clip";
  animator->set_speed(2);
  engine::Time::set_timeScale(0.5f);
  Step(0.5);
  EXPECT_EQ(Take(), (Calls{"hero.Idle:update@0.5"})) << "0.5 s × time scale 0.5 × speed 2 / 2 s";
  engine::Time::set_timeScale(1);
  // The animator's speed is still 2, so one second plays 2 s of the 2 s clip, exactly one cycle:
  // 0.5 becomes 1.5, 2.5 and 3.5.
  for (int i = 0; i < 3; ++i) Step(1);
  EXPECT_EQ(Take(), (Calls{"hero.Idle:update@1.5", "hero.Idle:update@2.5", "hero.Idle:update@3.5"}))
      << "normalised time counts cycles and is never wrapped";

  engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(info.shortNameHash, Hash("Idle"));
  // The full path joins the layer's name and the state's name with a dot before hashing.
  EXPECT_EQ(info.fullPathHash, Hash("Base Layer.Idle"));
  EXPECT_FLOAT_EQ(info.length, 2);
  EXPECT_TRUE(info.loop);
  // This is the state's own speed; the animator's speed of 2, set above, does not show in it.
  EXPECT_FLOAT_EQ(info.speed, 1);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).shortNameHash, 0) << "one layer only";
}

TEST_F(AnimatorTest, ATransitionLeavesAndEntersAtZeroThenUpdatesTheNewStateInOnePass) {
  Animator* animator = MakeAnimator("hero");
  Step(0.2);
  Take();
  // Setting a parameter moves nothing by itself; the transition is looked for in the next pass.
  animator->SetInteger("state", 1);
  Step(0.2);
  // Time advances before transitions are tested: Idle first gets to 0.2 s / 2 s = 0.1, which its
  // exit reports. Run then begins at 0 and receives none of that step's time.
  EXPECT_EQ(Take(), (Calls{"hero.Idle:exit@0.1", "hero.Run:enter@0", "hero.Run:update@0"}));
  Step(0.1);
  EXPECT_EQ(Take(), (Calls{"hero.Run:update@0.4"})) << "0.1 s × state speed 2 / 0.5 s";
  engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_FLOAT_EQ(info.speed, 2);
  EXPECT_FLOAT_EQ(info.length, 0.5f);

  animator->SetInteger("state", 0);
  // Run stands at 0.4 and gains 0.4 a step, so six steps bring it to 2.8, still short of 3. The
  // seventh reaches 3.2, which keeps both checks well away from the limit and from rounding
  // errors.
  for (int i = 0; i < 6; ++i) Step(0.1);
  EXPECT_EQ(StateOf(*animator), Hash("Run")) << "the exit time is 3 cycles";
  Step(0.1);
  EXPECT_EQ(StateOf(*animator), Hash("Idle"));
}

TEST_F(AnimatorTest, TriggersAreSpentByTheTransitionThatUsesThemAndAnyStateSkipsTheCurrentState) {
  Animator* animator = MakeAnimator("hero");
  Step(0.1);
  // The int parameter has its default of 2, so Idle's earlier transition to Run does not hold and
  // the one to Jump is reached.
  animator->SetTrigger("jump");
  Step(0.1);
  EXPECT_EQ(StateOf(*animator), Hash("Jump"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1) << "a state without a clip lasts 1 s";
  // Back in Idle, the same transition would fire again in the next pass if the trigger were still
  // set.
  ASSERT_TRUE(animator->Play("Idle"));
  Step(0.1);
  EXPECT_EQ(StateOf(*animator), Hash("Idle")) << "the trigger was reset when the transition took it";

  // From here on the any-state condition holds in each pass. The first pass takes it from Idle to
  // Jump, and those calls are dropped.
  animator->SetBool("grounded", false);
  Step(0.1);
  Take();
  Step(0.1);
  Step(0.1);
  // Re-entering Jump would show as exit and enter calls and put the time back to 0. Instead it
  // grows by 0.1 s / 1 s a pass.
  EXPECT_EQ(Take(), (Calls{"hero.Jump:update@0.1", "hero.Jump:update@0.2"}))
      << "an any-state transition to the current state is never taken";
}

TEST_F(AnimatorTest, OwnTransitionsComeBeforeAnyStateOnesAndOneIsTakenAPass) {
  // No default state is named here, and play begins in A, the first one listed. While the bool is
  // true, A's own transition and the any-state one to C hold together, so C showing up would mean
  // the wrong order.
  Animator* animator = MakeAnimator("hero", R"(
    "parameters": [{"name": "go", "type": "bool"}],
    "states": [{"name": "A", "transitions": [{"to": "B", "conditions": [{"parameter": "go", "mode": "equals", "value": true}]}]},
               {"name": "B", "transitions": [{"to": "A", "exitTime": 0}]}, {"name": "C"}],
    "anyStateTransitions": [{"to": "C", "conditions": [{"parameter": "go", "mode": "equals", "value": true}]}])");
  animator->SetBool("go", true);
  std::vector<int> states;
  // B's transition has exit time 0 and no condition, so it holds as soon as B is current. Without
  // the limit of one transition a pass, A and B would chase each other inside a single step.
  for (int i = 0; i < 4; ++i) {
    Step(0.1);
    states.push_back(StateOf(*animator));
  }
  // The start pass takes A to B; each later pass takes one transition: B back to A, A to B again.
  EXPECT_EQ(states, (std::vector<int>{Hash("B"), Hash("A"), Hash("B"), Hash("A")}));
  animator->SetBool("go", false);
  ASSERT_TRUE(animator->Play("B"));
  // Now B is current with two open ways out: its own to A, and the any-state one to C. No pass ran
  // while the bool was false, so the next step is the first to choose between them.
  animator->SetBool("go", true);
  Step(0.1);
  EXPECT_EQ(StateOf(*animator), Hash("A")) << "B's own transition first";
}

TEST_F(AnimatorTest, ConditionsTestTheirParameterAsTheirModeSays) {
  // One condition guarding the only transition from A to B, the change made to the parameters
  // before the pass, and whether B is expected to be reached.
  struct Case {
    const char* condition;
    std::function<void(Animator&)> set;
    bool holds;
  };
  // The cases at the limit show that greater is strict: 3 is not greater than 3, nor 0.5 than 0.5.
  // The floats used are exact in binary, so rounding cannot blur the comparison at the limit.
  const Case cases[] = {
      {R"({"parameter": "t", "mode": "trigger"})", [](Animator& a) { a.SetTrigger("t"); }, true},
      {R"({"parameter": "t", "mode": "trigger"})", [](Animator&) {}, false},
      {R"({"parameter": "b", "mode": "equals", "value": true})", [](Animator& a) { a.SetBool("b", true); },
       true},
      {R"({"parameter": "b", "mode": "equals", "value": false})", [](Animator& a) { a.SetBool("b", true); },
       false},
      {R"({"parameter": "i", "mode": "equals", "value": 3})", [](Animator& a) { a.SetInteger("i", 3); },
       true},
      {R"({"parameter": "i", "mode": "notEquals", "value": 3})", [](Animator& a) { a.SetInteger("i", 3); },
       false},
      {R"({"parameter": "i", "mode": "greater", "value": 3})", [](Animator& a) { a.SetInteger("i", 3); },
       false},
      {R"({"parameter": "i", "mode": "greater", "value": 3})", [](Animator& a) { a.SetInteger("i", 4); },
       true},
      {R"({"parameter": "i", "mode": "less", "value": 0})", [](Animator& a) { a.SetInteger("i", -1); }, true},
      {R"({"parameter": "f", "mode": "greater", "value": 0.5})", [](Animator& a) { a.SetFloat("f", 0.5f); },
       false},
      {R"({"parameter": "f", "mode": "greater", "value": 0.5})", [](Animator& a) { a.SetFloat("f", 0.75f); },
       true},
      {R"({"parameter": "f", "mode": "less", "value": 0.5})", [](Animator& a) { a.SetFloat("f", 0.25f); },
       true},
  };
  for (const Case& c : cases) {
    // A new animator for each case starts from default parameters, so a trigger or value set by an
    // earlier case cannot leak into this one.
    Animator* animator = MakeAnimator("probe", std::string(R"(
      "parameters": [{"name": "t", "type": "trigger"}, {"name": "b", "type": "bool"},
                     {"name": "i", "type": "int"}, {"name": "f", "type": "float"}],
      "states": [{"name": "A", "transitions": [{"to": "B", "conditions": [)") +
                                                   c.condition + R"(]}]}, {"name": "B"}])");
    c.set(*animator);
    // One step is enough, as the start pass already tests transitions after entering A.
    Step(0.1);
    EXPECT_EQ(StateOf(*animator), Hash(c.holds ? "B" : "A")) << c.condition;
    // Destroyed at once, so that the probes of earlier cases do not play along in later passes.
    engine::Object::DestroyImmediate(animator->gameObject());
  }
}

TEST_F(AnimatorTest, ANewControllerAnEnableOrAReactivationRestartsFromTheDefaultsAndDisablingExitsNothing) {
  Animator* animator = MakeAnimator("hero");
  Step(0.1);
  // Brings the animator away from its defaults in state and in both parameters, so that a restart
  // can be told from merely carrying on: it is in Run, with state 1 and speed 3.
  animator->SetInteger("state", 1);
  Step(0.1);
  animator->SetFloat("speed", 3);
  Take();

  animator->set_enabled(false);
  Step(0.1);
  EXPECT_TRUE(Take().empty()) << "no exit callbacks, no updates";
  // Enabling resets the parameters straight away, before a pass runs, whereas the default state is
  // entered in the next pass. That gap is what lets a value set right after the enable survive.
  animator->set_enabled(true);
  EXPECT_EQ(animator->GetInteger("state"), 2) << "the default";
  EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.5f);
  // The value 7 matches none of Idle's conditions, so the animator stays in Idle while the value
  // can still be recognised.
  animator->SetInteger("state", 7);
  Step(0.1);
  EXPECT_EQ(Take(), (Calls{"hero.Idle:enter@0", "hero.Idle:update@0"}));
  EXPECT_EQ(animator->GetInteger("state"), 7) << "a set after the enable stays";

  // No pass runs between the two calls, yet the restart happens: it follows from the reactivation
  // itself and not from a pass that noticed the object was inactive.
  animator->gameObject()->SetActive(false);
  animator->gameObject()->SetActive(true);
  Step(0.1);
  EXPECT_EQ(Take(), (Calls{"hero.Idle:enter@0", "hero.Idle:update@0"}));
  EXPECT_EQ(animator->GetInteger("state"), 2);

  Step(0.1);
  // Builds a shared pointer to the very controller in use. Setting it must not restart: after the
  // start pass at 0, two steps of 0.1 s bring the 2 s clip to 0.1.
  animator->set_runtimeAnimatorController(std::static_pointer_cast<engine::RuntimeAnimatorController>(
      animator->runtimeAnimatorController()->shared_from_this()));
  Take();
  Step(0.1);
  EXPECT_EQ(Take(), (Calls{"hero.Idle:update@0.1"})) << "the controller it has changes nothing";
  // Equal text but another object, and that is enough to restart: controllers are compared by
  // identity, not by content.
  animator->set_runtimeAnimatorController(MakeController(kLocomotion));
  Step(0.1);
  EXPECT_EQ(Take(), (Calls{"hero.Idle:enter@0", "hero.Idle:update@0"}));

  animator->set_runtimeAnimatorController(nullptr);
  // With no controller there is no state to play or report, so the pass makes no calls and the
  // state's hash reads 0.
  Step(0.1);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(StateOf(*animator), 0);
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnOncePerNameAndNoControllerStaysSilent) {
  Animator* animator = MakeAnimator("hero");
  animator->SetFloat("state", 4);  // an Int
  EXPECT_EQ(animator->GetInteger("state"), 2) << "the set did nothing";
  // A read of the wrong type gives 0 and adds no warning, because SetFloat has already used up the
  // one for this name. The same goes for GetInteger after SetInteger on the missing parameter.
  EXPECT_FLOAT_EQ(animator->GetFloat("state"), 0);
  animator->SetInteger("missing", 1);
  EXPECT_EQ(animator->GetInteger("missing"), 0);
  EXPECT_FALSE(animator->GetBool("jump")) << "a trigger is not a bool";
  // A lookup by hash has no name to show, so the warning prints the number; the repeat is silent.
  animator->SetTrigger(Hash("nothing"));
  animator->SetTrigger(Hash("nothing"));
  EXPECT_EQ(
      capture->messages(engine::LogType::Warning),
      (std::vector<std::string>{
          "Animator.SetFloat: the controller of \"hero\" has no Float parameter \"state\" (its type is Int)",
          "Animator.SetInteger: the controller of \"hero\" has no Int parameter \"missing\"",
          "Animator.GetBool: the controller of \"hero\" has no Bool parameter \"jump\" (its type is Trigger)",
          "Animator.SetTrigger: the controller of \"hero\" has no Trigger parameter of hash " +
              std::to_string(Hash("nothing"))}));
  // The value is still the default, reached here through the hash of the name instead of the name.
  EXPECT_EQ(animator->GetInteger(Hash("state")), 2) << "by hash";

  Animator* other = GameObject::Create("bare")->AddComponent<Animator>();
  other->SetInteger("state", 1);
  EXPECT_EQ(other->GetInteger("state"), 0);
  EXPECT_FALSE(other->Play("Idle"));
  // Still the four from above: neither the set, the read nor the Play on the bare animator added
  // one.
  EXPECT_EQ(capture->messages(engine::LogType::Warning).size(), 4u)
      << "without a controller nothing is logged";
}

TEST_F(AnimatorTest, EachAnimatorPlaysItsOwnCopiesOfTheBehavioursListedInStateOrder) {
  auto controller = MakeController(kLocomotion);
  auto* first = GameObject::Create("first")->AddComponent<Animator>();
  auto* second = GameObject::Create("second")->AddComponent<Animator>();
  first->set_runtimeAnimatorController(controller);
  second->set_runtimeAnimatorController(controller);
  // The copies exist as soon as the controller is set, before a pass has run. They come in the
  // order of the controller's states, one Recorder for each.
  std::vector<Recorder*> mine = first->GetBehaviours<Recorder>();
  std::vector<Recorder*> theirs = second->GetBehaviours<Recorder>();
  ASSERT_EQ(mine.size(), 3u);
  EXPECT_EQ(mine[0]->tag, "Idle");
  EXPECT_EQ(mine[1]->tag, "Run");
  EXPECT_EQ(mine[2]->tag, "Jump");
  EXPECT_NE(mine[0], theirs[0]);
  // The controller keeps the originals as patterns; the animators play neither these nor one
  // another's copies.
  EXPECT_NE(mine[0], controller->states()[0].behaviours[0].get());
  // Asking for the base class finds the Recorders too.
  EXPECT_TRUE(first->GetBehaviours<engine::StateMachineBehaviour>().size() == 3u);

  // The change stays in the first animator's copy: the second one, on the same controller, still
  // reports Idle.
  mine[0]->tag = "Mine";
  Step(0.1);
  EXPECT_EQ(Take(), (Calls{"first.Mine:enter@0", "first.Mine:update@0", "second.Idle:enter@0",
                           "second.Idle:update@0"}));
  first->set_enabled(false);
  first->set_enabled(true);
  EXPECT_EQ(first->GetBehaviours<Recorder>()[0], mine[0]) << "a restart keeps the copies";
  first->set_runtimeAnimatorController(MakeController(kLocomotion));
  EXPECT_EQ(first->GetBehaviours<Recorder>()[0]->tag, "Idle") << "a new controller makes new ones";
}

TEST_F(AnimatorTest, PlayLeavesTheCurrentStateAndEntersTheNamedOneAtZero) {
  Animator* animator = MakeAnimator("hero");
  // Play() acts inside the call: the enter callback runs at once, without waiting for a pass, and
  // Idle is never entered.
  EXPECT_TRUE(animator->Play("Run")) << "before the start: no state to leave";
  EXPECT_EQ(Take(), (Calls{"hero.Run:enter@0"}));
  // The first pass after the jump is an ordinary one that advances time, 0.1 s × 2 / 0.5 s = 0.4,
  // and not a start pass held at 0.
  Step(0.1);
  EXPECT_EQ(Take(), (Calls{"hero.Run:update@0.4"})) << "the jump replaces the start";
  EXPECT_TRUE(animator->Play("Jump"));
  // The exit reports the time Run had reached. No update follows inside the call; that is left to
  // the pass.
  EXPECT_EQ(Take(), (Calls{"hero.Run:exit@0.4", "hero.Jump:enter@0"}));
  // A name that matches no state returns false and leaves the current state alone. The second one
  // is a parameter's name and differs from the state's only in case.
  EXPECT_FALSE(animator->Play("Swim"));
  EXPECT_FALSE(animator->Play("jump")) << "names are exact";
  EXPECT_EQ(StateOf(*animator), Hash("Jump"));
}

TEST_F(AnimatorTest, ThePassRunsAnimatorsInCreationOrderAndTakesChangesMadeDuringItNextTime) {
  Animator* a = MakeAnimator("a");
  Animator* b = MakeAnimator("b");
  Animator* c = MakeAnimator("c");
  // Enables this animator last of the three, to prove that the order of the pass does not follow.
  a->set_enabled(false);
  a->set_enabled(true);
  Step(0.1);
  Calls calls = Take();
  EXPECT_EQ(calls, (Calls{"a.Idle:enter@0", "a.Idle:update@0", "b.Idle:enter@0", "b.Idle:update@0",
                          "c.Idle:enter@0", "c.Idle:update@0"}))
      << "creation order, not the order of enabling";

  c->set_enabled(false);
  // Acts only in the first animator's update, when the other two are still to come in the same
  // pass, so both changes fall in the middle of it.
  Recorder::hook = [&](Animator& animator, const std::string& call) {
    if (&animator != a || call != "Idle:update") return;
    b->set_enabled(false);
    c->set_enabled(true);
  };
  Step(0.1);
  // A disabled animator is dropped even though the pass had begun, but an enabled one waits for
  // the next pass although its turn was still ahead.
  EXPECT_EQ(Take(), (Calls{"a.Idle:update@0.05"})) << "b was disabled and c enabled during the pass";
  Recorder::hook = nullptr;
  Step(0.1);
  // The one enabled during the last pass now gets a start pass of its own, while the disabled one
  // stays silent.
  EXPECT_EQ(Take(), (Calls{"a.Idle:update@0.1", "c.Idle:enter@0", "c.Idle:update@0"}));
}

TEST_F(AnimatorTest, ACallbackThatChangesTheAnimatorEndsWhatThePassDidWithIt) {
  // Two behaviours on one state, so that a missing "two" call shows the pass stopped between the
  // callbacks of a single event.
  const std::string twoRecorders = R"(
    "states": [{"name": "A", "behaviours": [{"type": "anim_test.Recorder", "fields": {"tag": "one"}},
                                            {"type": "anim_test.Recorder", "fields": {"tag": "two"}}]}])";
  Animator* animator = MakeAnimator("hero", twoRecorders);
  // Takes the controller away while its own enter callback is running, in the middle of the loop
  // over the state's behaviours.
  Recorder::hook = [&](Animator& target, const std::string& call) {
    if (call == "one:enter") target.set_runtimeAnimatorController(nullptr);
  };
  Step(0.1);
  EXPECT_EQ(Take(), (Calls{"hero.one:enter@0"})) << "the rest of that state's callbacks do not run";

  animator->set_runtimeAnimatorController(MakeController(twoRecorders));
  // Destroys the whole object from inside an update. The local animator pointer must not be used
  // after the next step.
  Recorder::hook = [&](Animator& target, const std::string& call) {
    if (call == "one:update") engine::Object::DestroyImmediate(target.gameObject());
  };
  Step(0.1);
  // Both enters come before the first update, so the destruction cuts off just the update of
  // "two". The step after it shows that the pass no longer visits the animator.
  EXPECT_EQ(Take(), (Calls{"hero.one:enter@0", "hero.two:enter@0", "hero.one:update@0"}));
  Step(0.1);
  EXPECT_TRUE(Take().empty());

  Animator* jumper = MakeAnimator("jumper", twoRecorders);
  // Two kinds of trouble in one pass: an exception, which is logged and does not stop the
  // callbacks after it, and a disable, which does.
  Recorder::hook = [&](Animator& target, const std::string& call) {
    if (call == "two:enter") throw std::runtime_error("broken behaviour");
    if (call == "one:update") target.set_enabled(false);
  };
  Step(0.1);
  // The throwing callback is listed because the recorder notes before it calls the hook. The
  // update of "one" still follows; that of "two" does not, as the animator is disabled by then.
  EXPECT_EQ(Take(), (Calls{"jumper.one:enter@0", "jumper.two:enter@0", "jumper.one:update@0"}));
  EXPECT_EQ(capture->messages(engine::LogType::Exception),
            (std::vector<std::string>{"std::runtime_error: broken behaviour"}));
  EXPECT_FALSE(jumper->isActiveAndEnabled());
}

TEST_F(AnimatorTest, AnOverrideControllerPlaysItsReplacementClips) {
  auto base = MakeController(kLocomotion);
  // Replaces the clip named "idle" by one called "idle_sword" that lasts 4 s and does not loop;
  // states, transitions and parameters still come from the base.
  auto swordsman = std::make_shared<engine::AnimatorOverrideController>(
      base, engine::AnimatorOverrideController::Overrides{{"idle", {"idle_sword", 4, false}}});
  Animator* animator = GameObject::Create("hero")->AddComponent<Animator>();
  animator->set_runtimeAnimatorController(swordsman);
  Step(0.1);
  // The first step was the start pass, so this second alone counts: 1 s / 4 s = 0.25. With the
  // base's 2 s clip it would be 0.5.
  Step(1);
  engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_FLOAT_EQ(info.length, 4);
  EXPECT_FALSE(info.loop);
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
  EXPECT_EQ(animator->GetInteger("state"), 2) << "the base's parameters";
  // The same clip object is returned, not an equal copy. A name that neither side knows gives
  // null.
  EXPECT_EQ((*swordsman)["run"], base->FindClip("run")) << "a clip without a replacement is the base's";
  EXPECT_EQ((*swordsman)["idle"]->name, "idle_sword");
  EXPECT_EQ((*swordsman)["swim"], nullptr);
}

TEST_F(AnimatorTest, CopiesOfATemplateShareItsControllerAndPlayTheirOwnBehaviours) {
  auto controller = MakeController(kLocomotion);
  // The template's Animator comes without a controller; it gets one below, before the copy is
  // made, so the copy has to take it over.
  GameObject* original = engine::TemplateStore::Instance().Load(
      engine::ParseContentJson(
          R"({"format": "halcyra-template", "version": 1, "object": {"name": "hero", "components": [{"type": "engine.Animator"}]}})",
          "hero.prefab"),
      "hero.prefab", nullptr);
  original->GetComponent<Animator>()->set_runtimeAnimatorController(controller);
  GameObject* copy = engine::Instantiate(original);
  auto* animator = copy->GetComponent<Animator>();
  // The controller is shared by pointer while the behaviours differ, so a copy can change its
  // behaviours without touching the template's.
  EXPECT_EQ(animator->runtimeAnimatorController(), controller.get());
  EXPECT_NE(animator->GetBehaviours<Recorder>()[0],
            original->GetComponent<Animator>()->GetBehaviours<Recorder>()[0]);
  Step(0.1);
  // Template and copy have the same name, so the number of calls is what tells them apart: a
  // playing template would add a second enter and update.
  EXPECT_EQ(Take(), (Calls{"hero.Idle:enter@0", "hero.Idle:update@0"})) << "the template itself never plays";
}

}  // namespace
