#include "render/icon_render.h"

ENGINE_DEFINE_TYPE(Vesk::IconRender, "Vesk.IconRender")
