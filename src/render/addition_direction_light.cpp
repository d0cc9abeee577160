/*
 * Looks up the two shader property ids once, in the constructor, and reuses them for the global
 * writes that Update makes. Changes to the fields or the transform therefore take effect at the
 * next Update, without a setter.
 */
#include "render/addition_direction_light.h"

#include "engine/assets/shader.h"

namespace Halcyra {

namespace {

void DescribeAdditionDirectionLight(engine::TypeBuilder<AdditionDirectionLight>& type) {
  type.Field("color", &AdditionDirectionLight::color).Field("intensity", &AdditionDirectionLight::intensity);
}

}  // namespace

ENGINE_DEFINE_TYPE(AdditionDirectionLight, "Halcyra.AdditionDirectionLight", &DescribeAdditionDirectionLight)

AdditionDirectionLight::AdditionDirectionLight()
    : colorNameId(engine::Shader::PropertyToID("_GlobalDirColor0")),
      paramterNameId(engine::Shader::PropertyToID("_GlobalDirParamter0")) {}

void AdditionDirectionLight::updateColor(engine::Color value) {
  engine::Shader::SetGlobalColor(colorNameId, value);
}

void AdditionDirectionLight::updateDirIntensity(engine::Vector4 value) {
  engine::Shader::SetGlobalVector(paramterNameId, value);
}

void AdditionDirectionLight::Awake() { tran = engine::Ref<engine::Transform>(transform()); }

void AdditionDirectionLight::Update() {
  updateColor(color);
  // A light facing (0, -1, 0) with intensity 2 is published as (0, 1, 0, 2).
  engine::Vector3 backward = -tran->forward();
  updateDirIntensity(engine::Vector4(backward, intensity));
}

// Shader globals keep their last value once Update stops, so the intensity in w has to be cleared
// here; the colour global stays as it was.
void AdditionDirectionLight::OnDisable() { updateDirIntensity(engine::Vector4()); }

}  // namespace Halcyra
