/*
 * Keeps one hidden, downward-facing object that follows a tracked object and publishes its
 * world-to-projector matrix as a shader global. The static setters create that object on demand
 * and record changes on it; LateUpdate does the upload, and only when the target has moved or a
 * change marked the matrix dirty. Intensity and power go straight to shader globals without
 * needing the object.
 */
#include "render/top_light_projector.h"

#include <cmath>
#include <string>

#include "engine/core/application.h"
#include "engine/core/console.h"
#include "render/shader_param_handler.h"
#include "render/shader_property_name.h"

namespace Vitrel {

ENGINE_DEFINE_TYPE(TopLightProjector, "Vitrel.TopLightProjector")

namespace {

engine::Ref<TopLightProjector> p_Singleton;

}  // namespace

TopLightProjector& TopLightProjector::singleton() {
  // A projector that no longer exists reads as null here, so the next call builds a new one.
  if (TopLightProjector* live = p_Singleton.get()) return *live;
  engine::GameObject* object = engine::GameObject::Create("P_TopLightProjector");
  engine::Object::DontDestroyOnLoad(object);
  object->set_hideFlags(engine::HideFlags::HideInHierarchy);
  object->transform()->set_rotation(engine::Quaternion::LookRotation(-engine::Vector3::up));
  auto* projector = object->AddComponent<TopLightProjector>();
  p_Singleton = engine::Ref<TopLightProjector>(projector);
  return *projector;
}

void TopLightProjector::SetEnable(bool enable) {
  if (!engine::Application::isPlaying()) return;
  TopLightProjector& projector = singleton();
  projector.set_enabled(enable);
  // OnDisable overwrites the global with identity, so the next LateUpdate must upload again even
  // if the target stands still.
  projector.transformDirty = true;
}

void TopLightProjector::SetRange(float range) {
  if (!engine::Application::isPlaying()) return;
  TopLightProjector& projector = singleton();
  // The range is a divisor in ProjectorMatrix: zero, infinity or NaN would spoil the matrix, so
  // the old value stays.
  if (range == 0.0f || !std::isfinite(range)) {
    engine::Debug::LogWarning("TopLightProjector::SetRange keeps range " + std::to_string(projector.range_) +
                              " instead of " + std::to_string(range));
    return;
  }
  projector.range_ = range;
  projector.transformDirty = true;
}

void TopLightProjector::SetPosTracking(engine::GameObject* obj) {
  if (!engine::Application::isPlaying()) return;
  TopLightProjector& projector = singleton();
  projector.trackingObj = engine::Ref<engine::GameObject>(obj);
  // A null object clears the tracking; LateUpdate then returns early and the last uploaded matrix
  // stays in place.
  projector.trackingTran = engine::Ref<engine::Transform>(obj ? obj->transform() : nullptr);
}

void TopLightProjector::SetIntensity(float intensity) {
  ShaderParamHandler::SetGlobalFloat(ShaderPropertyName::SCENE_TOP_LIGHT_INTENSITY, intensity);
}

void TopLightProjector::SetPower(float power) {
  ShaderParamHandler::SetGlobalFloat(ShaderPropertyName::SCENE_TOP_LIGHT_POWER, power);
}

engine::Matrix4x4 TopLightProjector::GetProjectorMatrix() { return singleton().ProjectorMatrix(); }

engine::Matrix4x4 TopLightProjector::ProjectorMatrix() const {
  engine::Matrix4x4 projection = engine::Matrix4x4::identity;
  // The range is the full width covered: with range 10 the scale is 0.2, so local x from -5 to 5
  // maps to -1 to 1.
  projection(0, 0) = 2.0f / range_;
  projection(1, 1) = 2.0f / range_;
  projection(2, 2) = -2.0f;
  // Multiplied right to left: world to local space first, then the scaling.
  return projection * cacheTran->worldToLocalMatrix();
}

// ProjectorMatrix and LateUpdate dereference cacheTran unchecked, so it must be set before either
// runs.
void TopLightProjector::Awake() { cacheTran = engine::Ref<engine::Transform>(transform()); }

void TopLightProjector::LateUpdate() {
  engine::Transform* tracked = trackingTran.get();
  if (!tracked) return;
  if (!transformDirty && tracked->position() == cacheTran->position()) return;
  // Move first, because ProjectorMatrix reads this transform. It also makes the positions equal,
  // which lets the test above skip later frames.
  cacheTran->set_position(tracked->position());
  ShaderParamHandler::SetGlobalMatrix(ShaderPropertyName::SCENE_TOP_LIGHT_WORLD2PROJECTOR_MATRIX,
                                      ProjectorMatrix());
  transformDirty = false;
}

void TopLightProjector::OnDisable() {
  ShaderParamHandler::SetGlobalMatrix(ShaderPropertyName::SCENE_TOP_LIGHT_WORLD2PROJECTOR_MATRIX,
                                      engine::Matrix4x4::identity);
}

}  // namespace Vitrel
