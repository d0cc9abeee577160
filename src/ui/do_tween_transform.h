#pragma once

#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "tween/tween.h"
#include "ui/do_tweener.h"

namespace Vesk {

// What the position, rotation and scale tweens share: a transform (the object's own unless one is
// set), a stored one-shot tween for each direction and the duration animTime. It is no registered class
// of its own: content and scripts see its members as direct kinds of DoTweener.
class DoTweenTransform : public DoTweener {
 public:
  // Saved by each member; none: the object's own transform.
  engine::Ref<engine::Transform> mTransform;

  void PlayForward() override;
  void PlayReverse() override;
  void StartValue() override { startValue() = value(); }
  void EndValue() override { endValue() = value(); }

  void SetTime(float seconds) { animTime = seconds; }

  // The member's value; reading or writing first finds the transform.
  virtual engine::Vector3 value() = 0;
  virtual void set_value(engine::Vector3 value) = 0;

 protected:
  DoTweenTransform() = default;

  // The transform, found on first use; none once a set transform is destroyed.
  engine::Transform* target();

  virtual engine::Vector3& startValue() = 0;
  virtual engine::Vector3& endValue() = 0;
  // The one-shot's first step: the value at once, in local space.
  virtual void SetLocal(engine::Transform& transform, engine::Vector3 value) = 0;
  // The one-shot tweens to end, forward and reverse, and the looping styles' passes.
  virtual tween::Tween ForwardTween(engine::Transform& transform, engine::Vector3 end) = 0;
  virtual tween::Tween ReverseTween(engine::Transform& transform, engine::Vector3 end) = 0;
  virtual tween::Tween PassTween(engine::Transform& transform, engine::Vector3 end) = 0;
  virtual bool repeatedlySetsStart() const { return true; }

 private:
  void RunStyle(engine::Vector3 a, engine::Vector3 b);
  void OneShot(engine::Transform& transform, engine::Vector3 a, engine::Vector3 b);

  bool mCache = false;
  tween::Tween mTweener2;  // the reverse one-shot
};

// Tweens the local position; its value is the world position when isWorldSpace is set. The one-shot
// styles set and tween the local position; the forward one-shot eases by animationCurve when ease is
// Unset, else by ease with overshoot.
class DoTweenPosition : public DoTweenTransform {
  ENGINE_OBJECT(DoTweenPosition, DoTweenTransform)

 public:
  // Saved fields.
  engine::Vector3 From;
  engine::Vector3 To;
  bool isWorldSpace = false;

  engine::Vector3 value() override;
  void set_value(engine::Vector3 value) override;

 protected:
  engine::Vector3& startValue() override { return From; }
  engine::Vector3& endValue() override { return To; }
  void SetLocal(engine::Transform& transform, engine::Vector3 value) override;
  tween::Tween ForwardTween(engine::Transform& transform, engine::Vector3 end) override;
  tween::Tween ReverseTween(engine::Transform& transform, engine::Vector3 end) override;
  tween::Tween PassTween(engine::Transform& transform, engine::Vector3 end) override;
};

// Tweens the local rotation between two sets of Euler angles (degrees): the forward one-shot in
// rotateMode, the reverse one turning by the full difference, the looping passes the shortest way.
class DoTweenRotate : public DoTweenTransform {
  ENGINE_OBJECT(DoTweenRotate, DoTweenTransform)

 public:
  // Saved fields; degrees.
  engine::Vector3 fromRotate;
  engine::Vector3 toRotate;

  engine::Vector3 value() override;
  void set_value(engine::Vector3 value) override;

 protected:
  engine::Vector3& startValue() override { return fromRotate; }
  engine::Vector3& endValue() override { return toRotate; }
  void SetLocal(engine::Transform& transform, engine::Vector3 value) override;
  tween::Tween ForwardTween(engine::Transform& transform, engine::Vector3 end) override;
  tween::Tween ReverseTween(engine::Transform& transform, engine::Vector3 end) override;
  tween::Tween PassTween(engine::Transform& transform, engine::Vector3 end) override;
  // Repeatedly starts from the current rotation.
  bool repeatedlySetsStart() const override { return false; }
};

// Tweens the local scale.
class DoTweenScale : public DoTweenTransform {
  ENGINE_OBJECT(DoTweenScale, DoTweenTransform)

 public:
  // Saved fields.
  engine::Vector3 fromScale;
  engine::Vector3 toScale;

  engine::Vector3 value() override;
  void set_value(engine::Vector3 value) override;

 protected:
  engine::Vector3& startValue() override { return fromScale; }
  engine::Vector3& endValue() override { return toScale; }
  void SetLocal(engine::Transform& transform, engine::Vector3 value) override;
  tween::Tween ForwardTween(engine::Transform& transform, engine::Vector3 end) override;
  tween::Tween ReverseTween(engine::Transform& transform, engine::Vector3 end) override;
  tween::Tween PassTween(engine::Transform& transform, engine::Vector3 end) override;
};

}  // namespace Vesk
