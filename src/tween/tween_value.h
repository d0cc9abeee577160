#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace tween {

// What a tween moves: it reads its start value, writes the value at a progress, and writes its exact
// start and end values. A value that lives on an engine object other than the tween's target binds
// to it, and the tween is killed once that object is gone.
class TweenValue {
 public:
  virtual ~TweenValue() = default;

  bool Alive() const { return !bound_ || object_.get() != nullptr; }
  // Whether the value lives on that object, so that it is alive exactly while the object is.
  bool BoundTo(const engine::Object* object) const { return bound_ && object_.get() == object; }
  // At the tween's first step, or when it must reach its end before it stepped.
  virtual void ReadStart() = 0;
  // Progress 0 is the start value and 1 the end value; eases may go beyond both.
  virtual void Apply(float progress) = 0;
  virtual void ApplyStart() = 0;
  virtual void ApplyEnd() = 0;

 protected:
  TweenValue() = default;
  explicit TweenValue(engine::Object& object) : object_(&object), bound_(true) {}

 private:
  engine::Ref<engine::Object> object_;
  bool bound_ = false;
};

}  // namespace tween
