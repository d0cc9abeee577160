#include "render/render_texture_creator.h"

ENGINE_DEFINE_TYPE(Vesk::RenderTextureCreator, "Vesk.RenderTextureCreator")
