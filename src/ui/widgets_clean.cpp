#include "ui/widgets_clean.h"

namespace Vesk {

namespace {

void DescribeWidgetsClean(engine::TypeBuilder<WidgetsClean>& type) {
  type.Field("node_list", &WidgetsClean::node_list);
}

}  // namespace

ENGINE_DEFINE_TYPE(WidgetsClean, "Vesk.WidgetsClean", &DescribeWidgetsClean)

}  // namespace Vesk
