#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "widgets/ui_sprite.h"

namespace FishAnimation {

// Cycles the sprite of its object through the frames of a kind, sprites named "<type>-<frame>": every
// move_time seconds of scaled time the frame shows and the next is ((frame + 1) mod pic_num) + 1, so
// three frames run 1, 3, 2. Nothing without a sprite.
class FishAnim : public engine::Behaviour {
  ENGINE_OBJECT(FishAnim, engine::Behaviour)

 public:
  // Shared by every fish.
  static constexpr std::int32_t pic_num = 3;
  static constexpr float move_time = 0.17f;

  // Saved field: the kind, the first part of the sprite name.
  std::int32_t type = 1;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::int32_t cur_idx = 1;
  float timer = 0.0f;
  engine::Ref<widgets::UISprite> sp;
};

}  // namespace FishAnimation
