#pragma once

#include "engine/core/behaviour.h"

namespace widgets {

// The base of the widget package's tweens, which move one value of their object over time.
class UITweener : public engine::Behaviour {
  ENGINE_OBJECT(UITweener, engine::Behaviour)

 protected:
  UITweener() = default;
};

// Tweens the alpha of a widget or panel.
class TweenAlpha : public UITweener {
  ENGINE_OBJECT(TweenAlpha, UITweener)
};

// Tweens the local position.
class TweenPosition : public UITweener {
  ENGINE_OBJECT(TweenPosition, UITweener)
};

// Tweens the local rotation.
class TweenRotation : public UITweener {
  ENGINE_OBJECT(TweenRotation, UITweener)
};

// Tweens the local scale.
class TweenScale : public UITweener {
  ENGINE_OBJECT(TweenScale, UITweener)
};

}  // namespace widgets
