#include "widgets/ui_tweener.h"

ENGINE_DEFINE_TYPE(widgets::UITweener, "UITweener")
ENGINE_DEFINE_TYPE(widgets::TweenAlpha, "TweenAlpha")
ENGINE_DEFINE_TYPE(widgets::TweenPosition, "TweenPosition")
ENGINE_DEFINE_TYPE(widgets::TweenRotation, "TweenRotation")
ENGINE_DEFINE_TYPE(widgets::TweenScale, "TweenScale")
