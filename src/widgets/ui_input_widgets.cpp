#include "widgets/ui_input_widgets.h"

ENGINE_DEFINE_TYPE(widgets::UIInput, "UIInput")
ENGINE_DEFINE_TYPE(widgets::UIToggle, "UIToggle")
ENGINE_DEFINE_TYPE(widgets::UISlider, "UISlider")
