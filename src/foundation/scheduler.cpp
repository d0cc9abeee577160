/*
 * Collects work through static calls into one shared state and drains it in Update. PostTask fills
 * a queue guarded by a mutex, Delay fills one without a lock, and FrameEvent hands out the handler
 * list. The coroutine calls go to the live component instead, so they depend on
 * CreateSchedulerObject having run.
 */
#include "foundation/scheduler.h"

#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/log_system.h"

ENGINE_DEFINE_TYPE(Halcyra::Scheduler, "Halcyra.Scheduler")

namespace Halcyra {

namespace {

// The class-wide state, made on first use in this order.
struct SchedulerState {
  Logger& logger = LogSystem::GetLogger("Scheduler");
  std::mutex postedLock;
  std::vector<Task> postedTasks;
  std::vector<Task> delayedTasks;
  FrameEventList frameEvent;
  engine::Ref<Scheduler> instance;
};

SchedulerState& State() {
  // Initialising a local static is thread-safe, so a PostTask from a worker thread may be the
  // first use.
  static SchedulerState state;
  return state;
}

// Callers pass a local vector that no task can reach, so a task that posts or delays another does
// not invalidate this iteration.
void RunGuarded(const std::vector<Task>& tasks, Logger& logger) {
  for (const Task& task : tasks) {
    try {
      task();
    } catch (...) {
      logger.LogError(std::string_view(DescribeFailure(std::current_exception())));
    }
  }
}

}  // namespace

engine::CoroutineHandle Scheduler::RunCoroutine(engine::Coroutine routine) {
  Scheduler* scheduler = instance();
  if (scheduler == nullptr)
    throw std::logic_error("Scheduler::RunCoroutine: the Scheduler object does not exist");
  return scheduler->StartCoroutine(std::move(routine));
}

void Scheduler::StopRunCoroutine(const engine::CoroutineHandle& routine) {
  if (Scheduler* scheduler = instance()) scheduler->StopCoroutine(routine);
}

void Scheduler::PostTask(Task task) {
  SchedulerState& state = State();
  std::lock_guard<std::mutex> lock(state.postedLock);
  state.postedTasks.push_back(std::move(task));
}

void Scheduler::Delay(Task task) { State().delayedTasks.push_back(std::move(task)); }

FrameEventList& Scheduler::FrameEvent() { return State().frameEvent; }

void Scheduler::CreateSchedulerObject() {
  SchedulerState& state = State();
  if (state.instance) return;
  engine::GameObject* object = engine::GameObject::Create("Scheduler");
  engine::Object::DontDestroyOnLoad(object);
  state.instance = object->AddComponent<Scheduler>();
}

Scheduler* Scheduler::instance() { return State().instance.get(); }

void Scheduler::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

void Scheduler::Update() {
  SchedulerState& state = State();
  state.frameEvent.Run([](std::exception_ptr failure) { engine::Debug::LogException(failure); });

  std::vector<Task> posted;
  {
    // The lock covers only the swap. Running the tasks under it would deadlock when one calls
    // PostTask, as std::mutex is not recursive.
    std::lock_guard<std::mutex> lock(state.postedLock);
    posted.swap(state.postedTasks);
  }
  RunGuarded(posted, state.logger);

  std::vector<Task> delayed;
  // Taken only now, so that tasks delayed by handlers or posted tasks are included.
  delayed.swap(state.delayedTasks);
  RunGuarded(delayed, state.logger);
}

}  // namespace Halcyra
