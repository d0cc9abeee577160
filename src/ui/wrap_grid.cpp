#include "ui/wrap_grid.h"

namespace Vesk {

namespace {

void DescribeWrapGrid(engine::TypeBuilder<WrapGrid>& type) {
  type.Field("key", &WrapGrid::key).Field("Offset", &WrapGrid::Offset);
}

}  // namespace

ENGINE_DEFINE_TYPE(WrapGrid, "Vesk.WrapGrid", &DescribeWrapGrid)

}  // namespace Vesk
