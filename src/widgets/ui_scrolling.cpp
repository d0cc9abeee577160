/*
 * Registers four behaviour types under their names, with no describe function for any.
 */
#include "widgets/ui_scrolling.h"

ENGINE_DEFINE_TYPE(widgets::UIScrollView, "UIScrollView")
ENGINE_DEFINE_TYPE(widgets::UIDragScrollView, "UIDragScrollView")
ENGINE_DEFINE_TYPE(widgets::UICenterOnChild, "UICenterOnChild")
ENGINE_DEFINE_TYPE(widgets::SpringPanel, "SpringPanel")
