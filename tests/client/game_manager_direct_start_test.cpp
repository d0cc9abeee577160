// A game scene entered without the boot scene: the game manager stores the interface setting itself.
// Its own program, since the flag that the boot scene sets lasts for the process.
#include <gtest/gtest.h>

#include "client/game_boot.h"
#include "client/game_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/player_prefs.h"

namespace Vesk {
namespace {

TEST(GameManagerWithoutBoot, StoresTheInterfaceSettingAsOn) {
  engine::Engine::Instance().Reset();
  engine::PlayerPrefs::DeleteAll();
  ASSERT_FALSE(GameBoot::HasSetNewInterfaceFlag);
  engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameBoot::kNewInterfaceActiveKey, -1), 1);
  EXPECT_TRUE(GameBoot::HasSetNewInterfaceFlag);
  engine::Engine::Instance().Reset();
}

}  // namespace
}  // namespace Vesk
