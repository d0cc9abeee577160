/*
 * Remembers a label's effect colour once, then switches the label between grey and that colour;
 * GetSelfEffectColor normally comes before the two change methods.
 */
#include "ui/set_label_color_helper.h"

#include "engine/core/game_object.h"

namespace {

void DescribeSetLabelColorHelper(engine::TypeBuilder<SetLabelColorHelper>& type) {
  type.Field("label", &SetLabelColorHelper::label)
      .Field("normalEffectColor", &SetLabelColorHelper::normalEffectColor)
      .Field("gotColor", &SetLabelColorHelper::gotColor);
}

}  // namespace

ENGINE_DEFINE_TYPE(SetLabelColorHelper, "SetLabelColorHelper", &DescribeSetLabelColorHelper)

void SetLabelColorHelper::GetSelfEffectColor() {
  // Without this guard, a call made while the label is grey would store grey as the normal colour.
  if (gotColor) return;
  label = GetComponent<widgets::UILabel>();
  // gotColor stays false here, so a later call tries again.
  if (!label) return;
  normalEffectColor = label->effectColor();
  gotColor = true;
}

void SetLabelColorHelper::ChangeEffectColorToGary() {
  if (widgets::UILabel* shown = label.get()) shown->set_effectColor(kGrey);
}

void SetLabelColorHelper::ChangeEffectColorToNormal() {
  if (widgets::UILabel* shown = label.get()) shown->set_effectColor(normalEffectColor);
}
