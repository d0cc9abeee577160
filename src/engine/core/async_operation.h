#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A piece of work that finishes on a later frame (a load, a web request). Coroutines can yield it
// (they resume on the first frame in which it is done) and others can subscribe to its completion.
// Main thread; derived classes report progress and completion.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
 public:
  using CompletedHandler = std::function<void(AsyncOperation&)>;

  virtual ~AsyncOperation() = default;

  bool isDone() const { return done_; }
  float progress() const { return progress_; }
  int priority() const { return priority_; }
  void set_priority(int priority) { priority_ = priority; }

  // Runs handler once the operation is done; at once when it already is. Handler failures are
  // logged and do not stop the other handlers.
  void AddCompletedHandler(CompletedHandler handler);

 protected:
  void SetProgress(float progress) { progress_ = progress; }
  // Marks the operation done (progress 1) and runs the completion handlers; later calls do nothing.
  void Complete();

 private:
  std::vector<CompletedHandler> completed_;
  float progress_ = 0.0f;
  int priority_ = 0;
  bool done_ = false;
};

}  // namespace engine
