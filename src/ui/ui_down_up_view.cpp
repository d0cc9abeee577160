#include "ui/ui_down_up_view.h"

namespace Vesk {

namespace {

void DescribeUIDownUpView(engine::TypeBuilder<UIDownUpView>& type) {
  type.Field("max_count", &UIDownUpView::max_count)
      .Field("fresh_delta_time", &UIDownUpView::fresh_delta_time)
      .Field("is_auto_jump", &UIDownUpView::is_auto_jump);
}

}  // namespace

ENGINE_DEFINE_TYPE(UIDownUpView, "Vesk.UIDownUpView", &DescribeUIDownUpView)

}  // namespace Vesk
