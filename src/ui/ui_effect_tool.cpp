#include "ui/ui_effect_tool.h"

namespace Vesk {

namespace {

void DescribeUIEffectTool(engine::TypeBuilder<UIEffectTool>& type) {
  type.Field("effectObjs", &UIEffectTool::effectObjs);
}

}  // namespace

const engine::RecordInfo& UIEffectTool::EffectData::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<EffectData>(
      "Vesk.UIEffectTool.EffectData", [](engine::RecordBuilder<EffectData>& record) {
        record.Field("type", &EffectData::type)
            .Field("key", &EffectData::key)
            .Field("playtype", &EffectData::playtype)
            .Field("playkey", &EffectData::playkey)
            .Field("effect", &EffectData::effect)
            .Field("effectsign", &EffectData::effectsign)
            .Field("root", &EffectData::root)
            .Field("panel", &EffectData::panel)
            .Field("paneltype", &EffectData::paneltype)
            .Field("panelkey", &EffectData::panelkey)
            .Field("paneloffset", &EffectData::paneloffset)
            .Field("AssetName", &EffectData::AssetName)
            .Field("BundleName", &EffectData::BundleName)
            .Field("effectId", &EffectData::effectId)
            .Field("freeLoad", &EffectData::freeLoad)
            .Field("ResPath", &EffectData::ResPath)
            .Field("preloadeffect", &EffectData::preloadeffect);
      });
  return info;
}

ENGINE_DEFINE_TYPE(UIEffectTool, "Vesk.UIEffectTool", &DescribeUIEffectTool)

}  // namespace Vesk
