#include "ui/do_tweener.h"

namespace {

void DescribeDoTweener(engine::TypeBuilder<DoTweener>& type) {
  type.Field("animTime", &DoTweener::animTime)
      .Field("isStartRun", &DoTweener::isStartRun)
      .Field("isAutoKill", &DoTweener::isAutoKill)
      .Field("isStartPause", &DoTweener::isStartPause)
      .Field("style", &DoTweener::style)
      .Field("overshoot", &DoTweener::overshoot);
}

}  // namespace

ENGINE_DEFINE_TYPE(DoTweener, "DoTweener", &DescribeDoTweener)

namespace Vesk {

namespace {

void DescribeDoTweenAlpha(engine::TypeBuilder<DoTweenAlpha>& type) {
  type.Field("StartAlpha", &DoTweenAlpha::StartAlpha)
      .Field("EndAlpha", &DoTweenAlpha::EndAlpha)
      .Field("durtion", &DoTweenAlpha::durtion);
}

void DescribeDoTweenPosition(engine::TypeBuilder<DoTweenPosition>& type) {
  type.Field("From", &DoTweenPosition::From)
      .Field("To", &DoTweenPosition::To)
      .Field("mTransform", &DoTweenPosition::mTransform)
      .Field("isWorldSpace", &DoTweenPosition::isWorldSpace);
}

void DescribeDoTweenRotate(engine::TypeBuilder<DoTweenRotate>& type) {
  type.Field("fromRotate", &DoTweenRotate::fromRotate)
      .Field("toRotate", &DoTweenRotate::toRotate)
      .Field("mTransform", &DoTweenRotate::mTransform);
}

}  // namespace

ENGINE_DEFINE_TYPE(DoTweenAlpha, "Vesk.DoTweenAlpha", &DescribeDoTweenAlpha)
ENGINE_DEFINE_TYPE(DoTweenPosition, "Vesk.DoTweenPosition", &DescribeDoTweenPosition)
ENGINE_DEFINE_TYPE(DoTweenRotate, "Vesk.DoTweenRotate", &DescribeDoTweenRotate)

}  // namespace Vesk
