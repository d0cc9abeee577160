/*
 * Checks the order in which the engine calls behaviours, from waking to destruction, along with
 * the clocks, phase hooks and delayed calls that run in the same frames. Recorder writes its
 * callbacks to a shared journal, and its hooks let a test change the hierarchy from inside a
 * callback. Counter and Thrower show whether a frame carries on after such a change or an
 * exception. Step advances the engine by one frame, and Take empties the journal so that lines
 * from building the scene can be kept apart from those of a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine_fixture.h"

namespace {

using engine::GameObject;

// Shared by the recorders of a test, so the order of lines across several objects can be compared
// as one list.
std::vector<std::string> journal;

// Writes "<name>.<Callback>" into the journal for every callback; hooks run inside chosen callbacks.
class Recorder : public engine::Behaviour {
  ENGINE_OBJECT(Recorder, engine::Behaviour)

  std::function<void(Recorder&)> onAwake, onStart, onUpdate, onDestroy;

 protected:
  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", nullptr); }
  void Start() override { Note("Start", onStart); }
  void Update() override { Note("Update", onUpdate); }
  void LateUpdate() override { Note("LateUpdate", nullptr); }
  void FixedUpdate() override { Note("FixedUpdate", nullptr); }
  void OnGUI() override { Note("OnGUI", nullptr); }
  void OnDisable() override { Note("OnDisable", nullptr); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }
  void OnApplicationQuit() override { Note("OnApplicationQuit", nullptr); }

 private:
  // The line is written before the hook runs, so whatever the hook sets off appears after the
  // callback that caused it. The prefix is the object's name, so two recorders on one object write
  // the same lines.
  void Note(const char* callback, const std::function<void(Recorder&)>& hook) {
    journal.push_back(name() + "." + callback);
    if (hook) hook(*this);
  }
};

// Only Update; counts calls.
class Counter : public engine::Behaviour {
  ENGINE_OBJECT(Counter, engine::Behaviour)
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

// Fails in both Start and Update, which shows whether a failed Start is repeated and whether
// Update is still called after it.
class Thrower : public engine::Behaviour {
  ENGINE_OBJECT(Thrower, engine::Behaviour)

 protected:
  void Start() override { throw std::runtime_error("start failed"); }
  void Update() override { throw std::runtime_error("update failed"); }
};

}  // namespace

ENGINE_DEFINE_TYPE(Recorder, "Testing.Recorder")
ENGINE_DEFINE_TYPE(Counter, "Testing.Counter")
ENGINE_DEFINE_TYPE(Thrower, "Testing.Thrower")

namespace {

class LifecycleTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The journal is not part of the engine, so resetting the engine does not empty it.
    journal.clear();
    engine::Time::set_fixedDeltaTime(1.0f);  // no fixed steps at the default frame length
  }
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
  GameObject::Create("a")->AddComponent<Recorder>();
  EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable"}));
  Step();
  // Awake and OnEnable already ran inside AddComponent. Start waits for the first frame and is
  // gone from the second.
  EXPECT_EQ(Take(), (Lines{"a.Start", "a.Update", "a.LateUpdate", "a.OnGUI"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"a.Update", "a.LateUpdate", "a.OnGUI"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWakesWhenActivated) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform());
  parent->SetActive(false);
  // The child's own flag is on, but its parent is inactive, so adding the component triggers no
  // callback.
  child->AddComponent<Recorder>();
  Step();
  EXPECT_EQ(Take(), Lines{});
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"child.Awake", "child.OnEnable"}));
  parent->SetActive(false);
  parent->SetActive(true);
  // Waking happens once. A later round of deactivation and activation gives OnDisable and OnEnable
  // without another Awake.
  EXPECT_EQ(Take(), (Lines{"child.OnDisable", "child.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectsOutsideEverySceneStayAsleepUntilPlaced) {
  GameObject* object = GameObject::CreateDetached("template");
  object->AddComponent<Recorder>();
  Step();
  EXPECT_FALSE(object->activeInHierarchy());
  EXPECT_EQ(object->scene(), nullptr);
  EXPECT_EQ(Take(), Lines{});
  // Entering a scene is what makes a detached object active, so the callbacks come from this call
  // and not from a later Step.
  engine::Engine::Instance().activeScene().AddRootGameObject(object);
  EXPECT_EQ(Take(), (Lines{"template.Awake", "template.OnEnable"}));
}

TEST_F(LifecycleTest, BehavioursAddedDuringUpdateStartNextFrame) {
  GameObject* spawner = GameObject::Create("spawner");
  auto* recorder = spawner->AddComponent<Recorder>();
  Step();
  Take();
  recorder->onUpdate = [](Recorder& self) {
    self.onUpdate = nullptr;
    GameObject::Create("late")->AddComponent<Recorder>();
  };
  Step();
  // late has not started: its LateUpdate and OnGUI wait for Start too.
  EXPECT_EQ(Take(), (Lines{"spawner.Update", "late.Awake", "late.OnEnable", "spawner.LateUpdate", "spawner.OnGUI"}));
  Step();
  // Starts form their own phase ahead of updates, so late.Start comes before spawner.Update
  // although the spawner is older. In the later phases the older object goes first.
  EXPECT_EQ(Take(), (Lines{"late.Start", "spawner.Update", "late.Update", "spawner.LateUpdate", "late.LateUpdate",
                           "spawner.OnGUI", "late.OnGUI"}));
}

TEST_F(LifecycleTest, BehavioursAddedDuringStartStartInTheSamePhase) {
  auto* first = GameObject::Create("first")->AddComponent<Recorder>();
  // The Start phase also takes in behaviours added while it runs, so second starts and updates in
  // this very frame. One added during Update has to wait for the next frame instead.
  first->onStart = [](Recorder&) { GameObject::Create("second")->AddComponent<Recorder>(); };
  Take();
  Step();
  EXPECT_EQ(Take(), (Lines{"first.Start", "second.Awake", "second.OnEnable", "second.Start", "first.Update",
                           "second.Update", "first.LateUpdate", "second.LateUpdate", "first.OnGUI",
                           "second.OnGUI"}));
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButDoesNotStartUntilEnabled) {
  GameObject* object = GameObject::Create("off");
  // The object must be inactive first. On an active one AddComponent would call OnEnable before
  // set_enabled(false) could take effect.
  object->SetActive(false);
  auto* recorder = object->AddComponent<Recorder>();
  recorder->set_enabled(false);
  object->SetActive(true);
  Step();
  // Activation wakes the component even though it is disabled, but OnEnable and Start are held
  // back until it is enabled.
  EXPECT_EQ(Take(), Lines{"off.Awake"});
  recorder->set_enabled(true);
  Step();
  EXPECT_EQ(Take(), (Lines{"off.OnEnable", "off.Start", "off.Update", "off.LateUpdate", "off.OnGUI"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndTakesTheSubtree) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform());
  parent->AddComponent<Recorder>();
  child->AddComponent<Recorder>();
  engine::Ref<GameObject> childRef(child);
  Step();
  Take();
  GameObject::Destroy(parent);
  // Destroy only marks the object, so the reference stays valid and the subtree still gets a full
  // frame of callbacks. The teardown follows after OnGUI, parent before child, with OnDisable
  // ahead of OnDestroy.
  EXPECT_TRUE(childRef);
  Step();
  EXPECT_EQ(Take(), (Lines{"parent.Update", "child.Update", "parent.LateUpdate", "child.LateUpdate", "parent.OnGUI",
                           "child.OnGUI", "parent.OnDisable", "parent.OnDestroy", "child.OnDisable",
                           "child.OnDestroy"}));
  EXPECT_FALSE(childRef);
  EXPECT_EQ(engine::Engine::Instance().activeScene().rootCount(), 0);
}

TEST_F(LifecycleTest, OnDestroyOnlyForWokenComponents) {
  GameObject* object = GameObject::Create("sleeper");
  object->SetActive(false);
  object->AddComponent<Recorder>();
  GameObject::DestroyImmediate(object);
  // The component was added to an inactive object and had not been woken, so it gets neither
  // OnDisable nor OnDestroy.
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  GameObject* object = GameObject::Create("holder");
  auto* recorder = object->AddComponent<Recorder>();
  Take();
  GameObject::Destroy(recorder);
  // The destruction is deferred, so the component is still found until the next Step has run.
  EXPECT_EQ(object->GetComponent<Recorder>(), recorder);
  Step();
  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
  EXPECT_FALSE(object->destroyed());
  // An object keeps its transform for its whole life, so the request is refused with a message
  // even in its immediate form.
  engine::Object::DestroyImmediate(object->transform());
  EXPECT_FALSE(object->transform()->destroyed());
  EXPECT_TRUE(capture->Contains("transform cannot be destroyed"));
}

TEST_F(LifecycleTest, DestroyingItselfInsideACallbackIsSafe) {
  auto* recorder = GameObject::Create("self")->AddComponent<Recorder>();
  auto* counter = GameObject::Create("other")->AddComponent<Counter>();
  // Destroys the object in the middle of the update pass that is visiting it.
  recorder->onUpdate = [](Recorder& self) { GameObject::DestroyImmediate(self.gameObject()); };
  Take();
  Step();
  Step();
  // The counter comes after the destroyed object in the update order. Two updates in two frames
  // show that it was not skipped when its neighbour went away. The journal ends without
  // LateUpdate, as the recorder was gone before that phase.
  EXPECT_EQ(counter->updates, 2);
  EXPECT_EQ(Take(), (Lines{"self.Start", "self.Update", "self.OnDisable", "self.OnDestroy"}));
}

TEST_F(LifecycleTest, ExceptionsAreLoggedAndTheFrameGoesOn) {
  GameObject::Create("bad")->AddComponent<Thrower>();
  auto* counter = GameObject::Create("good")->AddComponent<Counter>();
  auto* recorder = GameObject::Create("awake")->AddComponent<Recorder>();
  recorder->onDestroy = [](Recorder&) { throw std::logic_error("destroy failed"); };
  Step();
  Step();
  EXPECT_EQ(counter->updates, 2);
  auto exceptions = capture->messages(engine::LogType::Exception);
  // Over two frames Start fails once and Update fails twice, so a failed Start is not tried again
  // and does not keep Update from being called.
  EXPECT_EQ(exceptions, (Lines{"std::runtime_error: start failed", "std::runtime_error: update failed",
                               "std::runtime_error: update failed"}));
  GameObject::DestroyImmediate(recorder->gameObject());
  EXPECT_TRUE(capture->Contains("std::logic_error: destroy failed"));
}

TEST_F(LifecycleTest, FixedStepsAccumulateAndStopAtTimeScaleZero) {
  engine::Time::set_fixedDeltaTime(0.02f);
  GameObject* object = GameObject::Create("fixed");
  object->AddComponent<Recorder>();
  Step();
  Take();
  // Counting also empties the journal, so a result covers just the steps since the last call or
  // Take.
  auto fixedCount = [&] {
    auto lines = Take();
    return std::count(lines.begin(), lines.end(), "fixed.FixedUpdate");
  };
  // 0.05 holds two fixed steps of 0.02 and leaves 0.01 for the next frame.
  Step(0.05);
  EXPECT_EQ(fixedCount(), 2);
  Step(0.05);  // 0.01 carried over + 0.05
  EXPECT_EQ(fixedCount(), 3);
  engine::Time::set_timeScale(0);
  float before = engine::Time::time();
  // At scale 0 no game time is added, so there are no fixed steps and time stays put. Only the
  // unscaled delta shows the half second.
  Step(0.5);
  EXPECT_EQ(fixedCount(), 0);
  EXPECT_EQ(engine::Time::time(), before);
  EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.5f);
  engine::Time::set_timeScale(2);
  // 0.02 of real time counts as 0.04 at scale 2, which makes two fixed steps.
  Step(0.02);
  EXPECT_EQ(fixedCount(), 2);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.04f);
}

TEST_F(LifecycleTest, ClocksFollowTheGivenDeltas) {
  Step(0.25);
  Step(0.25);
  EXPECT_EQ(engine::Time::frameCount(), 2);
  EXPECT_FLOAT_EQ(engine::Time::time(), 0.5f);
  EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 0.5f);
  EXPECT_FLOAT_EQ(engine::Time::realtimeSinceStartup(), 0.5f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1.0f);
  // A negative scale is refused and the old value of 1 stays. The negative Step below is reported
  // too, which gives the two errors.
  engine::Time::set_timeScale(-1);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  Step(-1);
  EXPECT_EQ(capture->messages(engine::LogType::Error).size(), 2u);
}

TEST_F(LifecycleTest, PhaseHooksRunInFrameOrder) {
  std::vector<std::string> order;
  auto& engine = engine::Engine::Instance();
  // Registered before the input hook but expected after it, since the phase decides the order and
  // not the registration.
  int scenes = engine.AddPhaseHook(engine::FramePhase::SceneLoads, [&] { order.push_back("scenes"); });
  int input = engine.AddPhaseHook(engine::FramePhase::LatchInput, [&] { order.push_back("input"); });
  // A throwing hook is logged like a failing callback and does not end the frame.
  int failing = engine.AddPhaseHook(engine::FramePhase::Update, [] { throw std::runtime_error("hook failed"); });
  GameObject::Create("a")->AddComponent<Recorder>();
  Take();
  Step();
  // The hooks write to a local vector by reference, so they must be gone before the test returns.
  // The Step after their removal adds nothing, which is why order holds one entry per hook.
  engine.RemovePhaseHook(scenes);
  engine.RemovePhaseHook(input);
  engine.RemovePhaseHook(failing);
  Step();
  EXPECT_EQ(order, (Lines{"input", "scenes"}));
  EXPECT_TRUE(capture->Contains("hook failed"));
}

TEST_F(LifecycleTest, ApplicationQuitReachesActiveObjects) {
  GameObject::Create("on")->AddComponent<Recorder>();
  GameObject* off = GameObject::Create("off");
  off->AddComponent<Recorder>();
  off->SetActive(false);
  // Drops the waking lines and the OnDisable of off, leaving only what the quit call causes.
  Take();
  engine::Engine::Instance().ApplicationQuit();
  EXPECT_EQ(Take(), Lines{"on.OnApplicationQuit"});
}

TEST_F(LifecycleTest, DontDestroyOnLoadMovesTheRoot) {
  GameObject* keeper = GameObject::Create("keeper");
  auto* recorder = keeper->AddComponent<Recorder>();
  Take();
  // Passing a component moves the object that owns it. The move keeps the object active, so there
  // are no OnDisable or OnEnable lines.
  engine::Object::DontDestroyOnLoad(recorder);
  EXPECT_EQ(keeper->scene(), &engine::Engine::Instance().dontDestroyOnLoadScene());
  EXPECT_TRUE(keeper->activeInHierarchy());
  EXPECT_EQ(Take(), Lines{});
  auto& engine = engine::Engine::Instance();
  // The keeper now belongs to another scene, so unloading the one it was created in does not
  // destroy it.
  engine.UnloadScene(engine.activeScene());
  EXPECT_FALSE(keeper->destroyed());
}

}  // namespace

TEST_F(LifecycleTest, DelayedCallsRunOnGameTimeWhileInactiveAndEndWithTheBehaviour) {
  GameObject* object = GameObject::Create("delayed");
  auto* recorder = object->AddComponent<Recorder>();
  auto* doomed = GameObject::Create("doomed")->AddComponent<Recorder>();
  std::vector<std::string> calls;
  recorder->Invoke([&] { calls.push_back("late"); }, 0.5f);
  // Registered second but due first, so calls run by due time and not in the order of
  // registration.
  recorder->Invoke([&] { calls.push_back("early"); }, 0.25f);
  doomed->Invoke([&] { calls.push_back("doomed"); }, 0.25f);
  // Neither deactivating the object nor disabling the behaviour cancels a pending call. Destroying
  // the behaviour does, as doomed shows below.
  object->SetActive(false);
  recorder->set_enabled(false);
  EXPECT_TRUE(recorder->IsInvoking());
  engine::Time::set_timeScale(0.5f);
  Step(0.25);
  EXPECT_TRUE(calls.empty()) << "0.125 s of game time";
  GameObject::DestroyImmediate(doomed->gameObject());
  // At scale 0.5 the two steps of 0.25 add up to 0.25 of game time, which is just when "early" is
  // due. The next Step of 0.5 adds another 0.25 and brings "late" at 0.5.
  Step(0.25);
  EXPECT_EQ(calls, Lines{"early"});
  Step(0.5);
  EXPECT_EQ(calls, (Lines{"early", "late"}));
  EXPECT_FALSE(recorder->IsInvoking());

  // A delay of zero still waits for a frame, so the call can be cancelled before it runs.
  recorder->Invoke([&] { calls.push_back("cancelled"); }, 0.0f);
  recorder->CancelInvoke();
  Step();
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(LifecycleTest, TheSmoothedFrameTimeIsTheStepUnderAConstantStep) {
  for (int frame = 0; frame < 5; ++frame) {
    Step(0.04);
    // This must hold from the very first frame, so the average has to begin at the first step's
    // length and not climb up from zero.
    EXPECT_FLOAT_EQ(engine::Time::smoothDeltaTime(), 0.04f);
  }
  Step(0.14);
  // A single long frame pulls the smoothed value upwards but does not replace it.
  EXPECT_GT(engine::Time::smoothDeltaTime(), 0.04f);
  EXPECT_LT(engine::Time::smoothDeltaTime(), 0.14f);
}

TEST_F(LifecycleTest, AnObjectMayDeactivateItselfInsideItsOwnActivation) {
  GameObject* object = GameObject::Create("shy");
  object->SetActive(false);
  auto* first = object->AddComponent<Recorder>();
  object->AddComponent<Recorder>();
  first->set_name("shy");
  // Switches the object off from the first component's Awake, while activation is still going
  // through the components. The first one then misses its OnEnable and the second is not woken at
  // all.
  first->onAwake = [](Recorder& self) { self.gameObject()->SetActive(false); };
  Take();
  object->SetActive(true);
  EXPECT_FALSE(object->activeInHierarchy());
  EXPECT_EQ(Take(), Lines{"shy.Awake"}) << "the second component waits for the next activation";
  first->onAwake = nullptr;
  object->SetActive(true);
  // The first line is the first component, which was already woken and only needs OnEnable. The
  // other two are the second component, waking for the first time.
  EXPECT_EQ(Take(), (Lines{"shy.OnEnable", "shy.Awake", "shy.OnEnable"}));
}
