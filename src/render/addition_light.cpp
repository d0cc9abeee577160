/*
 * Writes a light's colour and reversed direction to the shader globals of its slot when the
 * component is enabled or a property is set, not every frame. The same values can go into a
 * renderer's property block through FillMaterialPropertyBlock, and both routes share
 * PublishedColor and PublishedDirection. Turning the transform does not by itself update the
 * globals; that takes another Refresh.
 */
#include "render/addition_light.h"

#include <memory>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "render/renderer_material_property_block.h"
#include "render/set_property_attribute.h"
#include "render/shader_param_handler.h"
#include "render/shader_property_name.h"

namespace Vitrel {

namespace {

void DescribeAdditionLight(engine::TypeBuilder<AdditionLight>& type) {
  type.Field("color", &AdditionLight::color)
      .Attribute(std::make_shared<SetPropertyAttribute>("Color"))
      .Field("intensity", &AdditionLight::intensity)
      .Attribute(std::make_shared<SetPropertyAttribute>("Intensity"))
      .Field("layer", &AdditionLight::layer)
      .Attribute(std::make_shared<SetPropertyAttribute>("Layer"));
}

}  // namespace

ENGINE_DEFINE_TYPE(AdditionLight, "Vitrel.AdditionLight", &DescribeAdditionLight)

void AdditionLight::set_Color(engine::Color value) {
  color = value;
  PublishColor();
}

void AdditionLight::set_Intensity(float value) {
  intensity = value;
  // The intensity has no global of its own: it is multiplied into the colour, so the colour is
  // what must be published again.
  PublishColor();
}

void AdditionLight::set_Layer(LightLayer value) {
  layer = value;
  // In play mode this light alone publishes again. Otherwise the lights of all the engine's scenes
  // do, and where two share a slot, the one visited last sets its globals.
  if (engine::Application::isPlaying()) {
    Refresh();
  } else {
    RefreshAll();
  }
}

void AdditionLight::Refresh() {
  PublishDirection();
  PublishColor();
}

void AdditionLight::RefreshAll() {
  for (engine::Scene* scene : engine::Engine::Instance().scenes()) {
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
      for (AdditionLight* light : root->GetComponentsInChildren<AdditionLight>(true)) light->Refresh();
    }
  }
}

void AdditionLight::FillMaterialPropertyBlock(RendererMaterialPropertyBlock& block) {
  block.SetVector(ShaderPropertyName::GetAdditionLightDir(slot()), PublishedDirection(), false);
  block.SetColor(ShaderPropertyName::GetAdditionLightColor(slot()), PublishedColor(), false);
}

// The slot is passed in and not taken from a light, so a caller can also remove the entries of a
// slot that a light no longer uses.
void AdditionLight::CleanMaterialPropertyBlock(int slot, RendererMaterialPropertyBlock& block) {
  block.RemoveVector(ShaderPropertyName::GetAdditionLightDir(slot), false);
  block.RemoveColor(ShaderPropertyName::GetAdditionLightColor(slot), false);
}

void AdditionLight::Awake() { tran = engine::Ref<engine::Transform>(transform()); }

void AdditionLight::OnEnable() { Refresh(); }

void AdditionLight::OnDisable() {
  // Black takes the light's contribution out of the slot, which would otherwise keep the last
  // colour; the direction global is left as it was.
  ShaderParamHandler::SetGlobalColor(ShaderPropertyName::GetAdditionLightColor(slot()),
                                     engine::Color(0, 0, 0, 1));
}

engine::Color AdditionLight::PublishedColor() const {
  // Alpha is scaled along with the rest and nothing is clamped here: (1, 0.5, 0, 1) at intensity 2
  // becomes (2, 1, 0, 2).
  return engine::Color(color.r * intensity, color.g * intensity, color.b * intensity, color.a * intensity);
}

engine::Vector4 AdditionLight::PublishedDirection() const {
  // tran is empty until Awake has run, and a setter or RefreshAll can reach this light before
  // that, so transform() is the fallback.
  engine::Vector3 backward = -(tran ? tran->forward() : transform()->forward());
  return engine::Vector4(backward.x, backward.y, backward.z, 0.0f);
}

void AdditionLight::PublishColor() {
  ShaderParamHandler::SetGlobalColor(ShaderPropertyName::GetAdditionLightColor(slot()), PublishedColor());
}

void AdditionLight::PublishDirection() {
  ShaderParamHandler::SetGlobalVector(ShaderPropertyName::GetAdditionLightDir(slot()), PublishedDirection());
}

}  // namespace Vitrel
