/*
 * Keeps the posted tasks in one process-wide state object: PostTask appends to its vector under a
 * mutex, and the host component's Update swaps the whole vector out and runs it.
 */
#include "platform/to_main_thread.h"

#include <mutex>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

ENGINE_DEFINE_TYPE(Halcyra::ToMainThread, "Halcyra.ToMainThread")

namespace Halcyra {

namespace {

struct QueueState {
  // Guards postTasks; instance is set and read without it.
  std::mutex lock;
  std::vector<Task> postTasks;
  engine::Ref<ToMainThread> instance;
};

QueueState& State() {
  // Built on first use, so a task can be posted even during static initialization; C++ makes this
  // first construction thread-safe.
  static QueueState state;
  return state;
}

}  // namespace

void ToMainThread::PostTask(Task task) {
  QueueState& state = State();
  std::lock_guard guard(state.lock);
  state.postTasks.push_back(std::move(task));
}

void ToMainThread::CreateHostObject() {
  QueueState& state = State();
  if (state.instance) return;
  engine::GameObject* object = engine::GameObject::Create("ToMainThread");
  engine::Object::DontDestroyOnLoad(object);
  state.instance = object->AddComponent<ToMainThread>();
  object->set_hideFlags(engine::HideFlags::HideAndDontSave);
}

ToMainThread* ToMainThread::instance() { return State().instance.get(); }

void ToMainThread::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

void ToMainThread::Update() {
  std::vector<Task> postTasksExecuting;
  {
    // The block ends before the tasks run: std::mutex is not recursive, so a task that itself
    // calls PostTask would deadlock if the lock were still held.
    QueueState& state = State();
    std::lock_guard guard(state.lock);
    if (state.postTasks.empty()) return;
    postTasksExecuting.swap(state.postTasks);
  }
  for (const Task& task : postTasksExecuting) {
    try {
      task();
    } catch (...) {
      engine::Debug::LogError(DescribeFailure(std::current_exception()));
    }
  }
}

}  // namespace Halcyra
