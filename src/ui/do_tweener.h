#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// The base of the components that animate one value of their object through the tweening package;
// it holds the settings that designers put on the component.
class DoTweener : public engine::Behaviour {
  ENGINE_OBJECT(DoTweener, engine::Behaviour)

 public:
  enum class Style { Once = 0, Loop = 1, Repeatedly = 2, PingPong = 3 };

  // Saved fields.
  float animTime = 1.0f;  // seconds, for the position, rotation and scale tweens
  bool isStartRun = false;
  bool isAutoKill = false;
  bool isStartPause = false;
  Style style = Style::Once;
  float overshoot = 0.70158f;

 protected:
  DoTweener() = default;
};

namespace Vesk {

// Tweens the alpha of the widget on its object.
class DoTweenAlpha : public DoTweener {
  ENGINE_OBJECT(DoTweenAlpha, DoTweener)

 public:
  // Saved fields.
  float StartAlpha = 0.0f;
  float EndAlpha = 0.0f;
  float durtion = 1.0f;  // its own duration, in place of animTime
};

// Tweens a local (or world) position.
class DoTweenPosition : public DoTweener {
  ENGINE_OBJECT(DoTweenPosition, DoTweener)

 public:
  // Saved fields.
  engine::Vector3 From;
  engine::Vector3 To;
  engine::Ref<engine::Transform> mTransform;  // none: the object's own
  bool isWorldSpace = false;
};

// Tweens the local rotation between two sets of Euler angles.
class DoTweenRotate : public DoTweener {
  ENGINE_OBJECT(DoTweenRotate, DoTweener)

 public:
  // Saved fields; degrees.
  engine::Vector3 fromRotate;
  engine::Vector3 toRotate;
  engine::Ref<engine::Transform> mTransform;  // none: the object's own
};

}  // namespace Vesk
