/*
 * Registers the light as a type and describes its saved fields by name; no lighting is worked out
 * here.
 */
#include "engine/render/light.h"

namespace engine {

namespace {

void DescribeLight(TypeBuilder<Light>& type) {
  type.Field("type", &Light::type)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("cullingMask", &Light::cullingMask);
}

}  // namespace

ENGINE_DEFINE_TYPE(Light, "engine.Light", &DescribeLight)

}  // namespace engine
