#pragma once

#include <string>
#include <vector>

#include "assets/asset_id.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace Vesk {

// The registry every model preview shares: the rig template, the slots creators have taken and the
// rigs on screen, of which only the first keeps its light. All of it is class-wide; the component
// itself only gives back one reference of the rig template's pool when it goes.
class RenderCamerHolder : public engine::Behaviour {
  ENGINE_OBJECT(RenderCamerHolder, engine::Behaviour)

 public:
  static inline const std::string bundleName = "uimodel/modelcamera.prefab";
  static inline const std::string assetName = "ModelCamera";

  // The rig template's identifier, kept in assetId.
  static const Halcyra::AssetID& GetRenderCamera();
  // The direct child "Light" of each rig on screen is active for the first rig only.
  static void SetLight();
  // Adds the rig when it is not listed; Remove drops it.
  static void AddCamera(engine::GameObject* rig);
  static void RemoveCamera(engine::GameObject* rig);
  // Forgets the slots and the rigs on screen, for tests.
  static void ResetState();

  static inline Halcyra::AssetID assetId;
  static inline int now_layer = 0;
  static inline std::vector<int> layers;
  static inline std::vector<engine::Ref<engine::GameObject>> m_camera;

 protected:
  void OnDestroy() override;
};

}  // namespace Vesk
