/*
 * Defines the sky component's engine type, with its material as saved field.
 */
#include "engine/render/skybox.h"

namespace engine {

namespace {

void DescribeSkybox(TypeBuilder<Skybox>& type) { type.Field("material", &Skybox::material); }

}  // namespace

ENGINE_DEFINE_TYPE(Skybox, "engine.Skybox", &DescribeSkybox)

}  // namespace engine
