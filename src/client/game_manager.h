#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/mono_singleton.h"

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// The game scene's singleton: brings the resources up, starts Lua and runs "main", restarts or stops
// the game on request and tears the run down when destroyed. Other parts run routines on it; they
// end with its object.
class GameManager : public MonoSingleton<GameManager> {
  ENGINE_OBJECT(GameManager, Vesk::MonoSingleton<GameManager>)

 public:
  static constexpr const char* kBootScene = "Boot";

  // The manager objects of the game scene, destroyed with the game manager.
  std::vector<engine::Ref<engine::GameObject>> managers;

  // Starts the Lua manager and runs "main"; Lua errors reach the caller.
  void OnResourceInited();
  // Calls "OnMainRestart", reloads "Boot" and destroys the game manager's object.
  void Restart();
  // Calls "OnMainStop" and asks the engine to quit.
  void StopGame();

  static void Register(luabind::ClassRegistry& registry);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Init();
  void TearDown();
};

}  // namespace Vesk
