#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/coroutine_runner.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

namespace engine {

class Behaviour;
class Object;

// The parts of a frame, in the order Step runs them (docs/running.md).
enum class FramePhase {
  AdvanceClocks,    // clocks, then console messages from other threads reach the subscribers
  LatchInput,       // injected input becomes this frame's input
  StartBehaviours,  // Start of behaviours enabled since the last start phase
  FixedSteps,       // each fixed step: FixedUpdate, then routines waiting for it
  Update,           // Update, then the behaviours' delayed calls that are due
  Coroutines,       // next-frame, timed, yieldable, async-operation and routine waits
  Navigation,       // navigation agents: pending paths, then steering
  Animators,        // hooks only: the animation layer's pass over animators and legacy animations
  LateUpdate,
  Render,            // hooks only: every enabled camera renders (the render layer's pass)
  Gui,               // OnGUI
  EndOfFrame,        // routines waiting for the end of the frame
  SceneLoads,        // scene loads and unloads
  DeferredDestroys,  // objects given to Destroy during the frame
};

// The engine: scenes, the frame loop and the lists of behaviours it drives. One per process, on the
// main thread.
class Engine {
 public:
  using PhaseHook = std::function<void()>;

  static Engine& Instance();

  // Runs one frame of deltaSeconds of real time (a negative or non-finite delta counts as 0, with
  // a console error).
  void Step(double deltaSeconds);
  bool inStep() const { return inStep_; }

  // Hooks run after the engine's own work of their phase, in the order they were added; a hook that
  // throws is logged and the frame goes on. Returns an id for RemovePhaseHook.
  int AddPhaseHook(FramePhase phase, PhaseHook hook);
  void RemovePhaseHook(int id);

  // The loaded scenes, in load order; the first is the default scene.
  std::vector<Scene*> scenes() const;
  // The scene new game objects go into.
  Scene& activeScene();
  void SetActiveScene(Scene& scene);
  Scene& CreateScene(std::string name);
  // Destroys the scene's objects now and forgets the scene.
  void UnloadScene(Scene& scene);
  // Where objects marked to survive scene loads live.
  Scene& dontDestroyOnLoadScene() { return *dontDestroyOnLoad_; }
  // Holds the objects outside every scene; they never wake.
  Scene& detachedScene() { return *detached_; }

  // Sends OnApplicationQuit to the behaviours of every active object.
  void ApplicationQuit();

  // For tests: destroys every object, empties the queues and resets the clocks to their defaults.
  // Phase hooks stay.
  void Reset();
  // How many times Reset has run, so caches kept outside the engine can tell a reset apart from a frame.
  int resets() const { return resets_; }

 private:
  friend class Behaviour;
  friend class GameObject;
  friend class Object;

  enum Callback { kUpdate, kLateUpdate, kFixedUpdate, kOnGUI, kCallbackCount };

  struct ListedCall {
    Behaviour* behaviour;  // nullptr once taken out during a pass
    detail::BehaviourCall call;
  };
  struct CallbackList {
    std::vector<ListedCall> items;
    std::size_t holes = 0;
  };

  struct DelayedCall {
    Ref<Behaviour> owner;
    double due;  // game time
    std::function<void()> call;
  };

  struct Hook {
    int id;
    FramePhase phase;
    std::shared_ptr<PhaseHook> run;
  };

  Engine();

  void Listen(Behaviour& behaviour);
  void Unlisten(Behaviour& behaviour);
  void QueueStart(Behaviour& behaviour);
  void QueueDestroy(Object& object);
  CoroutineRunner& coroutines() { return coroutines_; }
  void AddInvoke(Behaviour& owner, std::function<void()> call, double delaySeconds);
  void CancelInvokes(const Behaviour& owner);
  bool HasInvokes(const Behaviour& owner) const;
  void RunInvokes();

  void AdvanceClocks(double deltaSeconds);
  void RunStarts();
  void RunFixedSteps();
  void Run(Callback callback);
  void Compact(Callback callback);
  void RunDeferredDestroys();
  void RunHooks(FramePhase phase);
  void DestroyAllObjects();

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> dontDestroyOnLoad_;
  std::unique_ptr<Scene> detached_;
  Scene* active_ = nullptr;
  std::array<CallbackList, kCallbackCount> lists_;
  std::vector<Ref<Behaviour>> startQueue_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<DelayedCall> invokes_;
  CoroutineRunner coroutines_;
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  long long fixedStep_ = 0;
  bool inStep_ = false;
  int resets_ = 0;
};

}  // namespace engine
