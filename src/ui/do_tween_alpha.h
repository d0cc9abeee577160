#pragma once

#include "engine/core/ref.h"
#include "tween/tween.h"
#include "ui/do_tweener.h"
#include "widgets/ui_sprite.h"
#include "widgets/ui_widget.h"

namespace Vesk {

// Tweens the alpha of the widget on its object (else of its sprite), over its own duration durtion. Its
// one stored tween serves both directions: the first play fixes which way it runs, and later plays
// restart it (forward) or play it backwards from where it stands (reverse).
class DoTweenAlpha : public DoTweener {
  ENGINE_OBJECT(DoTweenAlpha, DoTweener)

 public:
  // Saved fields.
  float StartAlpha = 0.0f;
  float EndAlpha = 0.0f;
  float durtion = 1.0f;  // its own duration, in place of animTime

  // Found on first use; read as missing once destroyed.
  engine::Ref<widgets::UISprite> mSprite;
  engine::Ref<widgets::UIWidget> mWidget;

  void PlayForward() override;
  void PlayReverse() override;
  void StartValue() override { StartAlpha = value(); }
  void EndValue() override { EndAlpha = value(); }

  // The alpha of mWidget, else of mSprite, else 0; writing replaces only the alpha of its colour.
  float value();
  void set_value(float alpha);

 private:
  // mWidget, else mSprite; none when both are gone.
  widgets::UIWidget* target();
  // Looks for the widget and the sprite once; without either it adds a plain widget.
  void FindTarget();
  void RunStyle(float a, float b);
  void OneShot(float a, float b);
  // A tween of the target's alpha to end over durtion, default ease, targeting this component.
  tween::Tween AlphaTween(float end);

  bool mCached = false;
};

}  // namespace Vesk
