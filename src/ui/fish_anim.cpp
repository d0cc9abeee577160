/*
 * Start caches the sprite and Update, on a timer, gives it the next sprite name built from the
 * kind and the frame number.
 */
#include "ui/fish_anim.h"

#include <string>

#include "engine/core/time.h"

namespace FishAnimation {

namespace {

void DescribeFishAnim(engine::TypeBuilder<FishAnim>& type) { type.Field("type", &FishAnim::type); }

}  // namespace

ENGINE_DEFINE_TYPE(FishAnim, "FishAnimation.FishAnim", &DescribeFishAnim)

void FishAnim::Start() { sp = GetComponent<widgets::UISprite>(); }

void FishAnim::Update() {
  widgets::UISprite* sprite = sp.get();
  if (!sprite) return;
  timer += engine::Time::deltaTime();
  if (timer < move_time) return;
  sprite->set_spriteName(std::to_string(type) + "-" + std::to_string(cur_idx));
  cur_idx = (cur_idx + 1) % pic_num + 1;
  // Restarts from zero and drops the excess, so even a very long frame advances by one picture.
  timer = 0.0f;
}

}  // namespace FishAnimation
