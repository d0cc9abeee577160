#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"

namespace Vesk {

// The component of the first scene, "Boot": shows the logo, resets the asset system and loads the
// game scene from its bundle.
class GameBoot : public engine::Behaviour {
  ENGINE_OBJECT(GameBoot, engine::Behaviour)

 public:
  static constexpr const char* kLogoObjectPath = "UI Root/Camera/Texture";
  static constexpr const char* kLogoAsset = "HalcyraDeploy/agent/logo.png";
  static constexpr const char* kNewInterfaceActiveKey = "NewInterfaceActive";

  // Set on the scene component.
  std::string bundleName;
  std::string sceneName;
  bool newInterfaceActive = false;

  // False until SetNewInterfaceActive first runs in this process.
  static inline bool HasSetNewInterfaceFlag = false;
  static void SetNewInterfaceActive(bool b);

  // The boot routine, run on the scheduler; it reads the component only before its first wait.
  engine::Coroutine bootGame();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowLogo();
};

}  // namespace Vesk
