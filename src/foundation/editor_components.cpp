/*
 * Registers the two component types with the engine by name.
 */
#include "foundation/editor_components.h"

ENGINE_DEFINE_TYPE(Halcyra::ImagePreview, "Halcyra.ImagePreview")
ENGINE_DEFINE_TYPE(Halcyra::NestedPrefab, "Halcyra.NestedPrefab")
