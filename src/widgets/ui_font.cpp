#include "widgets/ui_font.h"

ENGINE_DEFINE_TYPE(widgets::UIFont, "UIFont")
