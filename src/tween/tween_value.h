#pragma once

namespace tween {

// What a tween moves: it reads its start value, writes the value at a progress, and writes its exact
// start and end values. Values on engine objects a tween does not name as its target say here
// whether those objects still exist; the tween is killed once they do not.
class TweenValue {
 public:
  virtual ~TweenValue() = default;

  virtual bool Alive() const { return true; }
  // At the tween's first step, or when it must reach its end before it stepped.
  virtual void ReadStart() = 0;
  // Progress 0 is the start value and 1 the end value; eases may go beyond both.
  virtual void Apply(float progress) = 0;
  virtual void ApplyStart() = 0;
  virtual void ApplyEnd() = 0;
};

}  // namespace tween
