/*
 * Shows 3D models inside a UI widget: a pooled rig with its own camera renders them into a texture
 * that the widget displays. create stores the settings, and the rig is built when the first model
 * can be shown, either in ShowModel or, for a model that came too early, in OnEnable. ShowModelNow
 * then places, scales and lights each model. The slot numbers and the choice of the lit rig are
 * shared with other creators through RenderCamerHolder. Release gives back the slot, the texture
 * and the rig, and after it the creator takes no new model.
 */
#include "render/render_texture_creator.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "assets/game_object_pool.h"
#include "assets/resident_object_manager.h"
#include "engine/assets/render_texture.h"
#include "engine/core/console.h"
#include "engine/core/math/quaternion.h"
#include "engine/render/renderer.h"
#include "luabridge/tools.h"
#include "render/render_camer_holder.h"
#include "widgets/ui_event_listener.h"
#include "world/actor_object.h"
#include "world/camera_flow.h"

ENGINE_DEFINE_TYPE(Vesk::RenderTextureCreator, "Vesk.RenderTextureCreator")

namespace Vesk {

namespace {

constexpr float kDefaultModelHeight = 2.0f;
constexpr float kDragDegreesPerUnit = -0.3f;
constexpr int kRigCameraLayer = 1;
// The numbers a preview texture takes: formats 32-bit ARGB, depth and half-float ARGB (the first three
// of the render layer's formats), and every wrap and filter mode.
constexpr int kTextureFormats = 3;
constexpr int kWrapModes = 4;
constexpr int kFilterModes = 3;

// The number when it is one of the first `count`, else 0 with a warning.
int Listed(int number, int count, const char* what) {
  // With a count of 3 the numbers 0, 1 and 2 pass; 3 or -1 gives 0, so the casts to engine enums
  // never see an unlisted number.
  if (number >= 0 && number < count) return number;
  engine::Debug::LogWarning(std::string("RenderTextureCreator: ") + what + " " + std::to_string(number) +
                            " is not one of 0 to " + std::to_string(count - 1) + "; 0 is used");
  return 0;
}

bool Lists(const std::vector<engine::Ref<engine::GameObject>>& models, const engine::GameObject* model) {
  return std::any_of(models.begin(), models.end(), [model](const engine::Ref<engine::GameObject>& listed) {
    return listed.get() == model;
  });
}

// Children last first, each destroyed by `destroy`.
template <class Destroy>
void DestroyChildren(engine::Transform* transform, Destroy destroy) {
  if (!transform) return;
  // Going down keeps the indices valid when destroy removes a child at once: of three children, 2,
  // 1 and 0 are visited, while going up would skip one after each removal.
  for (int i = transform->childCount() - 1; i >= 0; --i) destroy(transform->GetChild(i)->gameObject());
}

}  // namespace

RenderTextureCreator* RenderTextureCreator::create(engine::GameObject* owner, const std::string& type,
                                                   float sizeX, float sizeY, float texScale, int antiAl,
                                                   float uvRate) {
  if (!owner) return nullptr;
  auto* creator = owner->GetComponent<RenderTextureCreator>();
  // A second call on the same owner reuses the component and overwrites its settings; size and
  // uvRate are read while the rig is built, so later values do not alter a texture already made.
  if (!creator) creator = owner->AddComponent<RenderTextureCreator>();
  creator->tex_owner = engine::Ref<engine::GameObject>(owner);
  creator->type = type;
  creator->size = {sizeX, sizeY};
  creator->texScale = texScale;
  creator->antiAl = antiAl;
  creator->uvRate = uvRate;
  return creator;
}

void RenderTextureCreator::SetRenderTextureParam(int antiAliasing, int rendertextureformat, int depthbuffer,
                                                 int wrapmode, int filtermodel) {
  render_antiAliasing = antiAliasing;
  render_rendertextureformat = rendertextureformat;
  render_depthbuffer = depthbuffer;
  render_wrapmode = wrapmode;
  render_filtermodel = filtermodel;
}

void RenderTextureCreator::SetCameraParam(int fieldOfView, int farClipPlane, int layer_start, int offset) {
  camera_fieldOfView = fieldOfView;
  camera_farClipPlane = farClipPlane;
  s_layer_start = layer_start;
  s_camera_offset = offset;
}

void RenderTextureCreator::ShowModel(engine::GameObject* model, const std::string& name, bool adjust,
                                     float base_height) {
  if (have_release) {
    for (const engine::Ref<engine::GameObject>& listed : ModelGameObject) {
      if (listed) engine::Object::Destroy(listed.get());
    }
    return;
  }
  // Until OnEnable has run only one model can wait, so a later call replaces it. OnDisable does
  // not clear have_enable, so a model given while the creator is disabled again goes straight to
  // the rig.
  if (!have_enable) {
    add_model = engine::Ref<engine::GameObject>(model);
    model_name = name;
    model_adjust = adjust;
    model_base_height = base_height;
    return;
  }
  if (is_first_create) {
    CreateRig();
    is_first_create = false;
  }
  if (model) ShowModelNow(*model, name, adjust, base_height);
  add_model = nullptr;
  model_name.clear();
}

void RenderTextureCreator::OnEnable() {
  if (have_release) return;
  if (add_model && is_first_create) {
    CreateRig();
    engine::GameObject* waiting = add_model.get();
    add_model = nullptr;
    ShowModelNow(*waiting, model_name, model_adjust, model_base_height);
    model_name.clear();
    is_first_create = false;
  }
  have_enable = true;
  if (engine::Transform* root = rig()) {
    root->gameObject()->SetActive(true);
    // A rig just built is already listed by CreateRig, and AddCamera ignores the repeat. After an
    // OnDisable this call puts the rig back, at the end of the list.
    RenderCamerHolder::AddCamera(root->gameObject());
    RenderCamerHolder::SetLight();
  }
}

void RenderTextureCreator::OnDisable() {
  if (engine::Transform* root = rig()) {
    root->gameObject()->SetActive(false);
    RenderCamerHolder::RemoveCamera(root->gameObject());
    RenderCamerHolder::SetLight();
  }
}

// The steps depend on each other: SetupCamera finds the camera that MakeTargetTexture gives a
// texture, ShowOnWidget needs that texture and the widget, and TakeSlot sets the number by which
// ShowModelNow places the rig. Without a rig from the pool nothing is set, and ShowModelNow logs
// the error.
void RenderTextureCreator::CreateRig() {
  GameObjectPool* pool = GameObjectPool::Singleton();
  engine::GameObject* rigRoot = pool ? pool->Get(RenderCamerHolder::GetRenderCamera(), nullptr) : nullptr;
  if (!rigRoot) return;
  s_renderCamerHolder = engine::Ref<engine::Transform>(rigRoot->transform());
  lightCollection = engine::Ref<RenderTextureQuality>(rigRoot->GetComponent<RenderTextureQuality>());
  rigRoot->transform()->set_localPosition(engine::Vector3::zero);
  rigRoot->transform()->set_localRotation(engine::Quaternion::identity);
  if (ResidentObjectManager* resident = ResidentObjectManager::Singleton()) resident->ResidentObject(rigRoot);
  SetupCamera(*rigRoot);
  MakeTargetTexture();
  m_uiTexture =
      engine::Ref<widgets::UITexture>(tex_owner ? tex_owner->GetComponent<widgets::UITexture>() : nullptr);
  // Models hang under the rig's child named like type; if there is none, parent is null and models
  // keep the parent they came with.
  parent = engine::Ref<engine::Transform>(rigRoot->transform()->Find(type));
  ShowOnWidget();
  RenderCamerHolder::AddCamera(rigRoot);
  RenderCamerHolder::SetLight();
  destory_renderCamerHolder = s_renderCamerHolder;
  ListenToWidget();
  TakeSlot();
}

void RenderTextureCreator::SetupCamera(engine::GameObject& rigRoot) {
  engine::Transform* cameraObject = rigRoot.transform()->Find("camera");
  m_renderCamera = engine::Ref<engine::Camera>(
      cameraObject ? cameraObject->gameObject()->GetComponent<engine::Camera>() : nullptr);
  engine::Camera* camera = m_renderCamera.get();
  if (!camera) return;
  camera->gameObject()->set_layer(kRigCameraLayer);
  camera->cullingMask = 1 << kRigCameraLayer;
  camera->fieldOfView = static_cast<float>(camera_fieldOfView);
  camera->farClipPlane = static_cast<float>(camera_farClipPlane);
}

void RenderTextureCreator::MakeTargetTexture() {
  engine::Camera* camera = m_renderCamera.get();
  if (!camera) return;
  // Fractions are cut off: 255.8 becomes 255 and 0.9 becomes 0. A side below 1 makes no texture,
  // so the camera ends up with none and the error at the end is logged.
  const int width = static_cast<int>(size.x);
  const int height = static_cast<int>(size.y);
  std::shared_ptr<engine::RenderTexture> texture;
  if (width >= 1 && height >= 1) {
    const auto format = static_cast<engine::RenderTextureFormat>(
        Listed(render_rendertextureformat, kTextureFormats, "render texture format"));
    texture = std::make_shared<engine::RenderTexture>(width, height, render_depthbuffer, format);
    texture->set_antiAliasing(render_antiAliasing);
    texture->set_filterMode(
        static_cast<engine::FilterMode>(Listed(render_filtermodel, kFilterModes, "filter mode")));
    texture->set_wrapMode(
        static_cast<engine::TextureWrapMode>(Listed(render_wrapmode, kWrapModes, "wrap mode")));
  }
  // A reused rig still holds the texture of its last creator.
  DestroyTargetTexture();
  camera->set_targetTexture(texture);
  if (!camera->targetTexture()) engine::Debug::LogError("Camera targetTexture is Null");
}

void RenderTextureCreator::ShowOnWidget() {
  widgets::UITexture* widget = m_uiTexture.get();
  if (!widget) return;
  engine::Camera* camera = m_renderCamera.get();
  widget->set_mainTexture(camera ? camera->targetTexture() : nullptr);
  // Cuts equal strips off the left and right: a uvRate of 0.2 gives x = 0.1 and width 0.8 at full
  // height.
  widget->set_uvRect({uvRate * 0.5f, 0.0f, 1.0f - uvRate, 1.0f});
}

void RenderTextureCreator::ListenToWidget() {
  UIEventListener* listener = UIEventListener::Get(tex_owner.get());
  if (!listener) return;
  // The listener keeps a reference, not this, so a drag that arrives after the creator is
  // destroyed does nothing.
  engine::Ref<RenderTextureCreator> self(this);
  listener->onDrag.Add([self](engine::GameObject*, engine::Vector2 delta) {
    if (RenderTextureCreator* creator = self.get()) creator->OnDrag(delta);
  });
  listener->onClick.Add([](engine::GameObject*) {
    // Looked up at click time, so a handler set after the rig was built still runs.
    const auto handler = onClick.find(key);
    if (handler != onClick.end() && handler->second) {
      const ClickHandler run = handler->second;  // the handler may replace itself
      run();
    }
  });
}

void RenderTextureCreator::TakeSlot() {
  // The count alone could repeat a number after a release. With s_layer_start 10, two creators get
  // 11 and 12; when the first leaves, the count falls to 1, the next creator computes 10 + 2 = 12,
  // finds 12 taken and gets 13.
  RenderCamerHolder::now_layer += 1;
  now_layer = s_layer_start + RenderCamerHolder::now_layer;
  for (const int taken : RenderCamerHolder::layers) {
    if (taken >= now_layer) now_layer = taken + 1;
  }
  RenderCamerHolder::layers.push_back(now_layer);
  took_slot = true;
}

void RenderTextureCreator::ShowModelNow(engine::GameObject& model, const std::string& name, bool adjust,
                                        float base_height) {
  if (!rig()) {
    engine::Debug::LogError("RenderTextureCreator::ShowModel error!no preview rig!model=" + model.name(),
                            this);
    return;
  }
  if (parent) model.transform()->SetParent(parent.get(), false);
  now_name = name;
  s_renderDict[name] = now_layer;
  // Comes before the layer step below, which copies the camera's layer to the model; a model given
  // the camera's earlier layer could fall outside the new mask.
  PlaceCameraForSlot(now_layer);
  const float scale = ModelScale(model, adjust, base_height);
  s_renderscale[name] = scale;
  SetParentScale(scale);
  for (auto* skinned : model.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    skinned->set_receiveShadows(true);
    skinned->set_shadowCastingMode(engine::ShadowCastingMode::On);
  }
  if (engine::Camera* camera = m_renderCamera.get())
    BrumelFramework::Tools::setLayerRecursively(&model, camera->gameObject()->layer());
  // The model is off while its pose is reset, so components that start up on SetActive(true) find
  // it in its final place.
  model.SetActive(false);
  model.transform()->set_localRotation(engine::Quaternion::Euler(0.0f, -180.0f, 0.0f));
  model.transform()->set_localPosition(engine::Vector3::zero);
  model.transform()->set_localScale(engine::Vector3::one);
  model.SetActive(true);
  if (RenderTextureQuality* lighting = lightCollection.get()) lighting->ApplyConfig(type, &model);
  // ChangeShowModel and FindModel look models up by this name, so it must match the key used in
  // s_renderscale. An empty name leaves the model its own.
  if (!name.empty()) model.set_name(name);
  if (!Lists(ModelGameObject, &model)) ModelGameObject.emplace_back(&model);
}

// Preview cameras share the one layer s_layer_start, so distance is what keeps models out of other
// cameras' view: with an offset of 100 and a start of 10, slot 12 puts the camera's parent at x =
// 200.
void RenderTextureCreator::PlaceCameraForSlot(int slotNumber) {
  engine::Camera* camera = m_renderCamera.get();
  if (!camera) return;
  camera->gameObject()->set_layer(s_layer_start);
  camera->cullingMask = static_cast<int32_t>(1u << (s_layer_start & 31));
  if (engine::Transform* root = camera->transform()->parent()) {
    root->set_localPosition({static_cast<float>(s_camera_offset * (slotNumber - s_layer_start)), 0.0f, 0.0f});
  }
}

float RenderTextureCreator::ModelScale(engine::GameObject& model, bool adjust, float base_height) const {
  if (!adjust) return 1.0f;
  const auto* actor = model.GetComponent<ActorObject>();
  if (!actor) {
    engine::Debug::LogWarning("RenderTextureCreator::ShowModel: " + model.name() + " is no actor; scale 1",
                              this);
    return 1.0f;
  }
  const float height = actor->topPoint ? actor->topPoint->localPosition().y : kDefaultModelHeight;
  // Written as a negation so that NaN is refused along with zero and negative heights; the
  // division below needs a positive value.
  if (!(height > 0.0f)) {
    engine::Debug::LogWarning("RenderTextureCreator::ShowModel: the top point of " + model.name() +
                                  " is not above 0 (" + std::to_string(height) + "); scale 1",
                              this);
    return 1.0f;
  }
  // A base_height of 2 and a top point at 4 give 0.5, so the model appears 2 high.
  return base_height / height;
}

void RenderTextureCreator::SetParentScale(float scale) {
  if (engine::Transform* modelParent = parent.get()) modelParent->set_localScale({scale, scale, scale});
}

void RenderTextureCreator::ChangeShowModel(const std::string& name) {
  now_name = name;
  for (const engine::Ref<engine::GameObject>& model : ModelGameObject) {
    if (model) model->SetActive(model->name() == name);
  }
  const auto scale = s_renderscale.find(name);
  // The scale sits on the shared parent, not on the model, so it has to follow the model that is
  // shown. An unknown name hides the listed models and leaves the scale as it was.
  if (scale != s_renderscale.end()) SetParentScale(scale->second);
}

void RenderTextureCreator::SetModelCameraFlow(engine::GameObject* model, float y, float z) {
  engine::Camera* camera = m_renderCamera.get();
  auto* follower = camera ? camera->gameObject()->GetComponent<CameraFlow>() : nullptr;
  if (!follower) return;
  follower->character = engine::Ref<engine::Transform>(model ? model->transform() : nullptr);
  follower->cameraposition_y = y;
  follower->cameraposition_z = z;
}

void RenderTextureCreator::RemoveModelCameraFlow() {
  engine::Camera* camera = m_renderCamera.get();
  if (!camera) return;
  camera->transform()->set_localPosition(engine::Vector3::zero);
  if (auto* follower = camera->gameObject()->GetComponent<CameraFlow>()) follower->character = nullptr;
}

void RenderTextureCreator::ReSetLayer(int layer) {
  for (const engine::Ref<engine::GameObject>& model : ModelGameObject) {
    if (model) BrumelFramework::Tools::setLayerRecursively(model.get(), layer);
  }
}

void RenderTextureCreator::SetOnClick(const std::string& eventName, ClickHandler handler) {
  onClick[eventName] = std::move(handler);
}

void RenderTextureCreator::Release() {
  // Runs once, and its order matters: the slot number, the camera and the rig are used before the
  // references to them are cleared, and the texture goes before the pool can hand the rig to
  // another creator.
  if (have_release) return;
  have_release = true;
  if (took_slot) {
    RenderCamerHolder::now_layer -= 1;
    auto& layers = RenderCamerHolder::layers;
    const auto mine = std::find(layers.begin(), layers.end(), now_layer);
    if (mine != layers.end()) layers.erase(mine);
  }
  if (RenderTextureQuality* lighting = lightCollection.get()) lighting->Release();
  engine::Transform* root = rig();
  if (root) {
    s_renderDict.clear();
    s_renderscale.clear();
    ModelGameObject.clear();
  }
  DestroyTargetTexture();
  if (root) {
    // The rig leaves the screen with its creator, so its light goes to the next rig.
    RenderCamerHolder::RemoveCamera(root->gameObject());
    RenderCamerHolder::SetLight();
    if (GameObjectPool* pool = GameObjectPool::Singleton()) pool->Release(root->gameObject());
  }
  // The rig may serve another creator now.
  s_renderCamerHolder = nullptr;
  destory_renderCamerHolder = nullptr;
  m_renderCamera = nullptr;
  parent = nullptr;
  lightCollection = nullptr;
}

void RenderTextureCreator::DestroyTargetTexture() {
  engine::Camera* camera = m_renderCamera.get();
  if (!camera || !camera->targetTexture()) return;
  // The copy keeps the texture alive after the camera lets go of it, which comes first so that the
  // camera is not left pointing at a destroyed texture.
  const std::shared_ptr<engine::RenderTexture> old = camera->targetTexture();
  camera->set_targetTexture(nullptr);
  old->Release();
  engine::Object::Destroy(old.get());
}

bool RenderTextureCreator::run() const {
  const engine::Camera* camera = m_renderCamera.get();
  // Tells the camera object's own switch, so it can be true while a parent is inactive.
  return camera && camera->gameObject()->activeSelf();
}

void RenderTextureCreator::set_run(bool value) {
  if (engine::Camera* camera = m_renderCamera.get()) camera->gameObject()->SetActive(value);
}

void RenderTextureCreator::DelModels() {
  DestroyChildren(parent.get(), [](engine::GameObject* child) { engine::Object::Destroy(child); });
}

void RenderTextureCreator::DelModelsZPADD() {
  engine::Camera* camera = m_renderCamera.get();
  DestroyChildren(camera ? camera->transform() : nullptr,
                  [](engine::GameObject* child) { engine::Object::DestroyImmediate(child); });
}

bool RenderTextureCreator::DelModel(const std::string& name) {
  engine::GameObject* model = FindModel(name);
  if (!model) return false;
  engine::Object::Destroy(model);
  return true;
}

engine::GameObject* RenderTextureCreator::FindModel(const std::string& name) const {
  if (name.empty() || !parent) return nullptr;
  engine::Transform* found = parent->Find(name);
  return found ? found->gameObject() : nullptr;
}

void RenderTextureCreator::OnDrag(engine::Vector2 delta) {
  engine::GameObject* model = FindModel(now_name);
  if (!model) return;
  engine::Transform* shown = model->transform();
  // Only the x part counts: a drag of 10 turns the model by -3 degrees. Multiplying from the left
  // turns it about its parent's Y axis, whatever rotation it already has.
  shown->set_localRotation(engine::Quaternion::Euler(0.0f, delta.x * kDragDegreesPerUnit, 0.0f) *
                           shown->localRotation());
}

}  // namespace Vesk
