/*
 * Steps a sprite through numbered frames on a timer. Start caches the sprite, and Update counts
 * time, shows frame cur_idx and moves the index on.
 */
#include "ui/sprite_anim_tool.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace Vesk {

namespace {

void DescribeSpriteAnimTool(engine::TypeBuilder<SpriteAnimTool>& type) {
  type.Field("pic_num", &SpriteAnimTool::pic_num)
      .Field("anim_name", &SpriteAnimTool::anim_name)
      .Field("time_span", &SpriteAnimTool::time_span)
      .Field("isLoop", &SpriteAnimTool::isLoop);
}

}  // namespace

ENGINE_DEFINE_TYPE(SpriteAnimTool, "Vesk.SpriteAnimTool", &DescribeSpriteAnimTool)

void SpriteAnimTool::SetSpriteNameAndNum(const std::string& name, std::int32_t count) {
  // The position and timer are left alone, so a new name carries on from the current frame number.
  anim_name = name;
  pic_num = count;
}

void SpriteAnimTool::Start() { sp = GetComponent<widgets::UISprite>(); }

void SpriteAnimTool::Update() {
  widgets::UISprite* sprite = sp.get();
  if (!sprite || (cur_idx > pic_num && !isLoop)) return;
  timer += engine::Time::deltaTime();
  if (timer < time_span) return;
  timer = 0.0f;
  sprite->set_spriteName(anim_name + std::to_string(cur_idx));
  sprite->MakePixelPerfect();
  ++cur_idx;
  // cur_idx already names the next frame: with three frames, it is 4 once frame 3 has been set,
  // and the end is handled in that same update.
  if (cur_idx <= pic_num) return;
  if (isLoop) {
    cur_idx = 1;
  } else {
    engine::Object::Destroy(gameObject());
  }
}

}  // namespace Vesk
