/*
 * Drives the frame loop and owns the scenes, queues and callback lists it works on. Step runs the
 * phases in a fixed order, each followed by its hooks. A behaviour passes from QueueStart through
 * RunStarts to Listen, and from then on Run calls it until Unlisten takes it out. Callbacks may
 * add or remove work at any moment, so queues are moved aside before they are walked and list
 * entries are blanked instead of erased. Exceptions from callbacks are logged, and the frame
 * continues.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/behaviour.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/main_thread.h"
#include "engine/core/time_state.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Logs whatever the call throws, so one failing callback doesn't keep the others from running.
template <class F>
void GuardedCall(const Object* context, F&& call) {
  try {
    call();
  } catch (...) {
    Debug::LogException(std::current_exception(), context);
  }
}

}  // namespace

Engine& Engine::Instance() {
  // Never destroyed: objects' destructors must not outlive the console at exit.
  static Engine* engine = new Engine();
  return *engine;
}

Engine::Engine()
    : dontDestroyOnLoad_(std::make_unique<Scene>("DontDestroyOnLoad")),
      detached_(std::make_unique<Scene>("", false)) {
  IsMainThread();
  scenes_.push_back(std::make_unique<Scene>("Default"));
  active_ = scenes_.front().get();
}

void Engine::Step(double deltaSeconds) {
  ENGINE_ASSERT_MAIN_THREAD("Engine::Step");
  // A nested frame would advance the clocks and walk the lists in the middle of a pass, so it is
  // refused.
  if (inStep_) {
    Debug::LogError("Engine::Step called from inside a frame");
    return;
  }
  if (!std::isfinite(deltaSeconds) || deltaSeconds < 0) {
    Debug::LogError("Engine::Step needs a finite, non-negative delta; using 0");
    deltaSeconds = 0;
  }
  inStep_ = true;
  AdvanceClocks(deltaSeconds);
  Console::Instance().DeliverPending();
  RunHooks(FramePhase::AdvanceClocks);
  RunHooks(FramePhase::LatchInput);
  RunStarts();
  RunHooks(FramePhase::StartBehaviours);
  RunFixedSteps();
  RunHooks(FramePhase::FixedSteps);
  Run(kUpdate);
  RunInvokes();
  RunHooks(FramePhase::Update);
  coroutines_.ResumeFrameWaits();
  RunHooks(FramePhase::Coroutines);
  RunHooks(FramePhase::Navigation);
  RunHooks(FramePhase::Animators);
  Run(kLateUpdate);
  RunHooks(FramePhase::LateUpdate);
  RunHooks(FramePhase::Render);
  Run(kOnGUI);
  RunHooks(FramePhase::Gui);
  // Tells Arm that the pass has begun, so a routine that yields for the end of the frame again
  // waits for the next frame.
  coroutines_.set_inEndOfFrame(true);
  coroutines_.ResumeEndOfFrameWaits();
  coroutines_.set_inEndOfFrame(false);
  RunHooks(FramePhase::EndOfFrame);
  RunHooks(FramePhase::SceneLoads);
  // Objects queued for destruction stay usable through all the phases above, unless something
  // destroys them directly.
  RunDeferredDestroys();
  RunHooks(FramePhase::DeferredDestroys);
  inStep_ = false;
}

void Engine::AdvanceClocks(double deltaSeconds) {
  Time::State& time = Time::state();
  ++time.frameCount;
  time.unscaledDeltaTime = deltaSeconds;
  // With a delta of 0.02 and a time scale of 0.5, game time advances by 0.01 while unscaled time
  // advances by 0.02.
  time.deltaTime = deltaSeconds * time.timeScale;
  // An exponential average that starts at the first frame's delta, so a constant step stays exact.
  constexpr double kSmoothing = 0.2;
  // With an average of 0.010 and a new delta of 0.020, the result is 0.010 + 0.010 * 0.2 = 0.012.
  time.smoothDeltaTime = time.frameCount == 1
                             ? time.deltaTime
                             : time.smoothDeltaTime + (time.deltaTime - time.smoothDeltaTime) * kSmoothing;
  time.unscaledTime += deltaSeconds;
  time.time += time.deltaTime;
  time.manualRealtime += deltaSeconds;
}

// Behaviours enabled during this phase (by another's Start) start in it too.
void Engine::RunStarts() {
  while (!startQueue_.empty()) {
    // Moved aside because a Start may enable other behaviours, which then append to the queue; the
    // outer loop picks them up.
    auto batch = std::move(startQueue_);
    startQueue_.clear();
    for (const auto& entry : batch) {
      Behaviour* behaviour = entry.get();
      if (!behaviour) continue;
      // Cleared before the checks, so a behaviour skipped here because it was disabled can be
      // queued again later.
      behaviour->startQueued_ = false;
      if (behaviour->started_ || !behaviour->enableCalled_) continue;
      // Set before the call, so Start runs once even if it throws.
      behaviour->started_ = true;
      // Start may destroy its own behaviour; this keeps the memory valid for the check after the
      // call.
      std::shared_ptr<Object> keep = behaviour->weak_from_this().lock();
      GuardedCall(behaviour, [behaviour] { behaviour->Start(); });
      if (behaviour->enableCalled_ && !behaviour->destroyed()) Listen(*behaviour);
    }
  }
}

void Engine::RunFixedSteps() {
  Time::State& time = Time::state();
  time.fixedAccumulator += time.deltaTime;
  // With a fixed delta of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over to the
  // next frame. A fixed delta of zero would never drain the accumulator, hence the first test.
  while (time.fixedDeltaTime > 0 && time.fixedAccumulator >= time.fixedDeltaTime) {
    time.fixedAccumulator -= time.fixedDeltaTime;
    // The runner must know the new step number before FixedUpdate runs, so that a wait begun there
    // is set for the following step.
    coroutines_.set_fixedStep(++fixedStep_);
    time.inFixedStep = true;
    Run(kFixedUpdate);
    coroutines_.ResumeFixedWaits();
    time.inFixedStep = false;
  }
}

// Only started behaviours are listed; those listed during the pass wait for the next one. Each entry
// holds the resolved callback, so the loop makes one direct call per behaviour.
void Engine::Run(Callback callback) {
  CallbackList& list = lists_[callback];
  std::size_t count = list.items.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Copied, because the callback may list further behaviours and reallocate the items.
    ListedCall entry = list.items[i];
    if (!entry.behaviour) continue;
    try {
      entry.call(entry.behaviour);
    } catch (...) {
      // The behaviour may have destroyed itself before throwing; name it only while it is listed.
      Debug::LogException(std::current_exception(), list.items[i].behaviour);
    }
  }
  Compact(callback);
}

// Closes the holes in place and keeps the call order. Slots must follow the moves, since Unlisten
// finds entries by them: [A, hole, C] becomes [A, C] and C's slot changes from 2 to 1.
void Engine::Compact(Callback callback) {
  CallbackList& list = lists_[callback];
  if (list.holes == 0) return;
  std::size_t kept = 0;
  for (const ListedCall& entry : list.items) {
    if (!entry.behaviour) continue;
    entry.behaviour->listSlots_[callback] = static_cast<int>(kept);
    list.items[kept++] = entry;
  }
  list.items.resize(kept);
  list.holes = 0;
}

void Engine::Listen(Behaviour& behaviour) {
  const detail::BehaviourCalls* calls = behaviour.GetType().behaviourCalls();
  if (!calls) return;
  // The order must match the Callback enum, whose values index this array, the lists and
  // listSlots_.
  const detail::BehaviourCall byCallback[kCallbackCount] = {calls->update, calls->lateUpdate, calls->fixedUpdate,
                                                            calls->onGUI};
  for (int callback = 0; callback < kCallbackCount; ++callback) {
    // A slot of zero or more means already listed, so calling Listen twice adds no duplicate.
    if (!byCallback[callback] || behaviour.listSlots_[callback] >= 0) continue;
    CallbackList& list = lists_[callback];
    behaviour.listSlots_[callback] = static_cast<int>(list.items.size());
    list.items.push_back({&behaviour, byCallback[callback]});
  }
}

// Leaves a hole instead of erasing, so a pass in progress keeps its indices and the other
// behaviours' slots stay right. Run closes the holes when its pass ends.
void Engine::Unlisten(Behaviour& behaviour) {
  for (int callback = 0; callback < kCallbackCount; ++callback) {
    int& slot = behaviour.listSlots_[callback];
    if (slot < 0) continue;
    lists_[callback].items[slot].behaviour = nullptr;
    ++lists_[callback].holes;
    slot = -1;
  }
}

void Engine::QueueStart(Behaviour& behaviour) {
  if (behaviour.startQueued_) return;
  behaviour.startQueued_ = true;
  startQueue_.emplace_back(&behaviour);
}

void Engine::AddInvoke(Behaviour& owner, std::function<void()> call, double delaySeconds) {
  // Due on the scaled clock: at time 3.0 a delay of 1.5 is due at 4.5, and a time scale of zero
  // holds it back.
  invokes_.push_back(DelayedCall{Ref<Behaviour>(&owner), Time::state().time + delaySeconds, std::move(call)});
}

void Engine::CancelInvokes(const Behaviour& owner) {
  std::erase_if(invokes_, [&owner](const DelayedCall& waiting) { return waiting.owner.get() == &owner; });
}

bool Engine::HasInvokes(const Behaviour& owner) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&owner](const DelayedCall& waiting) { return waiting.owner.get() == &owner; });
}

// Due calls run earliest first (in the order they were made when due together); calls made while
// they run wait for the next frame.
void Engine::RunInvokes() {
  std::erase_if(invokes_, [](const DelayedCall& waiting) { return !waiting.owner; });
  if (invokes_.empty()) return;
  const double now = Time::state().time;
  std::vector<DelayedCall> due;
  for (auto it = invokes_.begin(); it != invokes_.end();) {
    if (it->due <= now) {
      // Due calls leave the waiting list before any of them runs, so a call that adds another
      // can't disturb this loop.
      due.push_back(std::move(*it));
      it = invokes_.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(),
                   [](const DelayedCall& a, const DelayedCall& b) { return a.due < b.due; });
  for (DelayedCall& waiting : due) {
    // Looked up just before the call, because an earlier one in this batch may have destroyed the
    // owner.
    Behaviour* owner = waiting.owner.get();
    if (owner) GuardedCall(owner, waiting.call);
  }
}

void Engine::QueueDestroy(Object& object) {
  destroyQueue_.emplace_back(&object);
}

// Destroys queued objects in the order given; what their OnDestroy queues goes in the same phase.
void Engine::RunDeferredDestroys() {
  while (!destroyQueue_.empty()) {
    // OnDestroy may queue more objects; they land in the emptied queue and the outer loop takes
    // them next.
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (const auto& entry : batch) {
      if (Object* object = entry.get()) GuardedCall(object, [object] { Object::DestroyImmediate(object); });
    }
  }
}

int Engine::AddPhaseHook(FramePhase phase, PhaseHook hook) {
  ENGINE_ASSERT_MAIN_THREAD("Engine::AddPhaseHook");
  int id = nextHookId_++;
  // Held by shared pointer, so a hook that removes itself while running isn't destroyed under its
  // own call.
  hooks_.push_back(Hook{id, phase, std::make_shared<PhaseHook>(std::move(hook))});
  return id;
}

void Engine::RemovePhaseHook(int id) {
  std::erase_if(hooks_, [id](const Hook& hook) { return hook.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
  if (hooks_.empty()) return;
  // Hooks are gathered first, so adding or removing one during the phase takes effect the next
  // time the phase runs.
  std::vector<std::shared_ptr<PhaseHook>> due;
  for (const auto& hook : hooks_) {
    if (hook.phase == phase) due.push_back(hook.run);
  }
  for (const auto& run : due) GuardedCall(nullptr, [&run] { (*run)(); });
}

std::vector<Scene*> Engine::scenes() const {
  std::vector<Scene*> loaded;
  for (const auto& scene : scenes_) loaded.push_back(scene.get());
  return loaded;
}

Scene& Engine::activeScene() {
  // No scene is active after the last one was unloaded; a new default scene is then made on
  // demand.
  if (!active_) {
    scenes_.push_back(std::make_unique<Scene>("Default"));
    active_ = scenes_.back().get();
  }
  return *active_;
}

void Engine::SetActiveScene(Scene& scene) {
  // Other requests are ignored silently and the active scene stays as it was.
  if (scene.isLoaded() && &scene != dontDestroyOnLoad_.get()) active_ = &scene;
}

Scene& Engine::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name)));
  return *scenes_.back();
}

void Engine::UnloadScene(Scene& scene) {
  auto found = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& held) { return held.get() == &scene; });
  // The surviving-objects scene and the detached scene aren't in this list, so they can't be
  // unloaded here.
  if (found == scenes_.end()) return;
  for (GameObject* root : scene.GetRootGameObjects()) Object::DestroyImmediate(root);
  // Searched again, because callbacks during the destruction may have added scenes and invalidated
  // the iterator.
  found = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& held) { return held.get() == &scene; });
  std::unique_ptr<Scene> unloaded = std::move(*found);
  scenes_.erase(found);
  // If the active scene was the one unloaded, the first remaining scene takes over.
  if (active_ == unloaded.get()) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void Engine::ApplicationQuit() {
  ENGINE_ASSERT_MAIN_THREAD("Engine::ApplicationQuit");
  // Receivers are collected before any is called, as weak references, because a handler may change
  // the hierarchy or destroy a later receiver.
  std::vector<Ref<Behaviour>> receivers;
  auto collect = [&](Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects()) {
      for (Behaviour* behaviour : root->GetComponentsInChildren<Behaviour>()) {
        if (behaviour->awoken_) receivers.emplace_back(behaviour);
      }
    }
  };
  for (const auto& scene : scenes_) collect(*scene);
  collect(*dontDestroyOnLoad_);
  for (const auto& entry : receivers) {
    if (Behaviour* behaviour = entry.get()) GuardedCall(behaviour, [behaviour] { behaviour->OnApplicationQuit(); });
  }
}

void Engine::DestroyAllObjects() {
  // The roots leave the scene first, so each destruction need not search for itself.
  auto destroyRoots = [](Scene& scene) {
    auto roots = std::move(scene.roots_);
    scene.roots_.clear();
    for (const auto& root : roots) Object::DestroyImmediate(root.get());
  };
  for (const auto& scene : scenes_) destroyRoots(*scene);
  destroyRoots(*dontDestroyOnLoad_);
  destroyRoots(*detached_);
}

void Engine::Reset() {
  ENGINE_ASSERT_MAIN_THREAD("Engine::Reset");
  // Objects go first, while the scenes, lists and queues their callbacks may use still exist;
  // whatever those callbacks queue is dropped by the clears below.
  DestroyAllObjects();
  coroutines_.Clear();
  scenes_.clear();
  scenes_.push_back(std::make_unique<Scene>("Default"));
  active_ = scenes_.front().get();
  for (auto& list : lists_) list = CallbackList{};
  startQueue_.clear();
  destroyQueue_.clear();
  invokes_.clear();
  fixedStep_ = 0;
  // Must match the engine's own counter, or fixed waits would be compared against a stale step
  // number.
  coroutines_.set_fixedStep(0);
  Time::state() = Time::State{};
  inStep_ = false;
  ++resets_;
}

}  // namespace engine
