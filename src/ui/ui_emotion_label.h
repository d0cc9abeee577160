#pragma once

#include "widgets/ui_label.h"

// A label that shows scene objects inline with its text, in place of marks. So far only the component.
class UIEmotionLabel : public widgets::UILabel {
  ENGINE_OBJECT(UIEmotionLabel, widgets::UILabel)
};
