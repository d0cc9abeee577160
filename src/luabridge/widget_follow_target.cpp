#include "luabridge/widget_follow_target.h"

namespace BrumelFramework {

namespace {

void DescribeWidgetFollowTarget(engine::TypeBuilder<WidgetFollowTarget>& type) {
  type.Field("target", &WidgetFollowTarget::target)
      .Field("sceneCamera", &WidgetFollowTarget::sceneCamera)
      .Field("uiCamera", &WidgetFollowTarget::uiCamera)
      .Field("offset", &WidgetFollowTarget::offset)
      .Field("updateAdjust", &WidgetFollowTarget::updateAdjust);
}

}  // namespace

ENGINE_DEFINE_TYPE(WidgetFollowTarget, "BrumelFramework.WidgetFollowTarget", &DescribeWidgetFollowTarget)

}  // namespace BrumelFramework
