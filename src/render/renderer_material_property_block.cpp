#include "render/renderer_material_property_block.h"

ENGINE_DEFINE_TYPE(Vitrel::RendererMaterialPropertyBlock, "Vitrel.RendererMaterialPropertyBlock")
