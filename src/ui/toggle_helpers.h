#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/assets/sprite.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math/color.h"
#include "engine/core/ref.h"

namespace Halcyra {

// The base of the helpers that follow the toggle on their object: each applies the toggle's state
// when created and again on every change.
class ToggleFollower : public engine::Behaviour {
  ENGINE_OBJECT(ToggleFollower, engine::Behaviour)

 public:
  virtual void Apply(bool on) = 0;
  engine::Toggle* toggle() const { return toggle_.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;
  // What the helper remembers before the first Apply.
  virtual void Remember() {}

 private:
  engine::Ref<engine::Toggle> toggle_;
};

// Activates `actives` and deactivates `deactives` while the toggle is on, the reverse while it is off.
class ToggleActivator : public ToggleFollower {
  ENGINE_OBJECT(ToggleActivator, ToggleFollower)

 public:
  void Apply(bool on) override;

  // Saved fields.
  std::vector<engine::Ref<engine::GameObject>> actives;
  std::vector<engine::Ref<engine::GameObject>> deactives;

 protected:
  void OnEnable() override;
};

// Sets the animator's bool `stateName` to the toggle's state.
class ToggleAnimator : public ToggleFollower {
  ENGINE_OBJECT(ToggleAnimator, ToggleFollower)

 public:
  void Apply(bool on) override;

  // Saved fields.
  engine::Ref<engine::Animator> animator;
  std::string stateName;
};

// Shows `toggledColor` on the graphic while on and its first colour while off, fading over `transitTime`.
class ToggleColor : public ToggleFollower {
  ENGINE_OBJECT(ToggleColor, ToggleFollower)

 public:
  void Apply(bool on) override;

  // Saved fields.
  engine::Ref<engine::Graphic> graphic;
  engine::Color toggledColor = engine::Color::white;
  float transitTime = 0.1f;

 protected:
  void Remember() override;
  void Update() override;

 private:
  engine::Color initialColor_ = engine::Color::white;
  engine::Color startColor_;
  engine::Color targetColor_;
  float remainingTime_ = -1.0f;
};

// Shows `toggledSprite` on the image while on and its first sprite while off.
class ToggleSprite : public ToggleFollower {
  ENGINE_OBJECT(ToggleSprite, ToggleFollower)

 public:
  void Apply(bool on) override;

  // Saved fields.
  engine::Ref<engine::Image> image;
  std::shared_ptr<engine::Sprite> toggledSprite;

 protected:
  void Remember() override;

 private:
  std::shared_ptr<engine::Sprite> initialSprite_;
};

// The same on the image of the toggle's target graphic.
class UIToggleSprite : public ToggleFollower {
  ENGINE_OBJECT(UIToggleSprite, ToggleFollower)

 public:
  void Apply(bool on) override;

  // Saved field.
  std::shared_ptr<engine::Sprite> toggledSprite;

 protected:
  void Remember() override;

 private:
  engine::Ref<engine::Image> image_;
  std::shared_ptr<engine::Sprite> initialSprite_;
};

}  // namespace Halcyra
