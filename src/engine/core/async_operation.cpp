/*
 * Runs each completion handler once, either when the operation completes or immediately if it is
 * already done.
 */
#include "engine/core/async_operation.h"

#include "engine/core/console.h"

namespace engine {
namespace {

void RunGuarded(const AsyncOperation::CompletedHandler& handler, AsyncOperation& operation) {
  try {
    handler(operation);
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
}

}  // namespace

void AsyncOperation::AddCompletedHandler(CompletedHandler handler) {
  if (done_) {
    RunGuarded(handler, *this);
    return;
  }
  completed_.push_back(std::move(handler));
}

void AsyncOperation::Complete() {
  if (done_) return;
  done_ = true;
  progress_ = 1.0f;
  // The list is emptied before any handler runs; done_ is already set, so handlers added meanwhile
  // run directly.
  auto handlers = std::move(completed_);
  completed_.clear();
  for (const auto& handler : handlers) RunGuarded(handler, *this);
}

}  // namespace engine
