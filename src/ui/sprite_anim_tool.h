#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "widgets/ui_sprite.h"

namespace Vesk {

// Plays a frame animation on the sprite of its object, frame sprites named by a prefix and a number
// from 1: every time_span seconds of scaled time the next frame shows (pixel-perfect). After the last
// frame it starts again at 1, or, not looping, destroys its object. Nothing without a sprite.
class SpriteAnimTool : public engine::Behaviour {
  ENGINE_OBJECT(SpriteAnimTool, engine::Behaviour)

 public:
  // Saved fields.
  std::int32_t pic_num = 0;  // number of frames
  std::string anim_name;     // sprite name prefix
  float time_span = 0.1f;    // seconds per frame
  bool isLoop = true;

  void SetSpriteNameAndNum(const std::string& name, std::int32_t count);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<widgets::UISprite> sp;
  float timer = 0.0f;
  std::int32_t cur_idx = 1;  // the next frame
};

}  // namespace Vesk
