#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector4.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace Halcyra {

// One more directional light, published every frame as the shader globals "_GlobalDirColor0" (its
// colour) and "_GlobalDirParamter0" (its backward direction, with the intensity as w); disabling it
// zeroes the second.
class AdditionDirectionLight : public engine::Behaviour {
  ENGINE_OBJECT(AdditionDirectionLight, engine::Behaviour)

 public:
  AdditionDirectionLight();

  // Set the two globals directly.
  void updateColor(engine::Color value);
  void updateDirIntensity(engine::Vector4 value);

  // Saved fields.
  engine::Color color = engine::Color::white;
  float intensity = 1.0f;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Transform> tran;
  int colorNameId;
  int paramterNameId;
};

}  // namespace Halcyra
