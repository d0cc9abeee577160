#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math/color.h"

// Tints its object's own material once, when created: the main colour and "_TintColor" become
// `color`. Then it removes itself, with or without a renderer.
class MaterialColorHolder : public engine::Behaviour {
  ENGINE_OBJECT(MaterialColorHolder, engine::Behaviour)

 public:
  static constexpr const char* kTintColor = "_TintColor";

  // Saved field.
  engine::Color color = engine::Color::white;

 protected:
  void Awake() override;
};
