#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace Vitrel {

// A hidden orthographic projector looking straight down that follows an object chosen by Lua and
// publishes its world-to-projector matrix as the shader global
// "VTL_SceneTopLightWorld2ProjectorMatrix" (the identity while it is disabled), beside the globals
// of the top light's intensity and power. One lives for the whole run once asked for.
class TopLightProjector : public engine::Behaviour {
  ENGINE_OBJECT(TopLightProjector, engine::Behaviour)

 public:
  static constexpr float kDefaultRange = 15.0f;

  // The projector, made on first use on the hidden object "P_TopLightProjector".
  static TopLightProjector& singleton();
  // The next three do nothing outside play mode.
  static void SetEnable(bool enable);
  // A range of 0 or one that is not finite keeps the previous range, with a warning.
  static void SetRange(float range);
  static void SetPosTracking(engine::GameObject* obj);
  static void SetIntensity(float intensity);
  static void SetPower(float power);
  // The projection (2/range across, -2 in depth) times the projector's world-to-local matrix.
  static engine::Matrix4x4 GetProjectorMatrix();

  float range() const { return range_; }
  engine::GameObject* trackingObject() const { return trackingObj.get(); }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  engine::Matrix4x4 ProjectorMatrix() const;

  engine::Ref<engine::GameObject> trackingObj;
  float range_ = kDefaultRange;
  engine::Ref<engine::Transform> trackingTran;
  engine::Ref<engine::Transform> cacheTran;
  bool transformDirty = false;
};

}  // namespace Vitrel
