#include "ui/sprite_anim_tool.h"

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

}  // namespace Vesk
