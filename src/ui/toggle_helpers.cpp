/*
 * Ties small visual changes to the on/off state of a toggle. The base looks for the toggle on its
 * own object in Awake, lets the subclass capture the look to return to through Remember, applies
 * the current state and then subscribes Apply to the toggle's change event until OnDestroy.
 * Remember has to come before the first Apply, because Apply overwrites the colour or sprite that
 * Remember stores. Only the colour helper spreads its work over frames: Apply sets up a fade and
 * Update carries it out.
 */
#include "ui/toggle_helpers.h"

#include "engine/core/time.h"

namespace Halcyra {

namespace {

void DescribeToggleActivator(engine::TypeBuilder<ToggleActivator>& type) {
  type.Field("actives", &ToggleActivator::actives).Field("deactives", &ToggleActivator::deactives);
}
void DescribeToggleAnimator(engine::TypeBuilder<ToggleAnimator>& type) {
  type.Field("animator", &ToggleAnimator::animator).Field("stateName", &ToggleAnimator::stateName);
}
void DescribeToggleColor(engine::TypeBuilder<ToggleColor>& type) {
  type.Field("graphic", &ToggleColor::graphic)
      .Field("toggledColor", &ToggleColor::toggledColor)
      .Field("transitTime", &ToggleColor::transitTime);
}
void DescribeToggleSprite(engine::TypeBuilder<ToggleSprite>& type) {
  type.Field("image", &ToggleSprite::image).Field("toggledSprite", &ToggleSprite::toggledSprite);
}
void DescribeUIToggleSprite(engine::TypeBuilder<UIToggleSprite>& type) {
  type.Field("toggledSprite", &UIToggleSprite::toggledSprite);
}

void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const engine::Ref<engine::GameObject>& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace

ENGINE_DEFINE_TYPE(ToggleFollower, "Halcyra.ToggleFollower")
ENGINE_DEFINE_TYPE(ToggleActivator, "Halcyra.ToggleActivator", &DescribeToggleActivator)
ENGINE_DEFINE_TYPE(ToggleAnimator, "Halcyra.ToggleAnimator", &DescribeToggleAnimator)
ENGINE_DEFINE_TYPE(ToggleColor, "Halcyra.ToggleColor", &DescribeToggleColor)
ENGINE_DEFINE_TYPE(ToggleSprite, "Halcyra.ToggleSprite", &DescribeToggleSprite)
ENGINE_DEFINE_TYPE(UIToggleSprite, "Halcyra.UIToggleSprite", &DescribeUIToggleSprite)

void ToggleFollower::Awake() {
  toggle_ = GetComponent<engine::Toggle>();
  if (!toggle_) return;
  Remember();
  Apply(toggle_->isOn());
  toggle_->onValueChanged.Add(this, &ToggleFollower::Apply);
}

void ToggleFollower::OnDestroy() {
  if (toggle_) toggle_->onValueChanged.Remove(this, &ToggleFollower::Apply);
}

// Applies the state again on each enable, so the listed objects are brought back in line even if
// something switched them while this helper was disabled.
void ToggleActivator::OnEnable() {
  if (engine::Toggle* own = toggle()) Apply(own->isOn());
}

void ToggleActivator::Apply(bool on) {
  SetActive(actives, on);
  SetActive(deactives, !on);
}

void ToggleAnimator::Apply(bool on) {
  if (animator) animator->SetBool(stateName, on);
}

void ToggleColor::Remember() {
  if (graphic) initialColor_ = graphic->color();
}

void ToggleColor::Apply(bool on) {
  engine::Graphic* shown = graphic.get();
  if (!shown) return;
  targetColor_ = on ? toggledColor : initialColor_;
  // A zero or negative time sets the colour at once and ends a fade still in progress. A fade
  // therefore starts only with a positive transitTime, which Update divides by.
  if (transitTime <= 0.0f) {
    shown->set_color(targetColor_);
    remainingTime_ = -1.0f;
    return;
  }
  // Starting from the colour shown now keeps a toggle flipped in mid-fade from jumping; the new
  // fade still takes the full transitTime.
  startColor_ = shown->color();
  remainingTime_ = transitTime;
}

void ToggleColor::Update() {
  engine::Graphic* shown = graphic.get();
  // A negative remainingTime_ means that no fade is running.
  if (remainingTime_ < 0.0f || !shown) return;
  remainingTime_ -= static_cast<float>(engine::Time::deltaTime());
  if (remainingTime_ <= 0.0f) {
    shown->set_color(targetColor_);
    remainingTime_ = -1.0f;
    return;
  }
  // With transitTime 0.1 and 0.025 left, the factor is 1 - 0.25 = 0.75, three quarters of the way
  // to the target.
  shown->set_color(engine::Color::Lerp(startColor_, targetColor_, 1.0f - remainingTime_ / transitTime));
}

void ToggleSprite::Remember() {
  if (image) initialSprite_ = image->sprite();
}

void ToggleSprite::Apply(bool on) {
  if (image) image->set_sprite(on ? toggledSprite : initialSprite_);
}

void UIToggleSprite::Remember() {
  // Awake calls this only after it has found the toggle, so toggle() is not null here.
  engine::Graphic* target = toggle()->m_TargetGraphic.get();
  image_ = target ? target->GetComponent<engine::Image>() : nullptr;
  if (image_) initialSprite_ = image_->sprite();
}

void UIToggleSprite::Apply(bool on) {
  if (image_) image_->set_sprite(on ? toggledSprite : initialSprite_);
}

}  // namespace Halcyra
