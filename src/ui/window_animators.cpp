#include "ui/window_animators.h"

#include "widgets/ui_event_listener.h"

namespace BrumelFramework {

namespace {

void DescribeOpenWindowAnimator(engine::TypeBuilder<OpenWindowAnimator>& type) {
  type.Field("animator", &OpenWindowAnimator::animator).Field("stateName", &OpenWindowAnimator::stateName);
}
void DescribeUIEventFuncsAnimator(engine::TypeBuilder<UIEventFuncsAnimator>& type) {
  type.Field("animator", &UIEventFuncsAnimator::animator)
      .Field("stateName", &UIEventFuncsAnimator::stateName)
      .Field("state", &UIEventFuncsAnimator::state);
}

}  // namespace

ENGINE_DEFINE_TYPE(OpenWindowAnimator, "BrumelFramework.OpenWindowAnimator", &DescribeOpenWindowAnimator)
ENGINE_DEFINE_TYPE(UIEventFuncsAnimator, "BrumelFramework.UIEventFuncsAnimator",
                   &DescribeUIEventFuncsAnimator)

void OpenWindowAnimator::Start() {
  if (animator) animator->SetBool(stateName, true);
}

void UIEventFuncsAnimator::Awake() {
  UIEventListener* listener = UIEventListener::Get(gameObject());
  if (!listener) return;
  listener->onClick.Add(this, &UIEventFuncsAnimator::OnClick);
  listener->onDrag.Clear();
  listener->onPress.Clear();
}

void UIEventFuncsAnimator::OnClick(engine::GameObject*) {
  if (animator) animator->SetBool(stateName, state);
  state = !state;
}

}  // namespace BrumelFramework
