#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/yieldable.h"

namespace Halcyra {

// The wait of an asynchronous asset operation. The facade steps it with UpdateLoading once per frame
// until that answers false; keepWaiting then watches the engine's operation. A wait finishes once: the
// first false answer of keepWaiting, after which it answers false and does nothing.
class WaitLoadAsset : public engine::Yieldable {
 public:
  const std::optional<std::string>& Error() const { return error_; }
  // True while it must be called again.
  virtual bool UpdateLoading() = 0;
  // Ends a wait that has not started its load, with the error (a Dispose).
  void Abort(const std::string& error) {
    if (!error_) error_ = error;
  }

  bool keepWaiting() final {
    if (finished_) return false;
    finished_ = !Poll();
    return !finished_;
  }
  bool IsFinished() const { return finished_; }

 protected:
  // The keepWaiting answer of a wait that has not finished yet.
  virtual bool Poll() = 0;

  std::optional<std::string> error_;

 private:
  bool finished_ = false;
};

// A wait that ends with a loaded asset, or none.
class WaitLoadObject : public WaitLoadAsset {
 public:
  virtual std::shared_ptr<engine::Object> GetObject() const = 0;
  template <class T>
  std::shared_ptr<T> GetObject() const {
    return std::dynamic_pointer_cast<T>(GetObject());
  }
};

}  // namespace Halcyra
