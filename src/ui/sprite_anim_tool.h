#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"

namespace Vesk {

// Plays a frame animation on the sprite of its object, frame sprites named by a prefix and a number.
class SpriteAnimTool : public engine::Behaviour {
  ENGINE_OBJECT(SpriteAnimTool, engine::Behaviour)

 public:
  // Saved fields.
  std::int32_t pic_num = 0;  // number of frames
  std::string anim_name;     // sprite name prefix
  float time_span = 0.1f;    // seconds per frame
  bool isLoop = true;
};

}  // namespace Vesk
