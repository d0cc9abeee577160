#include "widgets/ui_layout.h"

ENGINE_DEFINE_TYPE(widgets::UIGrid, "UIGrid")
ENGINE_DEFINE_TYPE(widgets::UITable, "UITable")
