#include "render/material_property.h"

ENGINE_DEFINE_TYPE(BrumelFramework::MaterialProperty, "BrumelFramework.MaterialProperty")
