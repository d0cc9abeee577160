#include "render/effect_attacher.h"

namespace Vesk {

namespace {

void DescribeEffectAttacher(engine::TypeBuilder<EffectAttacher>& type) {
  type.Field("m_Data", &EffectAttacher::m_Data)
      .Field("m_ForceShow", &EffectAttacher::m_ForceShow)
      .Field("m_FreeLoad", &EffectAttacher::m_FreeLoad);
}

}  // namespace

const engine::RecordInfo& EffectAttacher::Data::StaticRecord() {
  static const engine::RecordInfo info =
      engine::MakeRecord<Data>("Vesk.EffectAttacher.Data", [](engine::RecordBuilder<Data>& record) {
        record.Field("key", &Data::key)
            .Field("effectId", &Data::effectId)
            .Field("parent", &Data::parent)
            .Field("visible", &Data::visible);
      });
  return info;
}

ENGINE_DEFINE_TYPE(EffectAttacher, "Vesk.EffectAttacher", &DescribeEffectAttacher)

}  // namespace Vesk
