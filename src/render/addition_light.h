#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace Vitrel {

class RendererMaterialPropertyBlock;

// The addition-light slot a light publishes to.
enum class LightLayer { Light0 = 0, Light1 = 1, Light2 = 2, Light3 = 3 };

// One of up to four extra directional lights, published as the shader globals of its slot: the
// colour "VTL_GAdditionLightColor<n>" = colour × intensity and the direction
// "VTL_GAdditionLightDir<n>" = the light's backward direction with w 0. It publishes when enabled
// and on Refresh (the direction only then, not every frame); disabling it turns the slot's colour
// black. It can also write itself into one renderer's property block.
class AdditionLight : public engine::Behaviour {
  ENGINE_OBJECT(AdditionLight, engine::Behaviour)

 public:
  static constexpr int MaxCount = 4;

  engine::Color Color() const { return color; }
  // Publishes the colour.
  void set_Color(engine::Color value);
  float Intensity() const { return intensity; }
  // Publishes the colour.
  void set_Intensity(float value);
  LightLayer Layer() const { return layer; }
  // Publishes both values of this light while playing; in the editor every addition light does.
  void set_Layer(LightLayer value);

  void Refresh();
  // Every addition light of the loaded scenes publishes.
  static void RefreshAll();
  // Writes this light's direction and colour under its slot's names, without activating.
  void FillMaterialPropertyBlock(RendererMaterialPropertyBlock& block);
  // Removes both values of the slot, without activating.
  static void CleanMaterialPropertyBlock(int slot, RendererMaterialPropertyBlock& block);

  // Saved fields, in this order.
  engine::Color color = engine::Color::white;
  float intensity = 1.0f;
  LightLayer layer = LightLayer::Light0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int slot() const { return static_cast<int>(layer); }
  engine::Color PublishedColor() const;
  engine::Vector4 PublishedDirection() const;
  void PublishColor();
  void PublishDirection();

  engine::Ref<engine::Transform> tran;
};

}  // namespace Vitrel
