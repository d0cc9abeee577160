#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "widgets/ui_label.h"

// Greys the effect (outline or shadow) colour of the label on its object and restores it: the colour
// it restores is the one the label had when GetSelfEffectColor first found it.
class SetLabelColorHelper : public engine::Behaviour {
  ENGINE_OBJECT(SetLabelColorHelper, engine::Behaviour)

 public:
  // 166 / 255 in each channel, opaque.
  static constexpr engine::Color kGrey{0.6509804f, 0.6509804f, 0.6509804f, 1.0f};

  // Saved fields.
  engine::Ref<widgets::UILabel> label;
  engine::Color normalEffectColor = engine::Color::white;
  bool gotColor = false;

  // The first time a label is found on the object: remembers it and its effect colour.
  void GetSelfEffectColor();
  // Each does nothing without a remembered label.
  void ChangeEffectColorToGary();
  void ChangeEffectColorToNormal();
};
