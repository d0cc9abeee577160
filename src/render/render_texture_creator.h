#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "render/render_texture_quality.h"
#include "widgets/ui_texture.h"

namespace Vesk {

// Shows 3D models on a texture widget: takes a preview rig from the pool, renders its camera into a
// render texture of its own that the widget shows, parents the models inside the rig, turns the shown
// model when the widget is dragged and runs the shared click handler when it is clicked. Each creator
// takes a numbered slot that places its rig at its own offset along x. Nothing is made before the
// first enable; Release gives everything back once.
class RenderTextureCreator : public engine::Behaviour {
  ENGINE_OBJECT(RenderTextureCreator, engine::Behaviour)

 public:
  using ClickHandler = std::function<void()>;

  static inline const std::string key = "click";
  // Click handlers shared by every creator, by event name.
  static inline std::map<std::string, ClickHandler> onClick;

  // Null for a null owner; else the owner's creator (added when it has none) with the values stored.
  static RenderTextureCreator* create(engine::GameObject* owner, const std::string& type, float sizeX,
                                      float sizeY, float texScale, int antiAl, float uvRate);

  // Stored for the rig's creation.
  void SetRenderTextureParam(int antiAliasing, int rendertextureformat, int depthbuffer, int wrapmode,
                             int filtermodel);
  void SetCameraParam(int fieldOfView, int farClipPlane, int layer_start, int offset);
  // After Release: destroys the listed models. Once enabled: makes the rig on the first call, then
  // shows the model. Before that: keeps it for the first enable, the last one given winning.
  void ShowModel(engine::GameObject* model, const std::string& name, bool adjust, float base_height);
  // Only the listed models of that name stay active; the model parent takes the name's scale.
  void ChangeShowModel(const std::string& name);
  // The camera's follower follows the model at offsets y and z; Remove stops it and resets the camera.
  void SetModelCameraFlow(engine::GameObject* model, float y, float z);
  void RemoveModelCameraFlow();
  // Every listed model and its descendants take the layer.
  void ReSetLayer(int layer);
  static void SetOnClick(const std::string& eventName, ClickHandler handler);
  // Gives back the slot, the lighting, the texture and the rig; once.
  void Release();

  // Whether the camera's object is active; false without a camera.
  bool run() const;
  void set_run(bool value);
  // Destroy the model parent's children (at the end of the frame) or the camera object's children
  // (at once), last first.
  void DelModels();
  void DelModelsZPADD();
  // The model parent's child of that name, destroyed at the end of the frame; whether there was one.
  bool DelModel(const std::string& name);
  // Null for an empty name or without a model parent.
  engine::GameObject* FindModel(const std::string& name) const;

  int start_layer() const { return s_layer_start; }
  engine::Camera* renderCamera() const { return m_renderCamera.get(); }
  widgets::UITexture* uiTexture() const { return m_uiTexture.get(); }
  // The rig root while the creator holds a rig.
  engine::Transform* rig() const { return destory_renderCamerHolder.get(); }
  int slot() const { return now_layer; }
  bool haveRelease() const { return have_release; }
  const std::map<std::string, int>& renderDict() const { return s_renderDict; }
  const std::map<std::string, float>& renderScale() const { return s_renderscale; }
  const std::vector<engine::Ref<engine::GameObject>>& models() const { return ModelGameObject; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Release(); }

 private:
  void CreateRig();
  void SetupCamera(engine::GameObject& rigRoot);
  void MakeTargetTexture();
  void ShowOnWidget();
  void ListenToWidget();
  void TakeSlot();
  void ShowModelNow(engine::GameObject& model, const std::string& name, bool adjust, float base_height);
  void PlaceCameraForSlot(int slotNumber);
  float ModelScale(engine::GameObject& model, bool adjust, float base_height) const;
  void SetParentScale(float scale);
  void OnDrag(engine::Vector2 delta);
  void DestroyTargetTexture();

  int s_layer_start = 0;
  int s_camera_offset = 0;
  bool have_release = false;
  bool have_enable = false;
  bool is_first_create = true;
  bool took_slot = false;
  std::string now_name;
  std::map<std::string, int> s_renderDict;
  std::map<std::string, float> s_renderscale;
  engine::Ref<RenderTextureQuality> lightCollection;
  int now_layer = 0;
  engine::Ref<engine::Camera> m_renderCamera;
  engine::Ref<engine::Transform> parent;
  engine::Ref<widgets::UITexture> m_uiTexture;
  std::vector<engine::Ref<engine::GameObject>> ModelGameObject;
  engine::Ref<engine::Transform> s_renderCamerHolder;
  engine::Ref<engine::Transform> destory_renderCamerHolder;
  engine::Ref<engine::GameObject> add_model;
  std::string model_name;
  bool model_adjust = false;
  float model_base_height = 2.0f;
  engine::Ref<engine::GameObject> tex_owner;
  std::string type;
  engine::Vector2 size;
  float texScale = 0.0f;
  int antiAl = 0;
  float uvRate = 0.0f;
  // Samples per pixel: 1 (no anti-aliasing) until Lua sets it, the render layer refusing 0.
  int render_antiAliasing = 1;
  int render_rendertextureformat = 0;
  int render_depthbuffer = 0;
  int render_wrapmode = 0;
  int render_filtermodel = 0;
  int camera_fieldOfView = 0;
  int camera_farClipPlane = 0;
};

}  // namespace Vesk
