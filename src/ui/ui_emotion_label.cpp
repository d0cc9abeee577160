#include "ui/ui_emotion_label.h"

ENGINE_DEFINE_TYPE(UIEmotionLabel, "UIEmotionLabel")
