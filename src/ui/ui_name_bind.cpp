#include "ui/ui_name_bind.h"

namespace Halcyra {

namespace {

void DescribeUINameBind(engine::TypeBuilder<UINameBind>& type) { type.Field("binds", &UINameBind::binds); }

}  // namespace

const engine::RecordInfo& UINameBind::BindPair::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<BindPair>(
      "Halcyra.UINameBind.BindPair", [](engine::RecordBuilder<BindPair>& record) {
        record.Field("Name", &BindPair::Name).Field("Widget", &BindPair::Widget);
      });
  return info;
}

ENGINE_DEFINE_TYPE(UINameBind, "Halcyra.UINameBind", &DescribeUINameBind)

}  // namespace Halcyra
