/*
 * Keeps a list of enabled toggles through which a toggle that turns on finds the mates of its
 * group. Clicks and set_value end in Set once the toggle has started; before that they only change
 * startsActive, which Start applies.
 */
#include "widgets/ui_toggle.h"

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace widgets {

namespace {

void DescribeUIToggle(engine::TypeBuilder<UIToggle>& type) {
  type.Field("group", &UIToggle::group)
      .Field("startsActive", &UIToggle::startsActive)
      .Field("optionCanBeNone", &UIToggle::optionCanBeNone);
}

// The enabled toggles, in the order they were enabled.
std::vector<UIToggle*>& Enabled() {
  static std::vector<UIToggle*> toggles;
  return toggles;
}

}  // namespace

void UIToggle::set_value(bool on) {
  if (!started_) {
    startsActive = on;
  } else if (group == 0 || on || optionCanBeNone) {
    Set(on, true);
  }
}

void UIToggle::OnClick() {
  if (enabled()) set_value(!value());
}

void UIToggle::Start() {
  started_ = true;
  Set(startsActive, false);
}

void UIToggle::OnEnable() { Enabled().push_back(this); }

void UIToggle::OnDisable() { std::erase(Enabled(), this); }

void UIToggle::Set(bool on, bool notify) {
  if (on == isActive_) return;
  // Mates go off first, so their callbacks still read this toggle as off.
  if (on) TurnOffMates();
  isActive_ = on;
  if (notify) onChange.Run(this);
}

void UIToggle::TurnOffMates() {
  if (group == 0) return;
  // A mate's onChange may enable, disable or destroy toggles, which would upset a loop over the
  // live list. The copy stays fixed, and a destroyed entry reads as null.
  const std::vector<engine::Ref<UIToggle>> toggles(Enabled().begin(), Enabled().end());
  for (const engine::Ref<UIToggle>& entry : toggles) {
    UIToggle* mate = entry.get();
    if (!mate || mate == this || mate->group != group) continue;
    if (mate->started_) {
      mate->Set(false, true);
    } else {
      mate->startsActive = false;
    }
  }
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UIToggle, "UIToggle", &widgets::DescribeUIToggle)
